// SPDX-License-Identifier: GPL-3.0-or-later
// The window on the desktops pupils have: a dark palette, a screen reader,
// the keyboard alone, a low screen, and English.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTranslator>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "Desktop.h"
#include "HelpMenu.h"
#include "WindowFit.h"
#include "window_fixture.h"

#ifndef FPLOT3D_TRANSLATIONS_DIR
#error "FPLOT3D_TRANSLATIONS_DIR must be defined by the build"
#endif

namespace {

// --- Contrast on a dark desktop --------------------------------------------

double Luminance(QRgb c) {
    // Undoes the sRGB gamma for one channel from 0 to 255. Values up to 10 take the straight part
    // of the curve, as 10 / 255 is about 0.039; 53 gives about 0.208 and, through the power, about
    // 0.036.
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// The order of the colours does not matter, as the lighter one always goes on top. Results run
// from 1 for equal colours to 21 for black and white (1.05 / 0.05); the added 0.05 also keeps
// black from causing a division by zero. The dark palette's text, 238 on 53, comes to about 10.6.
double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The text's contrast as drawn: the widget rendered with its text and
// without; the pixels that differ are the text's, the commonest of the
// others its background, and the text's strongest pixel counts (glyph
// edges are blended into the background).
struct TMeasured {
    // Stays 0 if no pixel differs. A real contrast is at least 1, so 0 means that nothing was
    // measured.
    double contrast = 0;
    int textPixels = 0;
};

// The widget must have a size, and setText must not change it: the second picture is read at the
// coordinates of the first, and the search for the background needs at least one pixel. Anything
// else that a change of text redraws would be counted as text, which is why callers pass a setter
// that blocks signals where a change would set something off.
TMeasured MeasureText(QWidget& w, const std::function<void(const QString&)>& setText, const QString& text) {
    setText(text);
    const QImage with = w.grab().toImage();
    setText(QString());
    const QImage without = w.grab().toImage();
    // Puts the text back, so that measuring one widget leaves the window as it was for the next.
    setText(text);
    // Counted in the picture without text, so the places under the letters count for the
    // background too. Frames and arrows are in the count as well, but the largest plain area
    // outvotes them.
    std::map<QRgb, int> counts;
    for (int y = 0; y < without.height(); ++y)
        for (int x = 0; x < without.width(); ++x) ++counts[without.pixel(x, y)];
    const QRgb background =
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    TMeasured m;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) == without.pixel(x, y)) continue;
            ++m.textPixels;
            // Blended edge pixels lie nearer to the background and give lower values, so the
            // maximum picks the full text colour. One strong pixel is enough to set the result.
            m.contrast = std::max(m.contrast, Contrast(with.pixel(x, y), background));
        }
    return m;
}

// Light text on dark grounds in the roles that widgets draw with. Roles not named here keep what a
// default QPalette holds.
QPalette DarkPalette() {
    QPalette p;
    const QColor window(53, 53, 53), base(35, 35, 35), text(238, 238, 238);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::ToolTipBase, window);
    p.setColor(QPalette::ToolTipText, text);
    return p;
}

class DarkDesktopTest : public WindowTest {
protected:
    // The dark palette goes in before the base fixture's set-up, so that a window built there
    // meets it from the start. The application's palette outlives the test, hence the saved copy.
    void SetUp() override {
        light_ = QApplication::palette();
        QApplication::setPalette(DarkPalette());
        WindowTest::SetUp();
    }
    void TearDown() override {
        // The reverse of SetUp: the base fixture clears up while the palette is still dark, and
        // only then does the light one return for the tests that follow.
        WindowTest::TearDown();
        QApplication::setPalette(light_);
    }

private:
    QPalette light_;
};

