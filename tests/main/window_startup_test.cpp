// SPDX-License-Identifier: GPL-3.0-or-later
// The window after start-up: frame, controls as designed, chart centre and
// magnification, tab order.
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include "window_fixture.h"

namespace {

// Compares a freshly shown window with the values it was designed with: frame, chart, controls,
// menus and tab order. The tests change no settings; the fixture builds a new window and resets
// the interpreter for each of them, so every value read is a start value. Positions are relative
// to the parent widget, so controls inside the panels P2 and P4 are measured from their panel's
// corner. Menus are checked by their leading entries, which leaves room for further ones below or
// to the right.
TEST_F(WindowTest, FrameIsFixedCentredAndCaptioned) {
    EXPECT_EQ(window->windowTitle(), QString("Flächenfunktionsdarstellung"));
    EXPECT_EQ(window->centralWidget()->size(), QSize(1008, 709));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(window->height(), 709 + window->menuBar()->height());
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    const QRect screen = window->screen()->geometry();
    EXPECT_NEAR(window->x() + window->width() / 2.0, screen.center().x(), 1.0);
    EXPECT_NEAR(window->y() + window->height() / 2.0, screen.center().y(), 1.0);
    EXPECT_EQ(window->font().family(), QString("Verdana"));
    EXPECT_EQ(window->font().pixelSize(), 12);
}

TEST_F(WindowTest, StartUpCentresTheChartAndSetsItsMagnification) {
    EXPECT_EQ(Chart().geometry(), QRect(0, 0, 823, 653));
    // The centre is half the chart's size in whole pixels: 823 / 2 = 411 and 653 / 2 = 326.
    EXPECT_EQ(Chart().CentX(), 411);
    EXPECT_EQ(Chart().CentY(), 326);
    EXPECT_EQ(window->Control<TSpinEdit>("Rx3")->text(), QString("1.33"));
    EXPECT_DOUBLE_EQ(Chart().Magnification(), 1.33);
    EXPECT_TRUE(window->State().Ready);
    EXPECT_EQ(window->Control<QLineEdit>("E7")->width(), 723);
    EXPECT_EQ(window->Control<TSpinEdit>("Rx5")->text(), QString("0.00"));  // the first show replaces the designed 1
    // Field and interpreter have to agree on Q from the start, since formulas are evaluated with
    // ParamQ and not with the field's text.
    EXPECT_EQ(fktint::ParamQ, 0.0);
    EXPECT_EQ(window->State().FormulaText, "SIN(X+Y+Q)*X");
    EXPECT_FALSE(window->Control<QTimer>("Timer1")->isActive());
    // Milliseconds between two animation ticks once the timer runs.
    EXPECT_EQ(window->Control<QTimer>("Timer1")->interval(), 15);
    // The first Q sweep therefore runs downwards from 0.
    EXPECT_FALSE(window->State().QRising);
}

TEST_F(WindowTest, ChartCarriesTheDesignValues) {
    const TPlot3D& c = Chart();
    EXPECT_EQ(c.BoundBoxStyle(), bbNone);
    EXPECT_EQ(c.ColorMesh(), clMaroon);
    EXPECT_EQ(c.ColorHigh(), clYellow);
    EXPECT_EQ(c.ColorLow(), clFuchsia);
    EXPECT_EQ(c.ColorZCoords(), clRed);
    EXPECT_EQ(c.ColorCubeFaceHigh(), 16707310u);
    EXPECT_EQ(c.ColorCubeFrame(), 4210752u);
    EXPECT_EQ(c.ColorCubeHidLin(), 11579568u);
    EXPECT_DOUBLE_EQ(c.ColorScaleHigh(), 8);
    EXPECT_DOUBLE_EQ(c.ColorScaleLow(), -7);
    EXPECT_DOUBLE_EQ(c.ViewAngleX(), 66);
    EXPECT_DOUBLE_EQ(c.ViewAngleZ(), 115);
    EXPECT_EQ(c.DecPlaceZ(), 1);
    // The three flags are joined, so the check fails as soon as one kind of coordinates is
    // visible.
    EXPECT_FALSE(c.VisibleXCoords() || c.VisibleYCoords() || c.VisibleZCoords());
    EXPECT_TRUE(c.MeshVisible());
    EXPECT_EQ(c.FrameStyle(), fsNone);
    EXPECT_EQ(c.cursor().shape(), Qt::PointingHandCursor);
}

// One row of the layout table. The name is the Qt object name used for the lookup, and the
// geometry is relative to the control's parent.
struct ControlCase {
    const char* name;
    QRect geometry;
    const char* text;  // nullptr: not checked
};

// Returns the text a control shows, whatever its class. The casts cover labels, line edits, spin
// boxes and buttons; a composite such as the radio group matches none of them and is read through
// the title of the group box found inside it. A widget with neither yields an empty string.
QString TextOf(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(w)) return s->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* g = w->findChild<QGroupBox*>()) return g->title();
    return {};
}

