// SPDX-License-Identifier: GPL-3.0-or-later
// The additions to "Darstellung" through the window: the z interval fitted
// to the surface, the way back to the start view, and the hint's visible
// line that says what to change, typed as a pupil types.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStringList>

#include <algorithm>
#include <set>
#include <utility>

#include "ChartDesign.h"
#include "window_fixture.h"

namespace {

// Operates the main window as a user would and compares the fields, the hint and the chart
// afterwards. The ViewOptions fixture finds controls by name, Draw enters a formula, and Shown
// gives the hint for comparison. Where the picture itself matters, a CellLog is attached to the
// chart for a repaint and its entries are checked against the window's sample record. The constant
// is the hint's text when there is nothing to complain about.
const QString OwnHint = QStringLiteral("Funktionsterm der Form\nF(X,Y) eingeben.");

class ViewOptions : public WindowTest {
protected:
    QLineEdit& Field(const char* name) const { return *window->Control<QLineEdit>(name); }
    QLabel& HintLabel() const { return *window->Control<QLabel>("Label1"); }
    QAction& Action(const char* name) const { return *window->Control<QAction>(name); }
    // Types into the formula field and presses Enter.
    void Draw(const QString& typed) {
        // Selecting the old text makes the typed keys replace it, so a test can call this
        // repeatedly. The Return key at the end is what submits the formula.
        QLineEdit& e7 = Field("E7");
        FocusOn(&e7);
        e7.selectAll();
        QTest::keyClicks(&e7, typed);
        QTest::keyClick(&e7, Qt::Key_Return);
    }
    // The label's lines as one line.
    QString Shown() const { return HintLabel().text().replace(u'\n', u' '); }
};

TEST_F(ViewOptions, TheAdditionsFollowTheDesignedItems) {
    QStringList items;
    // Separators have no text of their own to compare, so they stand in the list as "-".
    for (const QAction* a : window->Control<QMenu>("M4")->actions()) items << (a->isSeparator() ? QString("-") : MenuText(a));
    const qsizetype designed = items.indexOf("Farbe 2");
    // A missing item gives -1, and mid(0) would then return the whole menu and let the checks
    // below pass wherever the additions are. The assertion stops that.
    ASSERT_GE(designed, 0);
    const QStringList added = items.mid(designed + 1);
    EXPECT_TRUE(added.contains("z-Bereich anpassen")) << added.join(", ").toStdString();
    EXPECT_TRUE(added.contains("Ansicht zurücksetzen")) << added.join(", ").toStdString();
    EXPECT_EQ(Action("FitZ").shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
}

// Records what the chart draws: its cells, and which stages ran.
class CellLog : public TPlot3DRecorder {
public:
    void BeginStage(chart::Stage stage) override { stages.insert(stage); }
    void Cell(int column, int row, double) override { cells.insert({column, row}); }
    // Sets, so neither the drawing order nor a repeated entry affects the comparison. The third
    // argument of Cell is ignored.
    std::set<std::pair<int, int>> cells;
    std::set<chart::Stage> stages;
};

TEST_F(ViewOptions, SwitchesAreOffAtStartAndReachTheChart) {
    for (const char* name : {"Gaps", "AxisNames", "Legend"}) {
        EXPECT_TRUE(Action(name).isCheckable()) << name;
        EXPECT_FALSE(Action(name).isChecked()) << name;
    }
    EXPECT_FALSE(Chart().Gaps());
    EXPECT_FALSE(Chart().AxisNames());
    EXPECT_FALSE(Chart().Legend());
    CellLog log;
    // The chart keeps a pointer to this local log, so it has to be detached before the test ends.
    Chart().SetRecorder(&log);
    Action("AxisNames").trigger();
    Action("Legend").trigger();
    Chart().Repaint();
    Chart().SetRecorder(nullptr);
    EXPECT_TRUE(Chart().AxisNames());
    EXPECT_TRUE(Chart().Legend());
    EXPECT_TRUE(log.stages.contains(chart::Stage::AxisNames));
    EXPECT_TRUE(log.stages.contains(chart::Stage::Legend));
}

// With the gaps on, the hemisphere is drawn and nothing else: no cell with
// a corner the interpreter could not compute, every other cell.
TEST_F(ViewOptions, GapsLeaveOutTheUndefinedCellsOfTheHemisphere) {
    Draw("SQRT(1-X^2-Y^2)");
    Action("Gaps").trigger();
    CellLog log;
    Chart().SetRecorder(&log);
    Chart().Repaint();
    Chart().SetRecorder(nullptr);
    const sampling::TSampleRecord& record = window->SampleRecord();
    // Looks up one grid point, with both indices counted from 1 as in the loops below.
    const auto undefined = [&](int i, int j) { return record.status[record.Index(i, j)] != fktint::CalcStatus::Ok; };
    std::set<std::pair<int, int>> defined;
    // Cell (i, j) has its corners at i and i + 1, j and j + 1, so the loops stop one short of the
    // last point. A single undefined corner is enough to exclude the cell.
    for (int i = 1; i < record.points; ++i)
        for (int j = 1; j < record.points; ++j)
            if (!undefined(i, j) && !undefined(i + 1, j) && !undefined(i + 1, j + 1) && !undefined(i, j + 1))
                defined.insert({i, j});
    // Without this, a chart that drew nothing would match an empty expectation and pass.
    ASSERT_FALSE(defined.empty());
    EXPECT_EQ(log.cells, defined);
    // The hint no longer offers them; the value table still lists every point.
    const auto failed = std::count(record.status.begin(), record.status.end(), fktint::CalcStatus::Domain);
    // With the gaps off, the same kind of formula gets the advice "Undef. Punkte auslassen"; once
    // they are on, the line gives the count of failed points instead.
    EXPECT_EQ(Shown(), QString("SQRT nicht definiert an %1 von 1296 Punkten.").arg(failed));
    EXPECT_EQ(record.status.size(), 1296u);
}

TEST_F(ViewOptions, FitZSetsRoundLimitsAndDraws) {
    Draw("x^2+y^2");
    EXPECT_EQ(Shown(), "z-Werte abgeschnitten: z-Bereich anpassen.");
    EXPECT_TRUE(window->HintMessage().contains("Darstellung → z-Bereich anpassen")) << window->HintMessage().toStdString();
    // The shortcut works from the formula field.
    QTest::keyClick(&Field("E7"), Qt::Key_R, Qt::ControlModifier);
    // E3 and E6 take the fitted limits, and the chart's z range must agree with them; E1 and E4
    // have to stay as they were.
    EXPECT_EQ(Field("E3").text(), "0");
    EXPECT_EQ(Field("E6").text(), "35");
    EXPECT_EQ(Field("E1").text(), "-4");
    EXPECT_EQ(Field("E4").text(), "4");
    EXPECT_EQ(Chart().RangeZLow(), 0);
    EXPECT_EQ(Chart().RangeZHigh(), 35);
    // Nothing is cut any more: the grid holds the formula's own values.
    const TMatrix& grid = Chart().Grid();
    const sampling::TSampleRecord& record = window->SampleRecord();
    // Exact comparison is right here because values inside the limits are to be passed on
    // unaltered. The assertion ends the test at the first difference instead of reporting one for
    // each point.
    for (int i = 1; i <= grid.NrOfColumns(); ++i)
        for (int j = 1; j <= grid.NrOfRows(); ++j) ASSERT_EQ(grid.Cell(i, j), record.raw[record.Index(i, j)]);
    EXPECT_EQ(HintLabel().text(), OwnHint);
}

// No point of this formula yields a value, so there is nothing to fit to. The fields must keep -4
// and 4 rather than take made-up limits, and the hint has to give the reason.
TEST_F(ViewOptions, FitZWithoutValuesLeavesTheFieldsAndSaysWhy) {
    Draw("SINUS(X)");
    Action("FitZ").trigger();
    EXPECT_EQ(Field("E3").text(), "-4");
    EXPECT_EQ(Field("E6").text(), "4");
    EXPECT_EQ(Shown(), "z-Bereich bleibt: kein Punkt hat einen Wert.");
    EXPECT_TRUE(window->HintMessage().contains("die z-Grenzen bleiben")) << window->HintMessage().toStdString();
}

TEST_F(ViewOptions, ResetViewRestoresTheStartAnglesAndSizeOnly) {
    TSpinEdit& ax = *window->Control<TSpinEdit>("Rx1");
    TSpinEdit& az = *window->Control<TSpinEdit>("Rx2");
    TSpinEdit& size = *window->Control<TSpinEdit>("Rx3");
    // Read before anything is moved, as the size is compared with what the window started with and
    // not with a design constant.
    const double startSize = size.Value();
    ax.SetValue(200);
    az.SetValue(10);
    size.SetValue(0.5);
    // Not part of the view: the 9 must survive the reset.
    Field("E6").setText("9");
    // Confirms that the edit has reached the chart, so that the reset really has something to
    // undo.
    ASSERT_EQ(Chart().ViewAngleX(), 200);
    Action("ResetView").trigger();
    EXPECT_EQ(ax.Value(), design::ViewAngleX);
    EXPECT_EQ(az.Value(), design::ViewAngleZ);
    EXPECT_EQ(size.Value(), startSize);
    EXPECT_EQ(Chart().ViewAngleX(), design::ViewAngleX);
    EXPECT_EQ(Chart().ViewAngleZ(), design::ViewAngleZ);
    EXPECT_EQ(Chart().Magnification(), startSize);
    EXPECT_EQ(Field("E6").text(), "9");
}

// What a pupil types, against the hint's visible line; fplot3d-eval
// --explain prints the same lines (tests/tools).
TEST_F(ViewOptions, VisibleLineSaysWhatToChange) {
    // The cases run in one window, one after another, so each hint must also replace the one left
    // by the case before.
    const struct {
        const char* name;
        const char* typed;
        const char* line;
    } cases[] = {
        {.name = "MissingOperator", .typed = "2x", .line = "Rechenzeichen fehlt: „2*X“?"},
        {.name = "EPower", .typed = "e^(-x^2)", .line = "Statt „E^“: „EXP(…)“ oder „É^…“."},
        {.name = "LeadingZ", .typed = "z=x^2+y^2", .line = "„Z=“ weglassen: „X^2+Y^2“."},
        {.name = "Superscript", .typed = "x²+y²", .line = "Potenz mit ^: „X^2+Y^2“."},
        {.name = "Cut", .typed = "X^2+Y^2", .line = "z-Werte abgeschnitten: z-Bereich anpassen."},
        {.name = "Undefined", .typed = "sqrt(1-x^2-y^2)", .line = "SQRT nicht definiert: Undef. Punkte auslassen"},
    };
    for (const auto& c : cases) {
        Draw(QString::fromUtf8(c.typed));
        EXPECT_EQ(Shown().toStdString(), c.line) << c.name;
        // An ellipsis is accepted only where the expected line has one, as in EPower; elsewhere it
        // would mean that the text was shortened to fit the label.
        EXPECT_FALSE(HintLabel().text().contains(u'…') && !QString::fromUtf8(c.line).contains(u'…')) << c.name;
    }
}

// The limits are set without Enter and take effect when Draw submits the formula. The hint writes
// the negative limit with a true minus sign, not the hyphen typed into the field, so the expected
// text must do the same.
TEST_F(ViewOptions, AnIntervalUpsideDownIsNamed) {
    Field("E3").setText("4");
    Field("E6").setText("-4");
    Draw("SIN(X+Y+Q)*X");
    EXPECT_EQ(Shown(), "z-Grenzen tauschen: 4 liegt über −4.");
    EXPECT_TRUE(window->HintMessage().contains("„< z <“")) << window->HintMessage().toStdString();
}

}  // namespace