TEST_F(DarkDesktopTest, EveryLabelFieldAndCheckBoxIsReadable) {
    struct Case {
        const char* name;
        std::function<void(const QString&)> setText;  // without signals: nothing redraws
        QWidget* widget;
        QString text;
    };
    // All texts are collected first and measured afterwards in one loop. Each entry brings its own
    // setter, because labels, fields, buttons and the group box change their text through
    // different calls.
    std::vector<Case> cases;
    for (QLabel* l : window->findChildren<QLabel*>()) {
        // An empty label would yield no text pixels and fail the check below without being
        // unreadable.
        if (l->text().isEmpty() || !l->isVisible()) continue;
        cases.push_back({"label", [l](const QString& t) { l->setText(t); }, l, l->text()});
    }
    for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
        if (!e->isVisible()) continue;
        // A spin edit holds a line edit as its child. The text is changed in the child, but the
        // picture is taken of the whole spin edit, so that the ground it draws around the text is
        // measured too.
        auto* owner = qobject_cast<QAbstractSpinBox*>(e->parentWidget());
        QWidget* shown = owner ? static_cast<QWidget*>(owner) : e;
        cases.push_back({owner ? "spin edit" : "field",
                         [e](const QString& t) {
                             // Without the blocker, textChanged would reach whatever listens to
                             // the field, and the rest of the window could react while it is being
                             // measured.
                             const QSignalBlocker quiet(e);
                             e->setText(t);
                         },
                         shown, e->text()});
    }
    // Check boxes and radio items on the fixed panel; push buttons are drawn
    // in the desktop's own button colours with its own text.
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        // Check boxes and radio items are what remains of the buttons here, along with any other
        // visible kind that has a text.
        if (!b->isVisible() || b->text().isEmpty() || qobject_cast<QPushButton*>(b) != nullptr) continue;
        cases.push_back({"check box",
                         [b](const QString& t) {
                             const QSignalBlocker quiet(b);
                             b->setText(t);
                         },
                         b, b->text()});
    }
    auto* group = window->findChild<QGroupBox*>();
    ASSERT_NE(group, nullptr);
    cases.push_back({"group", [group](const QString& t) { group->setTitle(t); }, group, group->title()});
    // The lists come from findChildren(), so a search that found too little would let the loop
    // pass unnoticed; the lower bound prevents that.
    ASSERT_GE(cases.size(), 30u);  // labels, 13 fields, 3 check boxes, 3 radio items, the group
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.widget->objectName().toStdString() + " \"" +
                     c.text.toStdString() + "\"");
        const TMeasured m = MeasureText(*c.widget, c.setText, c.text);
        // Without text pixels the contrast would be 0 and the next line would blame the colours.
        // Stopping here names the real cause.
        ASSERT_GT(m.textPixels, 0);
        // 4.5 to 1 is the least contrast that WCAG level AA accepts for text of normal size.
        EXPECT_GE(m.contrast, 4.5);
    }
}

TEST_F(DarkDesktopTest, AnUnreadableFieldIsMarkedAndStaysReadable) {
    QLineEdit* e1 = window->Control<QLineEdit>("E1");
    // Two opening brackets are no complete term, so the click on D1 finds a field it cannot read
    // and has to mark it.
    e1->setText(QStringLiteral("(("));
    window->Control<QPushButton>("D1")->click();
    // An unmarked field of this kind has a white base, so any other colour is the mark. Checking
    // it first makes sure that the contrast below is that of the marked state.
    ASSERT_NE(e1->palette().color(QPalette::Base), QColor(Qt::white));  // marked
    const TMeasured m = MeasureText(
        *e1,
        [e1](const QString& t) {
            const QSignalBlocker quiet(e1);
            e1->setText(t);
        },
        e1->text());
    EXPECT_GE(m.contrast, 4.5);
}

