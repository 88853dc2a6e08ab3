// SPDX-License-Identifier: GPL-3.0-or-later
// The menu "Hilfe": its place and commands, the function reference on F1
// (search, inserting names), the examples drawn through the real window, and
// the about boxes.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "ChartDesign.h"
#include "Examples.h"
#include "FunctionReference.h"
#include "HelpMenu.h"
#include "SampledFormula.h"
#include "reads_to_end.h"
#include "sampling.h"
#include "window_fixture.h"

namespace {

// Drives the window's help menu through real key, mouse and menu events and checks what the user
// would see. The fixture built on WindowTest gives access to the menu, opens the function
// reference and reads its rows by their text; a parameterised fixture derived from it adds what is
// needed to redraw an example. Tests change the one window the fixture holds, so loops over cases
// reset the search text or the formula field before each round. An example goes from its menu
// command into the fields, from there to the grid of the chart, and is then compared with the grid
// that typing the same values yields.
QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Types text key by key; beyond ASCII with the Latin-1 key of the capital.
void TypeText(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        // The cast works because Qt numbers its Latin-1 keys by code point: é is U+00E9, its
        // capital É is U+00C9, and that is Qt::Key_Eacute. The text sent along stays the small
        // letter, so the field receives what was typed.
        if (c.unicode() < 128)
            QTest::keyClicks(w, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, w, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
    }
}

class HelpTest : public WindowTest {
protected:
    THelpMenu& Help() const { return window->Help(); }

    // Waits until the window is exposed, so that its list has been laid out before a test types
    // into it or asks for the rectangle of a row.
    TFunctionReference& OpenReference() {
        Help().ShowReference();
        TFunctionReference* r = Help().ReferenceWindow();
        EXPECT_NE(r, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(r));
        return *r;
    }

    // The entry shown with this syntax, or the heading with this title.
    static QTreeWidgetItem* Item(const TFunctionReference& r, const QString& text) {
        // The recursive flag reaches the entries below the headings as well as the headings
        // themselves. Rows hidden by the search are found too, so a hit does not prove that the
        // row is visible. Where two rows have the same text the first one counts.
        const QList<QTreeWidgetItem*> found =
            r.List->findItems(text, Qt::MatchExactly | Qt::MatchRecursive, 0);
        return found.isEmpty() ? nullptr : found.first();
    }

