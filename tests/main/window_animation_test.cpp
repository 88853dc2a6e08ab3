// SPDX-License-Identifier: GPL-3.0-or-later
// The animation, one tick at a time on the real window.
#include <QButtonGroup>
#include <QPushButton>

#include "window_fixture.h"

namespace {

// Steps the animation by calling the tick handler T1Ti directly, then compares the field texts,
// the chart's angles and fktint::ParamQ with worked-out sequences. The selected item of Rg1
// decides what a tick moves: item 2 sweeps Q in Rx5, item 0 or no selection turns Rx1, and the
// start selection turns Rx2. Ticks collects what a field showed, and QTexts builds the matching
// list for a Q sweep. The sweep's direction lives in State().QRising and starts out falling, so a
// test that needs a rising sweep sets the flag or drives Q to the lower end first.
class AnimationTest : public WindowTest {
protected:
    // Runs n ticks and returns the texts the field showed after each.
    QStringList Ticks(int n, const TSpinEdit* field) const {
        QStringList shown;
        // The text is read after each tick, so shown[0] is the result of the first tick and the
        // start value is not in the list.
        for (int i = 0; i < n; ++i) {
            window->T1Ti();
            shown << field->text();
        }
        return shown;
    }
    // Q texts from a to b (inclusive) in hundredths, by step hundredths.
    static QStringList QTexts(int from, int to, int step) {
        QStringList r;
        // Counting in whole hundredths keeps rounding errors from piling up and gives "0.00" at
        // zero, never "-0.00". The sign of step picks the end test; step must not be 0, or the
        // loop may never end.
        for (int v = from; step > 0 ? v <= to : v >= to; v += step) r << QString::number(v / 100.0, 'f', 2);
        return r;
    }
};

TEST_F(AnimationTest, ZAxisTurnRunsFrom115ThroughZero) {
    const QStringList shown = Ticks(250, window->Control<TSpinEdit>("Rx2"));
    EXPECT_EQ(shown.first(), QString("116"));
    // From 115, shown[k] is 116 + k until the wrap: k = 243 gives 359, k = 244 would be 360 and
    // shows 0, and k = 249 shows 5.
    EXPECT_EQ(shown[243], QString("359"));
    EXPECT_EQ(shown[244], QString("0"));
    EXPECT_EQ(shown[249], QString("5"));
    EXPECT_DOUBLE_EQ(Chart().ViewAngleZ(), 5);
    EXPECT_EQ(window->Control<TSpinEdit>("Rx1")->text(), QString("66"));
}

TEST_F(AnimationTest, XAxisTurnAndNoSelectionTurnAboutX) {
    for (const int item : {0, -1}) {
        SCOPED_TRACE(item);
        if (item >= 0) {
            window->Control<TRadioGroup>("Rg1")->SetItemIndex(item);
        } else {
            // No item chosen at all.
            for (int i = 0; i < 3; ++i) {
                auto* b = qobject_cast<QAbstractButton*>(window->Control<TRadioGroup>("Rg1")->Item(i));
                // Qt ignores setChecked(false) on the checked button of an exclusive group, so
                // exclusivity has to go first.
                b->group()->setExclusive(false);
                b->setChecked(false);
            }
            ASSERT_EQ(window->Control<TRadioGroup>("Rg1")->ItemIndex(), -1);
        }
        window->Control<TSpinEdit>("Rx1")->SetValue(360);  // the maximum continues with 0
        EXPECT_EQ(Ticks(2, window->Control<TSpinEdit>("Rx1")), QStringList({"0", "1"}));
        EXPECT_DOUBLE_EQ(Chart().ViewAngleX(), 1);
        // The z angle must keep its start value, which shows that a tick moves one angle only.
        EXPECT_EQ(window->Control<TSpinEdit>("Rx2")->text(), QString("115"));
    }
}

TEST_F(AnimationTest, QSweepTurnsAtBothEnds) {
    window->Control<TRadioGroup>("Rg1")->SetItemIndex(2);
    ASSERT_EQ(window->Control<TSpinEdit>("Rx5")->text(), QString("0.00"));
    ASSERT_FALSE(window->State().QRising);
    QStringList expected = QTexts(-10, -1000, -10);  // -0.10 ... -10.00
    expected << "-10.00";                             // -10.1 cut back: the turn, no change
    // Rising, Q reaches 10.00, spends one tick there on the turn and then falls to 9.90. The list
    // holds 100 + 1 + 200 + 2 = 303 ticks.
    expected << QTexts(-990, 1000, 10) << "10.00" << "9.90";
    const QStringList shown = Ticks(static_cast<int>(expected.size()), window->Control<TSpinEdit>("Rx5"));
    EXPECT_EQ(shown, expected);
    EXPECT_FALSE(window->State().QRising);
    EXPECT_DOUBLE_EQ(fktint::ParamQ, 9.9);
}

TEST_F(AnimationTest, QSweepSmallStepIsCutAtTen) {
    window->Control<TRadioGroup>("Rg1")->SetItemIndex(2);
    window->Control<TSpinEdit>("Rx6")->SetValue(3);
    window->Control<TSpinEdit>("Rx5")->SetValue(9.98);
    // Without this the sweep would fall from 9.98. Rising by 0.03 it would reach 10.01, is cut to
    // 10.00 and turns in the same tick, so the next one gives 9.97.
    window->State().QRising = true;
    EXPECT_EQ(Ticks(2, window->Control<TSpinEdit>("Rx5")), QStringList({"10.00", "9.97"}));
    EXPECT_FALSE(window->State().QRising);
}

TEST_F(AnimationTest, EachQStepRedrawsWithTheNewQ) {
    window->Control<TRadioGroup>("Rg1")->SetItemIndex(2);
    const double before = Chart().Grid().Cell(10, 10);
    const int paints = Chart().PaintCount();
    window->T1Ti();
    EXPECT_DOUBLE_EQ(fktint::ParamQ, -0.1);
    EXPECT_NE(Chart().Grid().Cell(10, 10), before);
    // The count is read straight after the tick with no event processing in between, so the one
    // repaint has to happen inside T1Ti.
    EXPECT_EQ(Chart().PaintCount() - paints, 1);
}

TEST_F(AnimationTest, SimulationButtonTogglesTimerAndCaption) {
    window->Control<QPushButton>("D2")->click();
    EXPECT_TRUE(window->Control<QTimer>("Timer1")->isActive());
    EXPECT_EQ(window->Control<QPushButton>("D2")->text(), QString("Stopp"));
    // The menu action has to stop what the button started, so both share one running state.
    window->Control<QAction>("sim1")->trigger();
    EXPECT_FALSE(window->Control<QTimer>("Timer1")->isActive());
    EXPECT_EQ(window->Control<QPushButton>("D2")->text(), QString("Simulation"));
    window->Control<QPushButton>("D2")->click();
    window->Control<QPushButton>("D2")->click();
    EXPECT_FALSE(window->Control<QTimer>("Timer1")->isActive());
    EXPECT_EQ(window->Control<QPushButton>("D2")->text(), QString("Simulation"));
}

TEST_F(AnimationTest, SwitchingToQSweepWhileRunningTakesEffectNextTick) {
    window->Control<QPushButton>("D2")->click();
    window->T1Ti();
    EXPECT_EQ(window->Control<TSpinEdit>("Rx2")->text(), QString("116"));
    window->Control<TRadioGroup>("Rg1")->SetItemIndex(2);
    window->T1Ti();
    EXPECT_TRUE(window->Control<QTimer>("Timer1")->isActive());
    EXPECT_EQ(window->Control<TSpinEdit>("Rx2")->text(), QString("116"));
    EXPECT_EQ(window->Control<TSpinEdit>("Rx5")->text(), QString("-0.10"));
}

TEST_F(AnimationTest, StoppingKeepsDirectionAndPlace) {
    window->Control<TRadioGroup>("Rg1")->SetItemIndex(2);
    window->Control<TSpinEdit>("Rx5")->SetValue(-10);
    window->T1Ti();  // the turn at -10
    EXPECT_TRUE(window->State().QRising);
    window->Control<QPushButton>("D2")->click();
    window->Control<QPushButton>("D2")->click();
    window->T1Ti();
    // Had the stop reset the direction to falling, this tick would be cut at the lower end again
    // and show -10.00.
    EXPECT_EQ(window->Control<TSpinEdit>("Rx5")->text(), QString("-9.90"));
}

TEST_F(AnimationTest, TypedQRedrawsAtOnce) {
    const double before = Chart().Grid().Cell(3, 4);
    FocusOn(window->Control<TSpinEdit>("Rx5"));
    // Typing replaces the selection; without it the keys would be inserted into the existing
    // "0.00".
    window->Control<TSpinEdit>("Rx5")->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(window->Control<TSpinEdit>("Rx5"), "1.5");
    EXPECT_DOUBLE_EQ(fktint::ParamQ, 1.5);
    EXPECT_NE(Chart().Grid().Cell(3, 4), before);
    // Read as typed, beyond the bounds, until the focus leaves.
    window->Control<TSpinEdit>("Rx5")->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(window->Control<TSpinEdit>("Rx5"), "12");
    EXPECT_DOUBLE_EQ(fktint::ParamQ, 12);
    FocusOn(window->Control<QLineEdit>("E1"));
    EXPECT_EQ(window->Control<TSpinEdit>("Rx5")->text(), QString("10.00"));
    EXPECT_DOUBLE_EQ(fktint::ParamQ, 10);
}

}  // namespace