// On a light desktop nothing changes: the fixed colours are those of the design.
TEST_F(WindowTest, FixedBackgroundsKeepTheirDesignedColoursWithTheLightDesktopsText) {
    // Background and text are checked in pairs: a fixed light ground is readable only if the text
    // on it is dark. The roles differ by kind of widget, Window with WindowText for panels, Base
    // with Text for fields. Rx6 differs from Rx1 in having the panel's grey as its base.
    struct Case {
        const char* name;
        QPalette::ColorRole background;
        QColor colour;
        QPalette::ColorRole text;
    };
    const Case cases[] = {
        {.name = "P4", .background = QPalette::Window, .colour = QColor(240, 240, 240), .text = QPalette::WindowText},
        {.name = "P2", .background = QPalette::Window, .colour = QColor(240, 240, 240), .text = QPalette::WindowText},
        {.name = "E7", .background = QPalette::Base, .colour = Qt::white, .text = QPalette::Text},
        {.name = "E4", .background = QPalette::Base, .colour = Qt::white, .text = QPalette::Text},
        {.name = "Rx1", .background = QPalette::Base, .colour = Qt::white, .text = QPalette::Text},
        {.name = "Rx6", .background = QPalette::Base, .colour = QColor(240, 240, 240), .text = QPalette::Text},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QWidget* w = window->Control<QWidget>(c.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->palette().color(c.background), c.colour);
        EXPECT_EQ(w->palette().color(c.text), QColor(Qt::black));
    }
}

// --- Screen readers -----------------------------------------------------------

TEST_F(WindowTest, EveryFieldIsNamedWithItsRoleAndValue) {
    // Each row ties a control's object name to what a screen reader is told about it.
    struct Case {
        const char* name;
        QString accessibleName;
        QAccessible::Role role;
        double value;  // spin edits only; NAN for text fields
    };
    const Case cases[] = {
        {.name = "E7", .accessibleName = "Funktionsterm F(X,Y)", .role = QAccessible::EditableText, .value = NAN},
        {.name = "Rx1", .accessibleName = "x-Winkel", .role = QAccessible::SpinBox, .value = 66},
        {.name = "Rx2", .accessibleName = "z-Winkel", .role = QAccessible::SpinBox, .value = 115},
        {.name = "Rx3", .accessibleName = "Größe", .role = QAccessible::SpinBox, .value = 1.33},
        {.name = "Rx4", .accessibleName = "Abstufung", .role = QAccessible::SpinBox, .value = 8},
        {.name = "E1", .accessibleName = "Untere Grenze von x", .role = QAccessible::EditableText, .value = NAN},
        {.name = "E4", .accessibleName = "Obere Grenze von x", .role = QAccessible::EditableText, .value = NAN},
        {.name = "E2", .accessibleName = "Untere Grenze von y", .role = QAccessible::EditableText, .value = NAN},
        {.name = "E5", .accessibleName = "Obere Grenze von y", .role = QAccessible::EditableText, .value = NAN},
        {.name = "E3", .accessibleName = "Untere Grenze von z", .role = QAccessible::EditableText, .value = NAN},
        {.name = "E6", .accessibleName = "Obere Grenze von z", .role = QAccessible::EditableText, .value = NAN},
        {.name = "Rx6", .accessibleName = "Schrittweite von Q", .role = QAccessible::SpinBox, .value = 10},
        {.name = "Rx5", .accessibleName = "Q", .role = QAccessible::SpinBox, .value = 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Qt keeps the interface it returns here in its own cache, so the test must not delete it.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(window->Control<QWidget>(c.name));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), c.accessibleName);
        EXPECT_EQ(a->role(), c.role);
        // NAN marks rows without a value. It has to be asked for with isnan(), since NAN compares
        // unequal even to itself.
        if (std::isnan(c.value)) continue;
        ASSERT_NE(a->valueInterface(), nullptr);
        EXPECT_DOUBLE_EQ(a->valueInterface()->currentValue().toDouble(), c.value);
    }
}

TEST_F(WindowTest, TheLabelsBesideTheAngleSizeAndGradationFieldsLabelThem) {
    for (const char* name : {"Rx1", "Rx2", "Rx3", "Rx4"}) {
        SCOPED_TRACE(name);
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(window->Control<QWidget>(name));
        // The relation leads from the field back to its label. There must be just one, a static
        // text whose name equals the field's, so that a reader announces the same words on either
        // way.
        const auto labels = field->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels.front().first->role(), QAccessible::StaticText);
        EXPECT_EQ(labels.front().first->text(QAccessible::Name), field->text(QAccessible::Name));
    }
}