    // Collects the visible texts from top to bottom, each heading followed by its own entries.
    static QStringList Shown(const TFunctionReference& r) {
        QStringList shown;
        for (int h = 0; h < r.List->topLevelItemCount(); ++h) {
            const QTreeWidgetItem* heading = r.List->topLevelItem(h);
            // A child keeps its own hidden flag when its heading is hidden, so the entries below a
            // hidden heading must be skipped here or they would count as shown.
            if (heading->isHidden()) continue;
            shown << heading->text(0);
            for (int k = 0; k < heading->childCount(); ++k)
                if (!heading->child(k)->isHidden()) shown << heading->child(k)->text(0);
        }
        return shown;
    }
};

TEST_F(HelpTest, HilfeIsTheLastMenuAndHoldsItsCommands) {
    const QList<QAction*> bar = window->menuBar()->actions();
    // Stops the test before bar[0] to bar[2] are read from a shorter menu bar. Menus between
    // "Simulation" and the last one are not checked.
    ASSERT_GE(bar.size(), 4);
    EXPECT_EQ(bar.last()->menu(), Help().Menu);
    EXPECT_EQ(MenuText(bar.last()), QString("Hilfe"));
    EXPECT_EQ(MenuText(bar[0]), QString("Beenden"));
    EXPECT_EQ(MenuText(bar[1]), QString("Darstellung"));
    EXPECT_EQ(MenuText(bar[2]), QString("Simulation"));

    QStringList items;
    // Separators have no text to compare; the dash stands in for them so that their position is
    // checked too.
    for (const QAction* a : Help().Menu->actions()) items << (a->isSeparator() ? QString("-") : MenuText(a));
    EXPECT_EQ(items, QStringList({"Funktionsübersicht", "Beispiele", "-", "Über Flächenfunktion", "Über Qt"}));
    EXPECT_EQ(Help().Reference->shortcut(), QKeySequence(Qt::Key_F1));

    // Each example shows its formula beside its name and says in its
    // tooltip, in one sentence, what the surface shows.
    QStringList texts, tips;
    for (const QAction* a : Help().Examples->actions()) {
        texts << MenuText(a);
        tips << a->toolTip();
    }
    QStringList expectedTexts, expectedTips;
    for (const examples::TExample& e : examples::Examples()) {
        // The tab is part of the action's text: QMenu draws what follows it in the column for
        // shortcuts, which puts the formula beside the name.
        expectedTexts << Utf8(e.title) + u'\t' + Utf8(e.formula);
        expectedTips << Utf8(e.about);
        const QString about = Utf8(e.about);
        // One sentence means here: a full stop at the end, no full stop followed by a blank before
        // it, and more than 20 characters. A decimal such as 0.5 inside the text does not break
        // the rule.
        EXPECT_TRUE(about.endsWith(u'.') && about.count(QStringLiteral(". ")) == 0 && about.size() > 20)
            << std::string(e.title) << ": one sentence";
    }
    EXPECT_EQ(texts, expectedTexts);
    EXPECT_EQ(tips, expectedTips);
    // QMenu hides the tooltips of its actions by default, so setting them would not be enough.
    EXPECT_TRUE(Help().Examples->toolTipsVisible());
}

TEST_F(HelpTest, F1OpensTheReferenceBesideTheWindowFromEveryControl) {
    const QList<QWidget*> controls{window->Control<QLineEdit>("E7"),  window->Control<QLineEdit>("E1"),           window->Control<TSpinEdit>("Rx1"), window->Control<TSpinEdit>("Rx5"), window->Control<TSpinEdit>("Rx6"),
                                   window->Control<QCheckBox>("CB3"), window->Control<TRadioGroup>("Rg1")->Item(1), window->Control<QPushButton>("D1"),  window->Control<QPushButton>("D2")};
    TFunctionReference* first = nullptr;
    for (QWidget* control : controls) {
        SCOPED_TRACE(control->objectName().toStdString());
        // The reference took the activation in the round before. The main window must have it back
        // before a control can hold the focus.
        QApplication::setActiveWindow(window.get());
        FocusOn(control);
        ASSERT_EQ(Focused(), control) << (Focused() ? Focused()->objectName().toStdString() : "none");
        // The key goes to the widget that really has the focus, as from a keyboard; F1 must
        // therefore work as a shortcut whatever control would otherwise handle the key.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        TFunctionReference* r = Help().ReferenceWindow();
        ASSERT_NE(r, nullptr);
        if (first == nullptr) first = r;
        EXPECT_EQ(r, first);  // one window, opened again
        EXPECT_TRUE(r->isVisible());
        EXPECT_TRUE(r->isWindow());
        EXPECT_FALSE(r->isModal());
        EXPECT_EQ(r->windowTitle(), QString("Funktionsübersicht"));
        EXPECT_EQ(r->focusWidget(), r->Search);
        EXPECT_TRUE(window->isVisible());
        r->close();
        EXPECT_FALSE(r->isVisible());
        // Lets the events that closing has queued run out before the next control asks for the
        // focus.
        QCoreApplication::processEvents();
    }
}

struct PlaceCase {
    const char* name;
    QRect main;
    QRect screen;
    QPoint expected;
};

// The distance kept is 4 pixels. In the first case the main window ends at 100 + 1000, so x is
// 1104. In the second the right side would need 1460 + 4 + 440 = 1904 of 1800 pixels, so the left
// side is taken: 460 - 4 - 440 = 16. With neither side wide enough x is the screen's left edge.
// 1000 + 4 + 440 = 1444 still fits a screen of exactly 1444. The top follows the main window
// unless the bottom would leave the screen: 800 - 700 = 100.
TEST(FunctionReferencePlace, BesideTheWindowWhereTheScreenHasRoom) {
    const QSize size(440, 700);
    const PlaceCase cases[] = {
        {"room on the right", QRect(100, 50, 1000, 730), QRect(0, 0, 1920, 1080), QPoint(1104, 50)},
        {"room on the left only", QRect(460, 50, 1000, 730), QRect(0, 0, 1800, 1080), QPoint(16, 50)},
        {"no room: over the chart", QRect(136, 50, 1008, 730), QRect(0, 0, 1280, 1024), QPoint(0, 50)},
        {"right edge exactly", QRect(0, 0, 1000, 730), QRect(0, 0, 1444, 1080), QPoint(1004, 0)},
        {"kept on a short screen", QRect(100, 300, 1000, 730), QRect(0, 0, 1920, 800), QPoint(1104, 100)},
        {"a second screen", QRect(2000, 100, 1000, 730), QRect(1920, 0, 1920, 1080), QPoint(3004, 100)},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TFunctionReference::PlaceBeside(c.main, size, c.screen), c.expected);
    }
}