TEST_F(WindowTest, ControlsSitWhereDesignedWithTheirTexts) {
    const ControlCase cases[] = {
        {"P2", {0, 653, 1008, 56}, nullptr},
        {"L8", {16, 16, 49, 14}, "F(X,Y) ="},
        {"E7", {80, 14, 723, 22}, "SIN(X+Y+Q)*X"},
        {"P4", {823, 0, 185, 653}, nullptr},
        {"L9", {16, 16, 72, 14}, "Darstellung"},
        {"L1", {32, 40, 54, 14}, "x-Winkel"},
        {"Rx1", {104, 36, 60, 22}, "66"},
        {"L2", {32, 68, 54, 14}, "z-Winkel"},
        {"Rx2", {104, 64, 60, 22}, "115"},
        {"L3", {51, 100, 37, 14}, "Größe"},
        {"Rx3", {104, 96, 60, 22}, "1.33"},
        {"L4", {22, 128, 64, 14}, "Abstufung"},
        {"Rx4", {104, 124, 60, 22}, "8.0"},
        {"L10", {16, 160, 135, 14}, "Koordinatenintervalle"},
        {"E1", {22, 188, 50, 22}, "-4"},
        {"L5", {76, 192, 33, 14}, "< x <"},
        {"E4", {120, 188, 50, 22}, "4"},
        {"E2", {22, 216, 50, 22}, "-4"},
        {"L7", {76, 220, 33, 14}, "< y <"},
        {"E5", {120, 216, 50, 22}, "4"},
        {"E3", {22, 244, 50, 22}, "-4"},
        {"L6", {76, 248, 33, 14}, "< z <"},
        {"E6", {120, 244, 50, 22}, "4"},
        {"CB4", {20, 280, 173, 17}, "Koordinaten zeigen"},
        {"CB1", {20, 297, 149, 17}, "Koordinatenachsen"},
        {"CB3", {20, 315, 141, 17}, "Gitter anzeigen"},
        {"Rg1", {16, 340, 153, 82}, "Simulation"},
        {"D2", {16, 436, 153, 25}, "Simulation"},
        {"Rx6", {16, 473, 40, 21}, "10"},
        {"L11", {72, 474, 23, 14}, "Q ="},
        {"Rx5", {104, 472, 60, 22}, "0.00"},
        {"D1", {16, 518, 153, 25}, "Zeichnen"},
        {"Label1", {16, 560, 150, 28}, "Funktionsterm der Form\nF(X,Y) eingeben."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto* w = window->findChild<QWidget*>(QString::fromLatin1(c.name));
        // Stops the whole test at an unknown name, which the trace above reports, because the next
        // lines dereference the pointer.
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), c.geometry);
        if (c.text) {
            // With a std::string on one side the comparison goes by content and not by pointer.
            // Both sides are UTF-8, which matters for texts such as "Größe".
            EXPECT_EQ(TextOf(w).toStdString(), c.text);
        }
    }
    EXPECT_FALSE(window->Control<QCheckBox>("CB4")->isChecked());
    EXPECT_FALSE(window->Control<QCheckBox>("CB1")->isChecked());
    EXPECT_TRUE(window->Control<QCheckBox>("CB3")->isChecked());
    // The second item, under which an animation tick turns the z angle.
    EXPECT_EQ(window->Control<TRadioGroup>("Rg1")->ItemIndex(), 1);
    // The step field takes no typed digits.
    EXPECT_FALSE(window->Control<TSpinEdit>("Rx6")->EditorEnabled());
    EXPECT_FALSE(window->Control<TSpinEdit>("Rx6")->hasFrame());
    EXPECT_EQ(window->Control<QLabel>("L9")->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_EQ(window->Control<TPanel>("P4")->palette().color(QPalette::Window), QColor(240, 240, 240));
    EXPECT_EQ(window->centralWidget()->palette().color(QPalette::Window), QColor(Qt::white));
}