TEST_F(WindowTest, TheChartIsNamedAndDescribesEachDrawing) {
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(&Chart());
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->role(), QAccessible::Chart);
    EXPECT_EQ(chart->text(QAccessible::Name), QStringLiteral("Fläche"));
    EXPECT_TRUE(chart->state().focusable);
    // These are the values the window starts with; the limits, the term and both angles appear in
    // the one sentence.
    EXPECT_EQ(chart->text(QAccessible::Description),
              QStringLiteral("F(X,Y) = SIN(X+Y+Q)*X über -4 < x < 4, -4 < y < 4, -4 < z < 4; "
                             "x-Winkel 66°, z-Winkel 115°"));
    // One change for each part of the sentence: the term, the upper limit of z and the x angle.
    // The click on D1 draws, and the description must then give the new values (-4 < z < 8, 30°)
    // and leave the others as they were.
    window->Control<QLineEdit>("E7")->setText(QStringLiteral("X*Y"));
    window->Control<QLineEdit>("E6")->setText(QStringLiteral("8"));
    window->Control<TSpinEdit>("Rx1")->SetValue(30);
    window->Control<QPushButton>("D1")->click();
    EXPECT_EQ(chart->text(QAccessible::Description),
              QStringLiteral("F(X,Y) = X*Y über -4 < x < 4, -4 < y < 4, -4 < z < 8; x-Winkel 30°, z-Winkel 115°"));
}

// --- The keyboard -----------------------------------------------------------------

// Every menu and item can be reached by a letter: one mnemonic each, none
// twice in a menu, and the text as designed but for the mark.
void CheckMnemonics(const QWidget& menu, const QList<QAction*>& actions, int& items) {
    // Made anew in each call, so a letter must be unique within one menu but may return in
    // another. The item count is passed by reference and runs on through all submenus.
    std::set<QChar> taken;
    for (const QAction* a : actions) {
        if (a->isSeparator() || !a->isVisible()) continue;
        ++items;
        const QString text = a->text();
        SCOPED_TRACE(menu.objectName().toStdString() + ": " + text.toStdString());
        // Exactly one mark also rules out "&&", which Qt shows as a plain ampersand. A failed
        // ASSERT leaves only this call, so the rest of this menu is skipped while the menus above
        // are still walked.
        ASSERT_EQ(text.count(QLatin1Char('&')), 1);
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        ASSERT_LT(at + 1, text.size());
        EXPECT_TRUE(text.at(at + 1).isLetterOrNumber());
        // Mnemonics ignore case, so letters are compared in lower case: "S&ombrero" takes the o,
        // and an "&O..." in the same menu would clash with it.
        EXPECT_TRUE(taken.insert(text.at(at + 1).toLower()).second) << "mnemonic used twice";
        if (a->menu() != nullptr) CheckMnemonics(*a->menu(), a->menu()->actions(), items);
    }
}

TEST_F(WindowTest, MenusAndTheButtonsTipsShowTheShortcuts) {
    // The tips are compared with the key's native name, since it differs between platforms.
    const auto key = [](Qt::Key k) { return QKeySequence(k).toString(QKeySequence::NativeText); };
    EXPECT_TRUE(window->Control<QPushButton>("D1")->toolTip().contains(key(Qt::Key_Return)));
    EXPECT_TRUE(window->Control<QPushButton>("D2")->toolTip().contains(key(Qt::Key_F2)));
    EXPECT_EQ(window->Control<QAction>("sim1")->shortcut(), QKeySequence(Qt::Key_F2));
    // Escape is the shortcut of this action and also the key that leaves the menu bar; the test of
    // F10 and Alt below checks that the two do not get mixed up.
    EXPECT_EQ(window->Control<QAction>("M2")->shortcut(), QKeySequence(Qt::Key_Escape));
    EXPECT_EQ(window->Control<QAction>("CopyPicture")->shortcut(), QKeySequence::Copy);
}

TEST_F(WindowTest, EveryMenuAndItemHasItsOwnMnemonic) {
    int items = 0;
    CheckMnemonics(*window->menuBar(), window->menuBar()->actions(), items);
    // An empty or shortened walk would pass every check, so the count must reach a minimum.
    EXPECT_GE(items, 30);  // the menu bar, its menus and their items were all walked
}