// The two lists are samples, not the whole result: rows missing from both are not checked, and an
// empty list checks nothing. The current entry must match exactly.
struct SearchCase {
    const char* typed;
    QStringList shown;   // among what is shown
    QStringList hidden;  // among what is not
    QString current;     // the entry Enter takes
};

// Letter case does not matter to the search, and the current entry need not be the topmost one:
// for "exp" the row 1.5 is shown as well, yet EXP(a) is current because its name begins with the
// typed text. Where no name begins so, as with "GRAD", another matching entry is current.
TEST_F(HelpTest, SearchFiltersAsYouType) {
    TFunctionReference& r = OpenReference();
    const QString powers = "Wurzeln und Potenzen";
    const SearchCase cases[] = {
        {"wurzel",
         {powers, "SQRT(a)", "WURZEL(a)", "WURZEL3(a)", "W4(a)", "a\\b"},
         {"SIN(a)", "EXP(a)", "Winkelfunktionen"},
         "WURZEL(a)"},
        {"GRAD", {"SINW(a)", "COTW(a)"}, {"SIN(a)", "ARCTANW(a)"}, "SINW(a)"},
        // A heading shows its group only where no entry matches by itself.
        {"winkel", {"Winkelfunktionen", "SIN(a)", "ARCCOT(a)", "ARCSINW(a)"}, {"SINH(a)", powers}, "SIN(a)"},
        {"log", {"LOG(a)", "a;b", "LN(a)", "LG(a)"}, {"EXP(a)", "GAMMALN(a)"}, "LOG(a)"},
        {"é", {"É"}, {"PI"}, "É"},
        // It opens on what pupils need first.
        {"", {"Operatoren", "a^b", "K7, K8, K9", "F5(a)", "W5(a)"}, {}, "SQRT(a)"},
        // A name that begins so goes before an earlier mention.
        {"exp", {"1.5", "EXP(a)", "EXPP(a)"}, {"LN(a)"}, "EXP(a)"},
        {"Ar", {"ARCSIN(a)", "ARSINH(a)", "MCARLO(a)"}, {"SIN(a)"}, "ARCSIN(a)"},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.typed);
        r.Search->clear();
        TypeText(r.Search, QString::fromUtf8(c.typed));
        // Makes sure the keys arrived as meant, the é above all; otherwise a wrong filter result
        // could be due to the typing.
        EXPECT_EQ(r.Search->text(), QString::fromUtf8(c.typed));
        const QStringList shown = Shown(r);
        for (const QString& s : c.shown) EXPECT_TRUE(shown.contains(s)) << s.toStdString();
        for (const QString& s : c.hidden) EXPECT_FALSE(shown.contains(s)) << s.toStdString();
        ASSERT_NE(r.List->currentItem(), nullptr);
        EXPECT_EQ(r.List->currentItem()->text(0), c.current);
    }

    // Without a match there is no current entry either, so Enter has nothing to take and the
    // formula must keep its start-up text.
    r.Search->clear();
    QTest::keyClicks(r.Search, "qqq");
    EXPECT_TRUE(Shown(r).isEmpty());
    EXPECT_EQ(r.List->currentItem(), nullptr);
    EXPECT_EQ(r.Hint->text(), QString("Nichts gefunden."));
    QTest::keyClick(r.Search, Qt::Key_Return);  // nothing to insert
    EXPECT_EQ(window->Control<QLineEdit>("E7")->text(), QString("SIN(X+Y+Q)*X"));
}

enum class Way { DoubleClick, EnterInList, EnterInSearch };

// The cursor must end behind the inserted text. COS(a) inserts "COS(", four characters, so it
// moves from 2 to 6; the closing bracket is left to the user. Operators, constants and brackets go
// in without an added "(", so PHI moves it to 5.
struct InsertCase {
    const char* name;
    Way way;
    const char* search;  // typed first; the entry must be the first match
    const char* item;    // the row's syntax, or a heading
    const char* result;  // "X+Y" with the cursor after "X+"
    // The start position 2 also means that nothing was inserted.
    int cursor;
};

