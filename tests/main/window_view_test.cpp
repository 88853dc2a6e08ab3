// SPDX-License-Identifier: GPL-3.0-or-later
// View, range and colour controls on the real window: zoom by menu and wheel,
// check boxes, colours, angle fields following the mouse, the drawing road.
#include <QCheckBox>
#include <QPushButton>
#include <numeric>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>

#include "sampling.h"
#include "window_fixture.h"

namespace {

// Gives the texts of E1 to E6 in a fixed order, the order in which Limits builds its list. The
// tests compare text and not numbers, so a check also covers how a value is written: "4" passes
// where "4.0" would not.
QStringList Fields(const Tfplot3d& w) {
    return {w.Control<QLineEdit>("E1")->text(), w.Control<QLineEdit>("E2")->text(), w.Control<QLineEdit>("E3")->text(), w.Control<QLineEdit>("E4")->text(), w.Control<QLineEdit>("E5")->text(), w.Control<QLineEdit>("E6")->text()};
}

// The first three entries are the low ends of x, y and z, the last three the high ends.
QStringList Limits(const char* low, const char* high) { return {low, low, low, high, high, high}; }

// One notch of the wheel.
constexpr int Step = QWheelEvent::DefaultDeltasPerStep;

// Aims at the middle of the target and puts delta into the vertical angle, so a negative delta
// turns the wheel down. The event is handled before sendEvent returns, and callers can check the
// outcome at once.
void Wheel(QWidget* target, int delta) {
    const QPointF pos(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent e(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&e);  // as from the window system, focus rules included
    QApplication::sendEvent(target, &e);
}

// M7 widens 4 by 1.1 to 4.4, and M8 narrows it to 3.64. From 3.64 a further M7 gives 4.004, so the
// way back need only be exact in the text, not in the number.
TEST_F(WindowTest, ZoomMenuRescalesTheFields) {
    struct Case {
        const char* name;
        std::vector<QAction*> commands;
        QStringList fields;
    };
    const Case cases[] = {
        {"Verkleinern", {window->Control<QAction>("M7")}, Limits("-4.4", "4.4")},
        {"Vergrößern", {window->Control<QAction>("M8")}, Limits("-3.64", "3.64")},
        {"Vergrößern then Verkleinern", {window->Control<QAction>("M8"), window->Control<QAction>("M7")}, Limits("-4", "4")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one window, so M6 must put the fields back to -4 and 4 before each row.
        window->Control<QAction>("M6")->trigger();
        for (QAction* a : c.commands) a->trigger();
        EXPECT_EQ(Fields(*window), c.fields);
    }
    // The chart takes the new limits: x shrunk, y crossed.
    window->Control<QAction>("M6")->trigger();
    window->Control<QAction>("M7")->trigger();
    // Only x gets the factor 0.999, here -4.3956. For y the chart's High end takes the low field
    // and its Low end the high field.
    EXPECT_DOUBLE_EQ(Chart().RangeXLow(), -4.4 * 0.999);
    EXPECT_DOUBLE_EQ(Chart().RangeYHigh(), -4.4);
    EXPECT_DOUBLE_EQ(Chart().RangeYLow(), 4.4);
    EXPECT_DOUBLE_EQ(Chart().RangeZHigh(), 4.4);
}

// The menu zoom evaluates each field, scales the result and writes it back as a number. It also
// moves the text of E7 into the state, which the wheel does not do.
TEST_F(WindowTest, ZoomMenuTakesOverTheFormulaAndWritesPlainNumbers) {
    window->Control<QLineEdit>("E7")->setText("X*Y");
    window->Control<QLineEdit>("E1")->setText("-2,5");  // decimal comma
    window->Control<QLineEdit>("E4")->setText("q+1");   // a formula (Q is 0)
    window->Control<QLineEdit>("E6")->setText("0");
    window->Control<QAction>("M7")->trigger();
    EXPECT_EQ(window->State().FormulaText, "X*Y");
    // -2.5 * 1.1 = -2.75: a comma is understood on input, but a point is written.
    EXPECT_EQ(window->Control<QLineEdit>("E1")->text(), QString("-2.75"));
    // q+1 gives 1 with Q at 0, and 1 * 1.1 = 1.1. The number replaces the formula in the field.
    EXPECT_EQ(window->Control<QLineEdit>("E4")->text(), QString("1.1"));
    EXPECT_EQ(window->Control<QLineEdit>("E6")->text(), QString("0"));
}

// One notch down multiplies the limits by 0.98 (4 becomes 3.92), one notch up by 1.02 (4.08). Down
// and then up gives 3.9984, which is shown as 4. Half notches add up: two of them make one zoom
// and one paint, a single one changes nothing.
TEST_F(WindowTest, WheelStepsRescaleFromAnyControlAndPaintOnceEach) {
    struct Case {
        const char* name;
        QWidget* target;
        std::vector<int> deltas;
        QStringList fields;
        int paints;
    };
    // The row that leaves half a notch over stands last. Nothing here checks that M6 discards such
    // a remainder, so a row placed after it might start with half a step.
    const Case cases[] = {
        {"down over a spin edit", window->Control<TSpinEdit>("Rx1"), {-Step}, Limits("-3.92", "3.92"), 1},
        {"up over the chart", window->Control<TPlot3D>("P3D1"), {Step}, Limits("-4.08", "4.08"), 1},
        {"two half steps over the formula field", window->Control<QLineEdit>("E7"), {-Step / 2, -Step / 2}, Limits("-3.92", "3.92"), 1},
        {"down then up over a check box", window->Control<QCheckBox>("CB3"), {-Step, Step}, Limits("-4", "4"), 2},
        {"a half step does nothing yet", window->Control<QPushButton>("D1"), {Step / 2}, Limits("-4", "4"), 0},
    };
    FocusOn(window->Control<QLineEdit>("E1"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window->Control<QAction>("M6")->trigger();
        // Read before the wheel turns, because Rx1 is itself the target of the first row and must
        // not step its own value.
        const QString angle = window->Control<TSpinEdit>("Rx1")->text();
        // Taken after the reset, so that paints caused by M6 are not counted.
        const int paints = Chart().PaintCount();
        for (int d : c.deltas) Wheel(c.target, d);
        EXPECT_EQ(Fields(*window), c.fields);
        EXPECT_EQ(window->Control<TSpinEdit>("Rx1")->text(), angle);  // the wheel never steps a field
        EXPECT_EQ(Chart().PaintCount() - paints, c.paints);
        EXPECT_EQ(Focused(), window->Control<QLineEdit>("E1"));  // the wheel does not take the focus
    }
}

TEST_F(WindowTest, WheelIsIgnoredWhileNotReadyAndKeepsTheFormula) {
    window->Control<QLineEdit>("E7")->setText("X");
    window->State().Ready = false;
    Wheel(window.get(), -Step);
    EXPECT_EQ(Fields(*window), Limits("-4", "4"));
    window->State().Ready = true;
    Wheel(window.get(), -Step);
    EXPECT_EQ(Fields(*window), Limits("-3.92", "3.92"));
    // E7 already says X, but the wheel zoom leaves the formula in the state alone.
    EXPECT_EQ(window->State().FormulaText, "SIN(X+Y+Q)*X");
    // The zoom must leave Ready set and painting allowed, or later input would have no effect on
    // the picture.
    EXPECT_TRUE(window->State().Ready);
    EXPECT_FALSE(Chart().SuppressPaint());
}

TEST_F(WindowTest, GrundeinstellungRestoresTheFields) {
    window->Control<QAction>("M7")->trigger();
    window->Control<QLineEdit>("E2")->setText("7");
    window->Control<QAction>("M6")->trigger();
    EXPECT_EQ(Fields(*window), Limits("-4", "4"));
    EXPECT_DOUBLE_EQ(Chart().RangeXHigh(), 3.996);
    EXPECT_DOUBLE_EQ(Chart().RangeYHigh(), -4);
}

TEST_F(WindowTest, CheckBoxesSwitchMeshScalesAndCube) {
    window->Control<QCheckBox>("CB3")->setChecked(false);
    EXPECT_FALSE(Chart().MeshVisible());
    window->Control<QCheckBox>("CB4")->setChecked(true);
    EXPECT_TRUE(Chart().VisibleXCoords() && Chart().VisibleYCoords() && Chart().VisibleZCoords());

    // Counted from here, so the paints of CB3 and CB4 stay out. CB1 changes several chart
    // properties but may paint only once.
    const int paints = Chart().PaintCount();
    window->Control<QCheckBox>("CB1")->setChecked(true);
    EXPECT_EQ(Chart().PaintCount() - paints, 1);
    EXPECT_EQ(Chart().BoundBoxStyle(), bbFaces);

    // Colours other than those CB1 sets, so the checks below can tell whether it wrote them: not
    // when unchecked, but again when checked.
    Chart().SetColorCubeFrame(clRed);
    Chart().SetColorCubeHidLin(clBlue);
    window->Control<QCheckBox>("CB1")->setChecked(false);
    EXPECT_EQ(Chart().BoundBoxStyle(), bbNone);
    EXPECT_EQ(Chart().ColorCubeFrame(), clRed);  // unchecking leaves the colours
    window->Control<QCheckBox>("CB1")->setChecked(true);
    EXPECT_EQ(Chart().ColorCubeFrame(), 4210752u);
    EXPECT_EQ(Chart().ColorCubeHidLin(), 11579568u);
}

TEST_F(WindowTest, ColourCommandsSetHighAndLowColours) {
    std::optional<QColor> answer = QColor(10, 20, 30);
    // Stands in for the colour dialog. It holds a reference to answer, so each later change of
    // answer is what the next command receives; it must not be called after this test body ends.
    window->ChooseColor = [&answer] { return answer; };
    window->Control<QAction>("M9")->trigger();
    EXPECT_EQ(Chart().ColorHigh(), RgbToColor(10, 20, 30));
    // M9 sets the high colour only; the low one keeps its start value until M12.
    EXPECT_EQ(Chart().ColorLow(), clFuchsia);
    answer = QColor(1, 2, 3);
    window->Control<QAction>("M12")->trigger();
    EXPECT_EQ(Chart().ColorLow(), RgbToColor(1, 2, 3));
    answer.reset();  // cancelled
    window->Control<QAction>("M9")->trigger();
    window->Control<QAction>("M12")->trigger();
    EXPECT_EQ(Chart().ColorHigh(), RgbToColor(10, 20, 30));
    EXPECT_EQ(Chart().ColorLow(), RgbToColor(1, 2, 3));
}

TEST_F(WindowTest, ViewFieldsDriveTheChart) {
    window->Control<TSpinEdit>("Rx1")->SetValue(30);
    EXPECT_DOUBLE_EQ(Chart().ViewAngleX(), 30);
    // Typed text must reach the chart just as SetValue does.
    window->Control<TSpinEdit>("Rx2")->SetText("200");
    EXPECT_DOUBLE_EQ(Chart().ViewAngleZ(), 200);
    window->Control<TSpinEdit>("Rx3")->SetValue(0);
    EXPECT_DOUBLE_EQ(Chart().Magnification(), 0.001);  // the chart's own lower bound
    // 5 is above the upper bound, so the field itself falls back to 2.00, and the chart gets the
    // same 2.
    window->Control<TSpinEdit>("Rx3")->SetValue(5);
    EXPECT_EQ(window->Control<TSpinEdit>("Rx3")->text(), QString("2.00"));
    EXPECT_DOUBLE_EQ(Chart().Magnification(), 2);
    window->Control<TSpinEdit>("Rx4")->SetValue(9.9);
    EXPECT_DOUBLE_EQ(Chart().ColorScaleHigh(), 9.9);
    // The low end of the colour scale follows the high end at a distance of 15: 9.9 - 15 = -5.1.
    EXPECT_DOUBLE_EQ(Chart().ColorScaleLow(), 9.9 - 15);
}

TEST_F(WindowTest, MouseRotationMovesTheAngleFieldsInWholeDegrees) {
    const TShiftState none{Qt::NoModifier, Qt::NoButton};
    const TShiftState left{Qt::NoModifier, Qt::LeftButton};
    // A move without a button turns nothing; it gives the drag that follows its starting point.
    Chart().MouseMove(none, 400, 300);
    Chart().MouseMove(left, 500, 300);  // 115 - 100 * 360 / 823 = 71.26
    EXPECT_EQ(window->Control<TSpinEdit>("Rx2")->text(), QString("71"));
    // The chart holds 71, not 71.26: the rounded angle of the field is what counts. The next drag
    // therefore starts from whole degrees.
    EXPECT_DOUBLE_EQ(Chart().ViewAngleZ(), 71);
    // A purely horizontal drag leaves the other angle at its start value.
    EXPECT_EQ(window->Control<TSpinEdit>("Rx1")->text(), QString("66"));
    Chart().MouseMove(left, 500, 200);  // 66 + 100 * 360 / 653 = 121.13
    EXPECT_EQ(window->Control<TSpinEdit>("Rx1")->text(), QString("121"));
    EXPECT_DOUBLE_EQ(Chart().ViewAngleX(), 121);
}

TEST_F(WindowTest, FirstPictureIsTheDefaultFormulaWithQZero) {
    TMatrix expected;
    // x is already shrunk by 0.999, while y is given as the fields hold it, not crossed as in the
    // chart.
    const sampling::TChartRanges r{.xLow = -3.996, .xHigh = 3.996, .yUpperField = 4, .yLowerField = -4, .zLow = -4, .zHigh = 4};
    sampling::SampleSurface("SIN(X+Y+Q)*X", r, fktint::ParamQ, expected);
    ASSERT_EQ(Chart().Grid().NrOfColumns(), 36);
    // Cells are numbered from 1. The values are compared exactly, without a tolerance, and the
    // first difference ends the test.
    for (int i = 1; i <= 36; ++i)
        for (int j = 1; j <= 36; ++j) ASSERT_EQ(Chart().Grid().Cell(i, j), expected.Cell(i, j)) << i << "," << j;
    EXPECT_DOUBLE_EQ(Chart().RangeXLow(), -3.996);
    EXPECT_DOUBLE_EQ(Chart().RangeYLow(), 4);
    EXPECT_DOUBLE_EQ(Chart().RangeYHigh(), -4);
    EXPECT_DOUBLE_EQ(Chart().RangeZHigh(), 4);
}

TEST_F(WindowTest, FieldsThatFailCountAsZero) {
    window->Control<QLineEdit>("E1")->setText("");
    window->Control<QLineEdit>("E4")->setText("abc");
    // Setting the texts is not enough; the click makes the window read the fields.
    window->Control<QPushButton>("D1")->click();
    // Both x ends would be 0; the chart keeps the pair apart.
    EXPECT_EQ(Chart().RangeXLow(), 0.0);
    // With both ends at 0 the x range would have no width, so the high end is moved to 1.
    EXPECT_EQ(Chart().RangeXHigh(), 1.0);
}

}  // namespace