TEST_F(WindowTest, MenuHasItsItemsInOrder) {
    QStringList top;
    for (QAction* a : window->menuBar()->actions()) top << MenuText(a);
    // The designed three first; added menus follow on the right, "Hilfe" last.
    ASSERT_GE(top.size(), 3);
    EXPECT_EQ(top.mid(0, 3), QStringList({"Beenden", "Darstellung", "Simulation"}));
    EXPECT_EQ(top.last(), QString("Hilfe"));
    QStringList sub;
    // Separators are written as "-" so that they keep their place in the list and a missing one
    // shows up.
    for (QAction* a : window->Control<QMenu>("M4")->actions()) sub << (a->isSeparator() ? QString("-") : MenuText(a));
    // The designed six first; added entries follow below them.
    ASSERT_GE(sub.size(), 6);
    EXPECT_EQ(sub.mid(0, 6), QStringList({"Grundeinstellung", "Verkleinern", "Vergrößern", "-", "Farbe 1", "Farbe 2"}));
    EXPECT_TRUE(sub.contains(QStringLiteral("Präsentationsansicht")));
    EXPECT_EQ(window->Control<QAction>("M3")->text(), QString("M"));
    // M3 is the draw command. It exists as an action that can be triggered but must not appear as
    // an entry of the menu bar.
    EXPECT_FALSE(window->menuBar()->actions().contains(window->Control<QAction>("M3")));
}

TEST_F(WindowTest, TabVisitsTheControlsInDesignOrder) {
    // The walk starts on E7 and its last expected stop is E7 again, so twenty Tab presses prove a
    // closed ring.
    FocusOn(window->Control<QLineEdit>("E7"));
    ASSERT_EQ(Focused(), window->Control<QLineEdit>("E7"));
    // The order is not purely top to bottom: Rx4 comes before Rx3, and the lower bounds E1 to E3
    // come before the upper bounds E4 to E6. The radio group is a single stop, at its selected
    // item.
    const QWidget* expected[] = {window->Control<TSpinEdit>("Rx1"), window->Control<TSpinEdit>("Rx2"), window->Control<TSpinEdit>("Rx4"), window->Control<TSpinEdit>("Rx3"), window->Control<QLineEdit>("E1"),
                                 window->Control<QLineEdit>("E2"),  window->Control<QLineEdit>("E3"),  window->Control<QLineEdit>("E4"),  window->Control<QLineEdit>("E5"),  window->Control<QLineEdit>("E6"),
                                 window->Control<QCheckBox>("CB3"), window->Control<QCheckBox>("CB4"), window->Control<QCheckBox>("CB1"), window->Control<TRadioGroup>("Rg1")->Item(1),
                                 window->Control<TSpinEdit>("Rx5"), window->Control<TSpinEdit>("Rx6"), window->Control<QPushButton>("D2"),  window->Control<QPushButton>("D1"),  window->Control<TPlot3D>("P3D1"), window->Control<QLineEdit>("E7")};
    for (const QWidget* next : expected) {
        // Each Tab goes to whatever has the focus now, so the walk follows the real chain even
        // after a wrong stop.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Focused reports a spin edit in place of its inner line edit, which lets the table name
        // the spin edits themselves. A mismatch is recorded and the walk goes on, so one run lists
        // every stop that differs.
        EXPECT_EQ(Focused(), next) << "expected " << next->objectName().toStdString() << ", got "
                                   << (Focused() ? Focused()->objectName().toStdString() : "none");
    }
}

}  // namespace