TEST_F(HelpTest, DoubleClickOrEnterInsertsTheNameAtTheCursor) {
    TFunctionReference& r = OpenReference();
    const InsertCase cases[] = {
        {"function by double-click", Way::DoubleClick, "", "COS(a)", "X+COS(Y", 6},
        {"function by Enter in the list", Way::EnterInList, "", "ARCSINW(a)", "X+ARCSINW(Y", 10},
        {"first match by Enter in the search field", Way::EnterInSearch, "eulersche p", "EULERPHI(a)",
         "X+EULERPHI(Y", 11},
        {"operator", Way::DoubleClick, "", "a^b", "X+^Y", 3},
        {"constant", Way::DoubleClick, "", "PHI", "X+PHIY", 5},
        {"bracket", Way::EnterInList, "", "[a]", "X+[Y", 3},
        {"constant e", Way::DoubleClick, "", "É", "X+ÉY", 3},
        {"a number inserts nothing", Way::DoubleClick, "", "1.5", "X+Y", 2},
        {"a heading inserts nothing", Way::DoubleClick, "", "Winkelfunktionen", "X+Y", 2},
    };
    for (const InsertCase& c : cases) {
        SCOPED_TRACE(c.name);
        window->Control<QLineEdit>("E7")->setText("X+Y");
        // Places the cursor between "X+" and "Y", so that text appended at the end or put in front
        // would be noticed.
        window->Control<QLineEdit>("E7")->setCursorPosition(2);
        r.Search->clear();
        QTest::keyClicks(r.Search, QString::fromUtf8(c.search));
        QTreeWidgetItem* item = Item(r, QString::fromUtf8(c.item));
        ASSERT_NE(item, nullptr);
        switch (c.way) {
            case Way::DoubleClick: {
                // The rectangle is in viewport coordinates. A row that is scrolled out of view
                // would have its centre outside the viewport and the clicks would miss it.
                r.List->scrollToItem(item);
                const QPoint at = r.List->visualItemRect(item).center();
                // The first click of a double-click arrives on its own.
                QTest::mouseClick(r.List->viewport(), Qt::LeftButton, {}, at);
                QTest::mouseDClick(r.List->viewport(), Qt::LeftButton, {}, at);
                break;
            }
            case Way::EnterInList:
                r.List->setCurrentItem(item);
                QTest::keyClick(r.List, Qt::Key_Return);
                break;
            case Way::EnterInSearch:
                // Enter in the search field takes the current entry, so the search text of the
                // case must already have made the wanted row current.
                ASSERT_EQ(r.List->currentItem(), item);
                QTest::keyClick(r.Search, Qt::Key_Return);
                break;
        }
        EXPECT_EQ(window->Control<QLineEdit>("E7")->text(), QString::fromUtf8(c.result));
        EXPECT_EQ(window->Control<QLineEdit>("E7")->cursorPosition(), c.cursor);
        // Inserting does not draw: that stays with Enter in the window.
        EXPECT_EQ(window->State().FormulaText, "SIN(X+Y+Q)*X");
        // Asks the window for its own focus widget, which is known even while the reference is the
        // active window. The rows that insert nothing make no claim about the focus.
        if (c.cursor != 2) {
            EXPECT_EQ(window->focusWidget(), window->Control<QLineEdit>("E7"));
        }
    }
}

// Esc also closes the main window when that one has the focus, so the key must not get through to
// it from the reference.
TEST_F(HelpTest, EscapeClosesTheReferenceOnly) {
    TFunctionReference& r = OpenReference();
    QTest::keyClick(r.Search, Qt::Key_Escape);
    EXPECT_FALSE(r.isVisible());
    EXPECT_TRUE(window->isVisible());
}

// Every example, drawn through its menu command and then typed by hand.
class ExampleTest : public HelpTest, public ::testing::WithParamInterface<std::size_t> {
protected:
    // The parameter is an index into the examples and, in the test below, into the actions of the
    // examples menu as well, so both must keep the same order.
    const examples::TExample& Example() const { return examples::Examples()[GetParam()]; }

    // Flattens the grid column by column, so that two pictures can be compared with one ==. Cell
    // indices start at 1.
    std::vector<double> Cells() const {
        std::vector<double> cells;
        for (int i = 1; i <= Chart().Grid().NrOfColumns(); ++i)
            for (int j = 1; j <= Chart().Grid().NrOfRows(); ++j) cells.push_back(Chart().Grid().Cell(i, j));
        return cells;
    }

    // Selects the old content first, so that typing replaces it. In a spin control the selection
    // belongs to the inner line edit, while the keys are sent to the control itself.
    static void Type(QWidget* field, const QString& text) {
        if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
        if (auto* spin = qobject_cast<TSpinEdit*>(field)) spin->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(field, text);
    }