TEST_F(WindowTest, F10AndAltReachTheMenuBarFromAnyControlAndEscGoesBack) {
    QMenuBar* bar = window->menuBar();
    // Two keys from five controls make ten runs. The controls are of different kinds, as each
    // might keep a key to itself instead of letting it through to the menu bar.
    for (const char* key : {"Alt", "F10"}) {
        for (const char* name : {"E7", "Rx1", "CB3", "D1", "P3D1"}) {
            SCOPED_TRACE(std::string(key) + " from " + name);
            QWidget* control = window->Control<QWidget>(name);
            FocusOn(control);
            ASSERT_EQ(Focused(), control);
            if (std::string(key) == "F10") {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
            } else {
                // A press and release of Alt with no other key between them, which is how Qt tells
                // a request for the menu bar from an Alt shortcut.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
            }
            EXPECT_TRUE(bar->hasFocus());
            // Checked before its text is read, as the pointer is null while no entry is active.
            ASSERT_NE(bar->activeAction(), nullptr);
            EXPECT_EQ(MenuText(bar->activeAction()), QStringLiteral("Beenden"));
            QTest::keyClick(bar, Qt::Key_Escape);
            EXPECT_EQ(Focused(), control);
            EXPECT_TRUE(window->isVisible());  // Esc left the menu bar, it did not quit
        }
    }
}

