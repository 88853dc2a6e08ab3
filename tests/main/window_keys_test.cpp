// SPDX-License-Identifier: GPL-3.0-or-later
// Keys: the three shortcuts from every kind of focused control, and the
// formula field's capitals.
#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>

#include "window_fixture.h"

namespace {

// Presses F2, Return, keypad Enter and Escape while each kind of control holds the focus, and
// checks that the window's command runs instead of the control's own reaction to the key. Each
// round focuses a control, confirms the focus, presses the key and reads the effect from the
// timer, State() or the window's visibility. The last two tests cover the formula field: typed
// letters turn into capitals, and the stored formula changes only with the draw command.
class ShortcutTest : public WindowTest {
protected:
    // One control of every kind that can hold the focus.
    QList<QWidget*> FocusableControls() const {
        // Item(1) is the radio button selected at start-up.
        return {window->Control<QLineEdit>("E7"),  window->Control<QLineEdit>("E1"),           window->Control<TSpinEdit>("Rx1"), window->Control<TSpinEdit>("Rx5"), window->Control<TSpinEdit>("Rx6"),
                window->Control<QCheckBox>("CB3"), window->Control<TRadioGroup>("Rg1")->Item(1), window->Control<QPushButton>("D1"),  window->Control<QPushButton>("D2")};
    }
    // The key goes to the widget that really has the focus, which may be the line edit inside a
    // spin edit, so it travels the same way as a user's key press. Some widget must have the focus
    // first.
    void Press(int key) const { QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key)); }
};

TEST_F(ShortcutTest, F2TogglesTheAnimationFromEveryControl) {
    for (QWidget* control : FocusableControls()) {
        SCOPED_TRACE(control->objectName().toStdString());
        FocusOn(control);
        ASSERT_EQ(Focused(), control);
        Press(Qt::Key_F2);
        EXPECT_TRUE(window->Control<QTimer>("Timer1")->isActive());
        EXPECT_EQ(window->Control<QPushButton>("D2")->text(), QString("Stopp"));
        // The second press leaves the timer stopped, so the next control starts from the same
        // state.
        Press(Qt::Key_F2);
        EXPECT_FALSE(window->Control<QTimer>("Timer1")->isActive());
        EXPECT_EQ(window->Control<QPushButton>("D2")->text(), QString("Simulation"));
        EXPECT_EQ(Focused(), control);
    }
    EXPECT_EQ(MenuText(window->Control<QAction>("sim1")), QString("Simulation"));
}

TEST_F(ShortcutTest, EnterRunsTheDrawCommandFromEveryControl) {
    int n = 0;
    for (QWidget* control : FocusableControls()) {
        for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
            SCOPED_TRACE(control->objectName().toStdString() + (key == Qt::Key_Enter ? " keypad" : ""));
            // A new formula reaches the drawing only through the draw command.
            const QString formula = QStringLiteral("X+%1").arg(++n);
            window->Control<QLineEdit>("E7")->setText(formula);
            FocusOn(control);
            ASSERT_EQ(Focused(), control);
            const bool checked = window->Control<QCheckBox>("CB3")->isChecked();
            Press(key);
            EXPECT_EQ(window->State().FormulaText, formula.toStdString());
            // Matters most when CB3 itself has the focus: Enter must draw and leave the box as it
            // was.
            EXPECT_EQ(window->Control<QCheckBox>("CB3")->isChecked(), checked);
        }
    }
}

TEST_F(ShortcutTest, EscapeClosesTheWindowFromEveryControl) {
    for (QWidget* control : FocusableControls()) {
        SCOPED_TRACE(control->objectName().toStdString());
        FocusOn(control);
        ASSERT_EQ(Focused(), control);
        Press(Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
        // Closing only hides the window, which the fixture still owns, so the same object is shown
        // and activated again for the next control.
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QApplication::setActiveWindow(window.get());
    }
}

TEST_F(WindowTest, FormulaFieldShowsAndStoresCapitals) {
    window->Control<QLineEdit>("E7")->clear();
    FocusOn(window->Control<QLineEdit>("E7"));
    QTest::keyClicks(window->Control<QLineEdit>("E7"), "sin(x*y)+q-");
    QTest::sendKeyEvent(QTest::Click, window->Control<QLineEdit>("E7"), Qt::Key_Eacute, QStringLiteral("é"), Qt::NoModifier);
    EXPECT_EQ(window->Control<QLineEdit>("E7")->text(), QString("SIN(X*Y)+Q-É"));
    QTest::keyClick(window->Control<QLineEdit>("E7"), Qt::Key_Return);
    // The stored formula holds one byte per character: É is the single byte C9, where UTF-8 would
    // need two.
    EXPECT_EQ(window->State().FormulaText, std::string("SIN(X*Y)+Q-\xC9"));
}

TEST_F(WindowTest, EditingTheFormulaAloneDoesNotDraw) {
    window->Control<QLineEdit>("E7")->setText("X");
    // This redraw would pick up "X" if it read the field instead of the stored formula.
    window->Control<TSpinEdit>("Rx5")->SetValue(1);  // a redraw on Q uses the formula of the last draw command
    EXPECT_EQ(window->State().FormulaText, "SIN(X+Y+Q)*X");
}

}  // namespace