    // The button toggles, so a click without the check would start an animation that is off.
    // Clicking instead of stopping the timer lets the window go through its own way of stopping.
    void StopAnimation() const {
        if (window->Control<QTimer>("Timer1")->isActive()) window->Control<QPushButton>("D2")->click();
    }
};

TEST_P(ExampleTest, DrawsAsIfTypedWithEveryPointReadCleanly) {
    const examples::TExample& e = Example();
    SCOPED_TRACE(std::string(e.title));
    const int paints = Chart().PaintCount();
    Help().Examples->actions().at(static_cast<qsizetype>(GetParam()))->trigger();

    const QList<QLineEdit*> fields{window->Control<QLineEdit>("E1"), window->Control<QLineEdit>("E4"), window->Control<QLineEdit>("E2"), window->Control<QLineEdit>("E5"), window->Control<QLineEdit>("E3"), window->Control<QLineEdit>("E6")};
    // In the order of the fields above: low before high, for x, then y, then z.
    const std::string_view texts[] = {e.x.low, e.x.high, e.y.low, e.y.high, e.z.low, e.z.high};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(fields[k]->text(), Utf8(texts[k])) << fields[k]->objectName().toStdString();
    EXPECT_EQ(window->Control<QLineEdit>("E7")->text(), Utf8(e.formula));
    EXPECT_EQ(window->State().FormulaText, design::ToFormulaText(Utf8(e.formula)));
    EXPECT_EQ(window->Control<TSpinEdit>("Rx1")->Value(), e.angleX);
    EXPECT_EQ(window->Control<TSpinEdit>("Rx2")->Value(), e.angleZ);
    EXPECT_EQ(Chart().ViewAngleX(), e.angleX);
    EXPECT_EQ(Chart().ViewAngleZ(), e.angleZ);
    EXPECT_GT(Chart().PaintCount(), paints);
    EXPECT_EQ(window->Control<QTimer>("Timer1")->isActive(), e.animateQ);
    EXPECT_EQ(window->Control<QPushButton>("D2")->text(), QString(e.animateQ ? "Stopp" : "Simulation"));
    if (e.animateQ) {
        EXPECT_EQ(window->Control<TRadioGroup>("Rg1")->ItemIndex(), 2);
    }
    // A running sweep could change Q between the steps below, and the sampled points and the
    // compared grids would belong to different values.
    StopAnimation();

    // Every point the chart samples, read to the end without status 1 or 2.
    const sampling::TChartRanges ranges = design::RangesOf(Chart());
    // The reading check takes y through the parameter P: SIN(X+Y+Q)*X becomes SIN(X+(P)+Q)*X.
    const std::string sampled = sampling::ReplaceAll(window->State().FormulaText, "Y", "(P)");
    EXPECT_TRUE(fktint_test::ReadsToEnd(sampled, 0.3, -0.7, window->Control<TSpinEdit>("Rx5")->Value()));
    // The interpreter keeps its state in globals. What the reading check left there must go before
    // the sampling, and Q is set after the reset so that it holds for the samples.
    fktint::ResetInterpreterState();
    fktint::ParamQ = window->Control<TSpinEdit>("Rx5")->Value();
    const sampling::TStatusGrid statuses = sampling::SampleStatuses(window->State().FormulaText, ranges, window->Control<TSpinEdit>("Rx5")->Value());
    // Only these two statuses fail an example; a value that was merely limited passes. The message
    // counts from 1, as the cells of the chart do.
    for (std::size_t i = 0; i < statuses.size(); ++i)
        for (std::size_t j = 0; j < statuses[i].size(); ++j)
            ASSERT_TRUE(statuses[i][j] != fktint::CalcStatus::Unreadable && statuses[i][j] != fktint::CalcStatus::Domain)
                << "point " << i + 1 << ", " << j + 1 << ": status " << fktint::StatusCode(statuses[i][j]);

    // The same, typed and drawn with Enter, gives the same picture.
    const std::vector<double> drawn = Cells();
    window->Control<QAction>("M6")->trigger();
    window->Control<QLineEdit>("E7")->setText("0");
    window->Control<QPushButton>("D1")->click();
    // Proves that the example's picture is really gone. Otherwise the equality at the end could
    // come from a grid that was never drawn again.
    ASSERT_NE(Cells(), drawn);
    for (int k = 0; k < 6; ++k) Type(fields[k], Utf8(texts[k]));
    Type(window->Control<TSpinEdit>("Rx1"), QString::number(e.angleX));
    Type(window->Control<TSpinEdit>("Rx2"), QString::number(e.angleZ));
    window->Control<QLineEdit>("E7")->clear();
    FocusOn(window->Control<QLineEdit>("E7"));
    // Typed in small letters on purpose: the result must be the same as with the formula as
    // listed.
    QTest::keyClicks(window->Control<QLineEdit>("E7"), Utf8(e.formula).toLower());
    QTest::keyClick(window->Control<QLineEdit>("E7"), Qt::Key_Return);
    // Compared without a tolerance, since the same formula over the same ranges must give
    // identical values.
    EXPECT_EQ(Cells(), drawn);
    EXPECT_EQ(design::RangesOf(Chart()).xLow, ranges.xLow);
    EXPECT_EQ(design::RangesOf(Chart()).zHigh, ranges.zHigh);
    EXPECT_EQ(Chart().ViewAngleX(), e.angleX);
    EXPECT_EQ(Chart().ViewAngleZ(), e.angleZ);
}