TEST_F(WindowTest, AMnemonicOpensItsMenuAfterAlt) {
    FocusOn(window->Control<QLineEdit>("E7"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
    // With the focus in the menu bar the bare letter is enough; Alt is no longer held.
    QTest::keyClick(window->menuBar(), Qt::Key_D);
    QMenu* display = window->Control<QMenu>("M4");
    EXPECT_TRUE(display->isVisible());
    // Closes the popup, which would otherwise still be open and take the keys when the test ends.
    QTest::keyClick(display, Qt::Key_Escape);
}

TEST_F(WindowTest, TheFormulaFieldHasTheFocusAtStartAndTheChartComesLastByTab) {
    // Has to be asked first, since the next line moves the focus.
    EXPECT_EQ(Focused(), window->Control<QLineEdit>("E7"));
    FocusOn(window->Control<QPushButton>("D1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(Focused(), &Chart());
}

TEST_F(WindowTest, TheChartTakesTheFocusByClickAndAnswersItsKeys) {
    TPlot3D& chart = Chart();
    FocusOn(window->Control<QLineEdit>("E7"));
    // The middle of the chart, with press and release at one point, so the click does not turn
    // into a drag.
    QTest::mouseClick(&chart, Qt::LeftButton, {}, QPoint(chart.width() / 2, chart.height() / 2));
    ASSERT_EQ(Focused(), &chart);
    auto* rx1 = window->Control<TSpinEdit>("Rx1");
    auto* rx2 = window->Control<TSpinEdit>("Rx2");
    auto* e1 = window->Control<QLineEdit>("E1");
    struct Case {
        const char* name;
        Qt::Key key;
        const char* angleX;
        const char* angleZ;
        const char* lowerX;
    };
    // From 66 and 115; each row goes on from the one before.
    const Case cases[] = {
        {.name = "Left turns z up", .key = Qt::Key_Left, .angleX = "66", .angleZ = "120", .lowerX = "-4"},
        {.name = "Right turns z down", .key = Qt::Key_Right, .angleX = "66", .angleZ = "115", .lowerX = "-4"},
        {.name = "Up tilts x up", .key = Qt::Key_Up, .angleX = "71", .angleZ = "115", .lowerX = "-4"},
        {.name = "Down tilts x down", .key = Qt::Key_Down, .angleX = "66", .angleZ = "115", .lowerX = "-4"},
        {.name = "plus zooms in a wheel notch", .key = Qt::Key_Plus, .angleX = "66", .angleZ = "115", .lowerX = "-3.92"},
        {.name = "minus zooms out a wheel notch", .key = Qt::Key_Minus, .angleX = "66", .angleZ = "115", .lowerX = "-4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTest::keyClick(&chart, c.key);
        EXPECT_EQ(rx1->text(), QString(c.angleX));
        EXPECT_EQ(rx2->text(), QString(c.angleZ));
        EXPECT_EQ(e1->text(), QString(c.lowerX));
        EXPECT_DOUBLE_EQ(chart.ViewAngleX(), rx1->Value());  // the chart follows its fields
        EXPECT_DOUBLE_EQ(chart.ViewAngleZ(), rx2->Value());
    }
    EXPECT_EQ(Focused(), &chart);
}

TEST_F(WindowTest, TheFocusedChartShowsAFrameThatNoCopyHas) {
    TPlot3D& chart = Chart();
    // The picture and the grab are both taken before the chart gets the focus. All images are
    // brought to one format, so that only colours can make them differ.
    const QImage picture = chart.OffscreenImage().convertToFormat(QImage::Format_RGB32);
    const QImage before = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
    FocusOn(&chart);
    const QImage framed = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int border = 0, inside = 0;
    for (int y = 0; y < framed.height(); ++y)
        for (int x = 0; x < framed.width(); ++x) {
            // What differs between the two grabs is what the focus added; each such pixel is
            // sorted into the outer four rows and columns or the inside.
            if (framed.pixel(x, y) == before.pixel(x, y)) continue;
            const bool edge = x < 4 || y < 4 || x >= framed.width() - 4 || y >= framed.height() - 4;
            ++(edge ? border : inside);
        }
    EXPECT_GT(border, 1000);  // a frame along the edges
    EXPECT_EQ(inside, 0);
    // The offscreen image must be the same with and without the focus, or the frame would get into
    // copies of the chart.
    EXPECT_EQ(chart.OffscreenImage().convertToFormat(QImage::Format_RGB32), picture);
}

TEST_F(WindowTest, ChartKeysWrapTheAnglesAndHomeReturnsToTheStartView) {
    TPlot3D& chart = Chart();
    auto* rx1 = window->Control<TSpinEdit>("Rx1");
    auto* rx2 = window->Control<TSpinEdit>("Rx2");
    auto* rx3 = window->Control<TSpinEdit>("Rx3");
    // Both angles start within one step of the end of their range: 2 - 5 = -3 must show as 357,
    // and 358 + 5 = 363 as 3.
    rx1->SetValue(2);
    rx2->SetValue(358);
    // Changed as well, because Home has to reset the size along with the angles, to the start
    // values 66, 115 and 1.33.
    rx3->SetValue(0.5);
    FocusOn(&chart);
    QTest::keyClick(&chart, Qt::Key_Down);
    QTest::keyClick(&chart, Qt::Key_Left);
    EXPECT_EQ(rx1->text(), QString("357"));
    EXPECT_EQ(rx2->text(), QString("3"));
    QTest::keyClick(&chart, Qt::Key_Home);
    EXPECT_EQ(rx1->text(), QString("66"));
    EXPECT_EQ(rx2->text(), QString("115"));
    EXPECT_EQ(rx3->text(), QString("1.33"));
    EXPECT_DOUBLE_EQ(chart.Magnification(), 1.33);
}

// --- A low screen -------------------------------------------------------------------

TEST(LowScreenWindow, TheSidePanelScrollsSoThatEveryControlCanBeReached) {
    // This test builds its own window instead of using the fixture, because the window must be
    // fitted to the small screen before it is shown. The reset keeps terms of earlier tests from
    // being carried into it.
    fktint::ResetInterpreterState();
    Tfplot3d window;
    // 1366 x 768 at 125 %: 1093 x 614 logical pixels, a panel at the bottom.
    const design::TScreenArea scaled{{0, 0, 1093, 614}, {0, 0, 1093, 590}, {1, 30, 1, 1}};
    // 1366 / 1.25 and 768 / 1.25 round to 1093 and 614. The second rectangle ends at 590 and so
    // leaves 24 pixels to the panel at the bottom.
    window.FitTo(scaled);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* scroll = window.Control<QScrollArea>("P4Scroll");
    ASSERT_NE(scroll, nullptr);
    // Without a scroll bar everything would already be in view and the loop would prove nothing
    // about scrolling.
    ASSERT_TRUE(scroll->verticalScrollBar()->isVisible());
    for (const char* name : {"D1", "Label1", "Rx5", "D2", "Rx1"}) {
        SCOPED_TRACE(name);
        auto* w = window.Control<QWidget>(name);
        // The position is taken after the scrolling and in the viewport's coordinates. The whole
        // control must fit inside, so one that is cut off at an edge fails. The names jump up and
        // down the panel, which makes it scroll in both directions.
        scroll->ensureWidgetVisible(w);
        const QRect inView(w->mapTo(scroll->viewport(), QPoint(0, 0)), w->size());
        EXPECT_TRUE(scroll->viewport()->rect().contains(inView)) << inView.y() << " in " << scroll->viewport()->height();
    }
    // The formula field lies below the panel and is never scrolled away.
    EXPECT_TRUE(window.Control<QLineEdit>("E7")->visibleRegion().boundingRect().size() ==
                window.Control<QLineEdit>("E7")->size());
}

TEST_F(WindowTest, AtTheDesignedSizeThePanelDoesNotScroll) {
    auto* scroll = window->Control<QScrollArea>("P4Scroll");
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    // Measured in the central widget's coordinates, through the scroll area, so an offset added by
    // its frame or margins would show up here.
    EXPECT_EQ(window->Control<QPushButton>("D1")->mapTo(window->centralWidget(), QPoint(0, 0)), QPoint(823 + 16, 518));
}

// --- English --------------------------------------------------------------------------

// Asks the English translation and notes every text it has no English for.
class TRecordingTranslator : public QTranslator {
public:
    // Only a reference is kept, so the translator passed in must outlive this object.
    explicit TRecordingTranslator(QTranslator& english) : english_(english) {}
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
        // The result is passed on unchanged, even when empty: Qt then falls back to the source
        // text, and the window shows what a user would see.
        QString english = english_.translate(context, source, disambiguation, n);
        // Qt's own contexts are Qt's business; the program's must all be there.
        if (english.isEmpty() && context != nullptr && context[0] != 'Q')
            missing.insert(std::string(context) + ": " + source);
        return english;
    }
    // This object has no messages loaded itself, so the base class would call it empty, and
    // installTranslator() reports failure for an empty translator.
    bool isEmpty() const override { return false; }
    // Mutable because translate() is const. As a set it keeps a text only once, however often it
    // is asked for.
    mutable std::set<std::string> missing;

private:
    QTranslator& english_;
};

// Every text a user reads, by where it is.
std::map<std::string, QString> ShownTexts(const Tfplot3d& w) {
    // The keys must come out the same for the German and the English window, since the two maps
    // are compared by key. Widgets with the same object name and class share a key, and the last
    // one found wins.
    std::map<std::string, QString> texts;
    texts["window title"] = w.windowTitle();
    for (const QWidget* c : w.findChildren<QWidget*>()) {
        const std::string at = c->objectName().toStdString() + "/" + c->metaObject()->className();
        if (const auto* l = qobject_cast<const QLabel*>(c)) texts[at + " text"] = l->text();
        if (const auto* b = qobject_cast<const QAbstractButton*>(c)) texts[at + " text"] = b->text();
        if (const auto* g = qobject_cast<const QGroupBox*>(c)) texts[at + " title"] = g->title();
        // Names, descriptions and tips are entered only where they are set, while labels and
        // buttons get an entry even when their text is empty.
        if (!c->accessibleName().isEmpty()) texts[at + " name"] = c->accessibleName();
        if (!c->accessibleDescription().isEmpty()) texts[at + " description"] = c->accessibleDescription();
        if (!c->toolTip().isEmpty()) texts[at + " tip"] = c->toolTip();
    }
    for (const QAction* a : w.findChildren<QAction*>()) {
        if (a->text().isEmpty() || a->isSeparator()) continue;
        // The text is part of this key, as an object name alone may not tell actions apart. A
        // translated action therefore has no partner in the German map, while one that stayed
        // German keeps its key and is caught by the comparison.
        texts[a->objectName().toStdString() + "/" + a->text().toStdString() + " action"] = a->text();
    }
    for (const QMenu* m : w.findChildren<QMenu*>()) texts[m->objectName().toStdString() + " menu"] = m->title();
    return texts;
}

// Texts that read the same in both languages.
bool SameInBothLanguages(const QString& text) {
    // Texts are compared with their mnemonic marks, which is why some words are listed with and
    // without one.
    static const std::set<QString> words{
        QStringLiteral("F(X,Y) ="), QStringLiteral("Q ="), QStringLiteral("< x <"), QStringLiteral("< y <"),
        QStringLiteral("< z <"),    QStringLiteral("Q"),   QStringLiteral("M"),     QStringLiteral("Paraboloid"),
        QStringLiteral("&Paraboloid"), QStringLiteral("S&ombrero"), QStringLiteral("Sombrero"),
    };
    // A menu item's second column (an example's formula) is no language.
    const QString name = text.section(u'\t', 0, 0);
    // Checked before the rule on small letters, because words such as Sombrero contain some.
    if (words.contains(name)) return true;
    // Numbers, formulas and interval texts.
    return std::none_of(name.cbegin(), name.cend(), [](QChar c) { return c.isLower(); });
}

TEST(EnglishWindow, EveryTextOfTheWindowItsMenusAndDialogsIsEnglish) {
    fktint::ResetInterpreterState();
    std::map<std::string, QString> german;
    {
        // The German window is read first and destroyed at the end of its block, before any
        // translator is installed, so the second window is built from the start under the English
        // one.
        Tfplot3d window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        german = ShownTexts(window);
    }
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("fplot3d_en"), QStringLiteral(FPLOT3D_TRANSLATIONS_DIR)));
    TRecordingTranslator recorder(english);
    // Installed before the second window exists, so that texts looked up in its constructors are
    // recorded as well.
    QCoreApplication::installTranslator(&recorder);
    fktint::ResetInterpreterState();
    std::map<std::string, QString> shown;
    QString about;
    {
        Tfplot3d window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The dialogs and windows of its own: the reference, the About box.
        window.Help().ShowAbout = [&about](const QString& title, const QString& text) { about = title + text; };
        // Both are triggered before the texts are read: the About text goes into the string
        // through the replaced ShowAbout, and what the reference looks up passes through the
        // recorder.
        window.Help().About->trigger();
        window.Help().Reference->trigger();
        // D2 changes its label while it runs, so the texts are read between two clicks; the second
        // click stops it again before the window goes.
        window.Control<QPushButton>("D2")->click();  // "Stopp"
        shown = ShownTexts(window);
        window.Control<QPushButton>("D2")->click();
    }
    // Taken out before the failures are put together; the recorder and the English translator
    // behind it are still alive at this point.
    QCoreApplication::removeTranslator(&recorder);
    // The message is evaluated only on failure, when the set has at least one entry, so begin() is
    // never read from an empty set.
    EXPECT_TRUE(recorder.missing.empty()) << *recorder.missing.begin();
    EXPECT_TRUE(about.contains(QStringLiteral("Licence")));
    int compared = 0;
    for (const auto& [where, text] : shown) {
        const auto before = german.find(where);
        // A text counts as untranslated only if the same place exists in both windows, reads the
        // same there and is not language-free. A place found in just one of them is passed over.
        if (before == german.end() || text != before->second || SameInBothLanguages(text)) continue;
        ADD_FAILURE() << where << " still reads \"" << text.toStdString() << "\"";
    }
    // contains() adds 1 for each place found in both windows. If the keys stopped matching, the
    // loop above would find no faults at all, and this count reveals it.
    for (const auto& [where, text] : german) compared += shown.contains(where);
    EXPECT_GE(compared, 40);  // the walk found the window's texts in both languages
}

}  // namespace
