// SPDX-License-Identifier: GPL-3.0-or-later
// The hint's visible line says what to change: the mended formula, the
// option that helps, the interval to turn round; its full message keeps the
// detail. Over the start intervals unless a row says otherwise.
#include <string>

#include "DrawingReport.h"
#include "sampling.h"
#include "sampling_fixture.h"

namespace {

using Hint = SamplingTest;

// Draws one formula at a time and compares what the explanation says about it with expected German
// texts or with counts worked out in the test. Each drawing runs through Draw: the fields become
// chart ranges, the sampling fills the grid and a record, the diagnosis reads both, and the
// headline and message are formed from its report. The grid belongs to the fixture and keeps the
// latest drawing, so a test that reads cells must do so before it draws again. The report and the
// texts are handed back by value and stay usable after later drawings.
const sampling::TFieldValues StartFields{.xLow = -4, .yLow = -4, .zLow = -4, .xHigh = 4, .yHigh = 4, .zHigh = 4};

// Holds one drawing's report beside the two texts formed from it. It outlives the sampling record,
// which ends with Draw.
struct Drawn {
    diagnosis::TDrawingReport report;
    std::string headline, message;
};

// The ranges sampled and the fields diagnosed differ on purpose: ChartRanges shrinks the x ends by
// 0.999, so x runs over ±3.996, while Diagnose gets the fields as typed and can quote "4" and "−4"
// back. Q is 0 in each drawing.
Drawn Draw(const std::string& formula, TMatrix& grid, const sampling::TFieldValues& fields = StartFields,
           bool gaps = false) {
    sampling::TSampleRecord record;
    sampling::SampleSurface(formula, sampling::ChartRanges(fields), 0.0, grid, record);
    // Both texts start empty because they are formed from the report once it sits in d.
    Drawn d{diagnosis::Diagnose(formula, record, grid, {.fields = fields, .gaps = gaps}), {}, {}};
    d.headline = diagnosis::Headline(d.report);
    d.message = diagnosis::Message(d.report);
    return d;
}

// The count in the "Limited" row can be worked out: EXP(X*40) passes 1e10 where X*40 > 23.03, so
// from x = 0.576 on. Column i lies at 0.222 * (i - 18), which puts columns 21 to 36 above that, 16
// columns of 36 points, or 576.
TEST_F(Hint, VisibleLineSaysWhatToChange) {
    const struct {
        const char* name;
        const char* formula;  // as the field hands it on: capitals, Latin-1
        // The whole headline, compared exactly; an empty text stands for a drawing with nothing to
        // report.
        const char* line;
    } cases[] = {
        {.name = "MissingOperator", .formula = "2X", .line = "Rechenzeichen fehlt: „2*X“?"},
        {.name = "MissingOperators", .formula = "2X+3Y", .line = "Rechenzeichen fehlt: „2*X+3*Y“?"},
        {.name = "MissingBeforeBracket", .formula = "2(X+1)", .line = "Rechenzeichen fehlt: „2*(X+1)“?"},
        {.name = "MissingInLongFormula", .formula = "SIN(X)+2X*COS(Y)", .line = "Rechenzeichen fehlt: „…(X)+2*X*COS…“?"},
        {.name = "ExponentialAsEPower", .formula = "E^(-X^2)", .line = "Statt „E^“: „EXP(…)“ oder „É^…“."},
        {.name = "ExponentialInside", .formula = "2*E^(X)", .line = "Statt „E^“: „EXP(…)“ oder „É^…“."},
        {.name = "LeadingZ", .formula = "Z=X^2+Y^2", .line = "„Z=“ weglassen: „X^2+Y^2“."},
        {.name = "LeadingZWithBlanks", .formula = " Z = X*Y", .line = "„Z =“ weglassen: „X*Y“."},
        {.name = "LeadingFunctionName", .formula = "F(X,Y)=X^2+Y^2", .line = "„F(X,Y)=“ weglassen: „X^2+Y^2“."},
        {.name = "LeadingFunctionNameSemicolon", .formula = "F(X;Y)=X", .line = "„F(X;Y)=“ weglassen: „X“."},
        {.name = "SuperscriptTwo", .formula = "X\xB2+Y\xB2", .line = "Potenz mit ^: „X^2+Y^2“."},
        {.name = "SuperscriptThree", .formula = "X\xB3", .line = "Potenz mit ^: „X^3“."},
        {.name = "CutValues", .formula = "X^2+Y^2", .line = "z-Werte abgeschnitten: z-Bereich anpassen."},
        {.name = "Undefined", .formula = "SQRT(1-X^2-Y^2)", .line = "SQRT nicht definiert: Undef. Punkte auslassen"},
        {.name = "DivisionByZero", .formula = "1/X", .line = "Division durch 0: Undef. Punkte auslassen"},
        // No change known: what went wrong, as before.
        {.name = "UnknownName", .formula = "SINUS(X)", .line = "„SINUS“ ist unbekannt."},
        {.name = "MissingOperand", .formula = "SIN(X)+", .line = "Nur „SIN(X)“ gelesen, ab „+“ nicht."},
        {.name = "Limited", .formula = "EXP(X*40)", .line = "Über 1e10 begrenzt an 576 von 1296 Punkten."},
        {.name = "Empty", .formula = "", .line = "Kein Funktionsterm eingegeben."},
        {.name = "Clean", .formula = "SIN(X+Y+Q)*X", .line = ""},
    };
    for (const auto& c : cases) {
        // SetUp resets the interpreter once per test, but the rows share its program-wide state.
        // Resetting here keeps a row's result independent of the formulas before it.
        fktint::ResetInterpreterState();
        const Drawn d = Draw(c.formula, grid);
        EXPECT_EQ(d.headline, c.line) << c.name;
        // Headline and message must agree on whether there is anything to say.
        EXPECT_EQ(d.message.empty(), std::string(c.line).empty()) << c.name;
    }
}

// Takes the mended formula out of the headline's quotation marks and draws it again. Formulas
// added here must be short: the headline abridges long ones with "…", as in
// "MissingInLongFormula", and such a piece is no formula.
TEST_F(Hint, MendedFormulasReadToTheirEnd) {
    for (const char* f : {"2X", "2X+3Y", "2(X+1)", "X Y", "4XY", "2SIN(X)Y"}) {
        const Drawn d = Draw(f, grid);
        const std::string line = d.headline;
        const auto from = line.find("„"), to = line.rfind("“");
        ASSERT_NE(from, std::string::npos) << f;
        // The opening mark „ takes three bytes in UTF-8, hence the 3. In "Rechenzeichen fehlt:
        // „2*X“?" it stands at 21 and the closing one at 27, so three bytes are taken from 24:
        // "2*X".
        std::string mended = line.substr(from + 3, to - from - 3);
        const Drawn again = Draw(mended, grid);
        // Without this check a mended text that is read only in part could still pass as free of
        // errors.
        EXPECT_FALSE(again.report.reading.restIgnored) << f << " mended to " << mended;
        EXPECT_EQ(again.report.reading.firstError, fktint::Cause::None) << f << " mended to " << mended;
    }
}

// The extremes quoted for X*Y follow from the sample positions. The largest is 3.996 * 4 = 15.984,
// but the low ends themselves are not sampled, so the smallest is 3.996 * -3.778 = -15.096 and not
// -15.984.
TEST_F(Hint, MessageKeepsTheDetail) {
    const struct {
        const char* name;
        const char* formula;
        const char* part;
    } cases[] = {
        {.name = "CutSaysHowManyAndHowFar", .formula = "X^2+Y^2",
         .part = " von 1296 Punkten abgeschnitten (größter Wert 31.968) – Darstellung → z-Bereich anpassen."},
        {.name = "CutBothEnds", .formula = "X*Y",
         .part = "Punkten abgeschnitten (größter Wert 15.984, kleinster Wert −15.096)"},
        {.name = "UndefinedNamesTheOption", .formula = "LN(X)",
         .part = "Darstellung → Undefinierte Punkte auslassen lässt diese Punkte aus"},
        {.name = "MissingOperatorKeepsWhere", .formula = "2X", .part = "vor „X“ (Stelle 2) fehlt ein Rechenzeichen"},
        {.name = "LeftSideExplained", .formula = "Z=X^2+Y^2", .part = "„Z=“ gehört nicht in das Feld"},
        {.name = "ExponentialExplained", .formula = "E^(-X^2)", .part = "EXP(…) oder mit der Eulerschen Zahl É"},
    };
    for (const auto& c : cases) {
        const Drawn d = Draw(c.formula, grid);
        EXPECT_NE(d.message.find(c.part), std::string::npos) << c.name << ": " << d.message;
    }
}

TEST_F(Hint, CountsOnlyValuesTheIntervalCut) {
    // The sample positions worked out here, not taken from the sampler.
    int above = 0, productAbove = 0;
    for (int i = 1; i <= 36; ++i)
        for (int j = 1; j <= 36; ++j) {
            // x uses the shrunk ends and y the typed ones, as ChartRanges hands them to the
            // sampler.
            const double x = Expected(-3.996, 3.996, i), y = Expected(-4, 4, j);
            // Strictly greater, since a value of exactly 4 is drawn unchanged and does not count
            // as cut.
            if (x * x + y * y > 4) ++above;
            if (x * y > 4) ++productAbove;
        }
    const Drawn d = Draw("X^2+Y^2", grid);
    EXPECT_EQ(d.report.cut.above, above);
    EXPECT_EQ(d.report.cut.below, 0);
    EXPECT_EQ(d.report.cut.zHigh, 4);
    // The last column and last row meet at x = 3.996, y = 4, the sampled point farthest from the
    // origin.
    EXPECT_DOUBLE_EQ(d.report.cut.largest, 3.996 * 3.996 + 16);
    const Drawn product = Draw("X*Y", grid);
    EXPECT_EQ(product.report.cut.above, productAbove);
    EXPECT_EQ(product.report.cut.zLow, -4);
    EXPECT_GT(product.report.cut.below, 0);
    // Failed points are counted as failures, not as cut: 1/X fails at x = 0.
    const Drawn f = Draw("1/X", grid);
    // x is 0 in column 18, half of the 36 steps from -3.996, so all 36 points of that column fail.
    EXPECT_EQ(f.report.pointsWithStatus[2], 36);
    // The failed column lies on a z limit in the grid too, hence the 36 added to the cut points.
    // Columns 17 and 19 are cut, as 1/0.222 = 4.5 exceeds 4, so both sides come to 108. The lambda
    // reads the grid that Draw("1/X") has just filled.
    EXPECT_EQ(f.report.cut.above + f.report.cut.below + 36, [&] {
        int cut = 0;
        for (int i = 1; i <= 36; ++i)
            for (int j = 1; j <= 36; ++j)
                if (std::fabs(grid.Cell(i, j)) == 4) ++cut;
        return cut;
    }());
}

TEST_F(Hint, WithGapsOnTheLineNoLongerOffersThem) {
    const Drawn d = Draw("LN(X)", grid, StartFields, /*gaps=*/true);
    // LN fails at x = 0 as well as left of it, so columns 1 to 18 count: 18 * 36 = 648.
    EXPECT_EQ(d.headline, "LN nicht definiert an 648 von 1296 Punkten.");
    EXPECT_EQ(d.message.find("Undefinierte Punkte auslassen"), std::string::npos) << d.message;
}

TEST_F(Hint, AnIntervalUpsideDownNamesTheField) {
    const struct {
        const char* name;
        sampling::TFieldValues fields;
        // Negative numbers are expected with the typographic minus "−", not the ASCII hyphen.
        const char* line;
        const char* part;
    } cases[] = {
        {.name = "ZSwapped",
         .fields = {.xLow = -4, .yLow = -4, .zLow = 4, .xHigh = 4, .yHigh = 4, .zHigh = -4},
         .line = "z-Grenzen tauschen: 4 liegt über −4.",
         .part = "Die untere z-Grenze (4) liegt nicht unter der oberen (−4); die beiden Felder bei „< z <“ tauschen."},
        {.name = "XSwapped",
         .fields = {.xLow = 2, .yLow = -4, .zLow = -4, .xHigh = -2, .yHigh = 4, .zHigh = 4},
         .line = "x-Grenzen tauschen: 2 liegt über −2.",
         .part = "„< x <“"},
        {.name = "YEqual",
         .fields = {.xLow = -4, .yLow = 1, .zLow = -4, .xHigh = 4, .yHigh = 1, .zHigh = 4},
         .line = "y-Grenzen gleich (1): eine ändern.",
         .part = "Untere und obere y-Grenze sind beide 1"},
    };
    for (const auto& c : cases) {
        // This formula draws without any hint over the start intervals, so whatever is reported
        // here comes from the interval alone.
        const Drawn d = Draw("SIN(X+Y+Q)*X", grid, c.fields);
        EXPECT_EQ(d.headline, c.line) << c.name;
        EXPECT_NE(d.message.find(c.part), std::string::npos) << c.name << ": " << d.message;
        // A flat plate from a swapped z interval is not reported as cut values.
        EXPECT_EQ(d.message.find("abgeschnitten"), std::string::npos) << c.name;
    }
}

}  // namespace