// The range ends before the number of examples, so a new example gets its test without a change
// here.
INSTANTIATE_TEST_SUITE_P(Examples, ExampleTest, ::testing::Range<std::size_t>(0, examples::Examples().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& param) {
                             QString title = Utf8(examples::Examples()[param.param].title);
                             title.replace("ä", "ae").replace("ö", "oe").replace("ü", "ue").replace("ß", "ss");
                             // Test names may hold only ASCII letters, digits and underscores.
                             // Digits and blanks are dropped here as well, so titles that differ
                             // only in those would yield the same name, which GoogleTest refuses.
                             title.remove(QRegularExpression("[^A-Za-z]"));
                             return title.toStdString();
                         });

TEST_F(HelpTest, AStillExampleStopsTheAnimationAndAnAnimatedOneStartsTheQSweep) {
    const auto all = examples::Examples();
    // Finds the first example of the wanted kind, or -1 if there is none; the assertions below
    // then stop the test before the index is used.
    const auto Index = [&](bool animated) {
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i].animateQ == animated) return static_cast<qsizetype>(i);
        return qsizetype{-1};
    };
    const qsizetype still = Index(false), animated = Index(true);
    ASSERT_GE(still, 0);
    ASSERT_GE(animated, 0);

    // Starts from another kind of animation, so that the example has to switch the choice to 2
    // while the timer is already running.
    window->Control<TRadioGroup>("Rg1")->SetItemIndex(0);
    window->Control<QPushButton>("D2")->click();  // the x-axis turn runs
    Help().Examples->actions().at(animated)->trigger();
    EXPECT_TRUE(window->Control<QTimer>("Timer1")->isActive());
    EXPECT_EQ(window->Control<TRadioGroup>("Rg1")->ItemIndex(), 2);
    const double q = window->Control<TSpinEdit>("Rx5")->Value();
    // Waiting runs the event loop, so the timer can tick. The check after it relies on at least
    // one tick within 60 ms.
    QTest::qWait(60);
    EXPECT_NE(window->Control<TSpinEdit>("Rx5")->Value(), q);  // Q moves

    Help().Examples->actions().at(still)->trigger();
    EXPECT_FALSE(window->Control<QTimer>("Timer1")->isActive());
    EXPECT_EQ(window->Control<QPushButton>("D2")->text(), QString("Simulation"));
    EXPECT_EQ(window->Control<TRadioGroup>("Rg1")->ItemIndex(), 2);  // the choice stays for the next start
}

TEST_F(HelpTest, AboutBoxesShowNameVersionAndLicence) {
    QStringList shown;
    // Replaces the two boxes by recorders, so that no modal dialog waits for an answer. The
    // lambdas refer to locals of this test and must not be called after it ends.
    Help().ShowAbout = [&](const QString& title, const QString& text) { shown << title << text; };
    int aboutQt = 0;
    Help().ShowAboutQt = [&] { ++aboutQt; };

    Help().About->trigger();
    // One call adds a title and a text, so two strings mean exactly one box.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], QString("Über Flächenfunktion"));
    // The version macro is joined to the literal before it, so it has to be a string literal
    // itself.
    for (const char* part : {"Flächenfunktion", "Version " FPLOT3D_VERSION, "z = F(X,Y)", "GPL-3.0-or-later"})
        EXPECT_TRUE(shown[1].contains(QString::fromUtf8(part))) << part;
    EXPECT_EQ(aboutQt, 0);

    Help().AboutQt->trigger();
    EXPECT_EQ(aboutQt, 1);
    // The Qt command must not open the program's own box as well.
    EXPECT_EQ(shown.size(), 2);
}

}  // namespace
