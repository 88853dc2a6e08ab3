// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt-free sampling road: text replacement, sample positions, clipping,
// field values and number texts.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "FieldText.h"
#include "SampledFormula.h"
#include "fktint.h"
#include "sampling.h"
#include "sampling_fixture.h"

namespace {

using sampling::TChartRanges;

// Checks each stage between the window's fields and the finished grid on its own: reading fields,
// turning them into ranges, replacing Y in the formula, sampling, clipping and formatting numbers.
// Most sampling tests use formulas that give away their position, such as plain X or Y, and
// compare cells with positions computed by the fixture. Tests that sample or evaluate run on the
// fixture, whose reset clears the program-wide P, Q and status first; the others are plain tests
// without a grid. Tables of named cases carry the edge cases, and the name appears in the trace
// when one fails.
struct ReplaceCase {
    const char* name;
    std::string text;
    const char* find;
    const char* replacement;
    std::string result;
};

TEST(ReplaceAll, ReplacesEveryOccurrenceAtAnyLength) {
    // 302 characters, which puts most of the Ys past position 255.
    const std::string longText = "X+" + std::string(300, 'Y');
    const ReplaceCase cases[] = {
        {"none", "SIN(X)", "Y", "(P)", "SIN(X)"},
        {"every Y", "Y*Y+XY", "Y", "(P)", "(P)*(P)+X(P)"},
        {"empty text", "", "Y", "(P)", ""},
        {"empty find leaves the text", "ABC", "", "(P)", "ABC"},
        {"replacement holding the find text is not searched again", "Y+Y", "Y", "(Y)", "(Y)+(Y)"},
        {"shrinking replacement", "ABAB", "AB", "C", "CC"},
        {"beyond 255 characters", longText, "Y", "(P)",
         [] {
             // Built by appending, so the expected text does not rest on any replacing routine.
             std::string r = "X+";
             for (int i = 0; i < 300; ++i) r += "(P)";
             return r;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sampling::ReplaceAll(c.text, c.find, c.replacement), c.result);
    }
}

TEST_F(SamplingTest, SamplesStepFromTheBaseAndNeverHitIt) {
    // The window's default ranges.
    const TChartRanges r{.xLow = -3.996, .xHigh = 3.996, .yUpperField = 4, .yLowerField = -4, .zLow = -10, .zHigh = 10};
    sampling::SampleSurface("X", r, 0.0, grid);
    ASSERT_EQ(grid.NrOfColumns(), 36);
    ASSERT_EQ(grid.NrOfRows(), 36);
    for (int i = 1; i <= 36; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(grid.Cell(i, 1), Expected(-3.996, 3.996, i));
        // X does not depend on the row, so the first and last row must agree.
        EXPECT_EQ(grid.Cell(i, 36), grid.Cell(i, 1));
    }
    // The last sample lands on the far end exactly, without rounding error: the base plus 36/36 of
    // the width.
    EXPECT_EQ(grid.Cell(36, 1), 3.996);

    sampling::SampleSurface("Y", r, 0.0, grid);
    for (int j = 1; j <= 36; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(grid.Cell(1, j), Expected(-4, 4, j));  // climbs from the lower-y field
        EXPECT_EQ(grid.Cell(36, j), grid.Cell(1, j));
    }
    EXPECT_EQ(grid.Cell(1, 36), 4.0);
    // The first sample lies one step above the base, at -4 + 8/36 = -3.778.
    EXPECT_NE(grid.Cell(1, 1), -4.0);
}

// The field formulas run lower limits first, x before y before z: a field
// that draws a random number or stores into P is seen by the later ones.
TEST(FieldReading, RunsTheFieldsLowerLimitsFirst) {
    std::vector<sampling::TField> order;
    // Counts up with each call, so the value found in a field tells when that field was read.
    double next = 1;
    const sampling::TFieldValues v = sampling::ReadFields([&](sampling::TField f) {
        order.push_back(f);
        return next++;
    });
    using F = sampling::TField;
    EXPECT_EQ(order, (std::vector<F>{F::XLow, F::YLow, F::ZLow, F::XHigh, F::YHigh, F::ZHigh}));
    // Listed in reading order, so the values must be 1 to 6; a result stored in the wrong field
    // breaks the sequence even if the calls came in the right order.
    EXPECT_EQ((std::array{v.xLow, v.yLow, v.zLow, v.xHigh, v.yHigh, v.zHigh}), (std::array{1.0, 2.0, 3.0, 4.0, 5.0, 6.0}));
}

// The Q a sampling is given is the formula's Q, whatever the program-wide
// one held before; it stays there afterwards, where the interpreter reads it.
TEST_F(SamplingTest, TheQGivenIsTheFormulasQ) {
    const TChartRanges r{.xLow = -1, .xHigh = 1, .yUpperField = 1, .yLowerField = -1, .zLow = -100, .zHigh = 100};
    // A different Q beforehand: if it were still in use, the cells would lie around 50 instead of
    // 25.
    fktint::ParamQ = 5;
    sampling::SampleSurface("Q*10+X", r, 2.5, grid);
    EXPECT_EQ(grid.Cell(1, 1), 25 + Expected(-1, 1, 1));
    EXPECT_EQ(grid.Cell(36, 36), 26.0);
    EXPECT_EQ(fktint::ParamQ, 2.5);
}

TEST_F(SamplingTest, LongFormulasKeepTheirYToo) {
    // Past 255 characters every Y must still become the cell's Y.
    std::string formula = "Y";
    while (formula.size() < 400) formula += "+0*Y";
    sampling::SampleSurface(
        formula, TChartRanges{.xLow = -1, .xHigh = 1, .yUpperField = 2, .yLowerField = -2, .zLow = -10, .zHigh = 10}, 0.0, grid);
    // Row 9 lies at -2 + 4 * 9/36 = -1; the column does not matter.
    EXPECT_EQ(grid.Cell(4, 9), Expected(-2, 2, 9));
    EXPECT_EQ(grid.Cell(30, 1), Expected(-2, 2, 1));
}

// The width is taken without its sign: from 2 the samples climb by |-2 - 2| = 4 to 6, starting at
// 2 + 4/36, and do not run down to -2.
TEST_F(SamplingTest, XLimitsCrossedStillClimbFromTheLowEnd) {
    sampling::SampleSurface("X", TChartRanges{.xLow = 2, .xHigh = -2, .yUpperField = 1, .yLowerField = -1, .zLow = -10, .zHigh = 10}, 0.0,
                            grid);
    EXPECT_EQ(grid.Cell(1, 1), Expected(2, -2, 1));
    EXPECT_EQ(grid.Cell(36, 1), 6.0);
}

TEST_F(SamplingTest, YReachesTheFormulaInParentheses) {
    // -Y^2 with Y = -4 at row 0 would differ if the sign bound to the text
    // "Y" instead of its value; "(P)" keeps it whole.
    sampling::SampleSurface(
        "Y^2", TChartRanges{.xLow = -1, .xHigh = 1, .yUpperField = 1, .yLowerField = -3, .zLow = -100, .zHigh = 100}, 0.0, grid);
    const double y = Expected(-3, 1, 1);
    // Compared within a few units in the last place, as the interpreter's power need not round
    // like y * y.
    EXPECT_DOUBLE_EQ(grid.Cell(1, 1), y * y);
    EXPECT_EQ(fktint::ParamP, Expected(-3, 1, 36));  // the last cell's Y stays behind
}

// The formulas are constants, so one expected value holds for the entire grid.
struct ClipCase {
    const char* name;
    const char* formula;
    double zLow;
    double zHigh;
    double cell;
};

// The crossed rows fix the order of the two cuts. With limits 4 and -4, the value 0 is first
// brought down to the high limit -4 and then up to the low limit 4; cutting low first would leave
// -4.
TEST_F(SamplingTest, ValuesAreCutToTheZRangeHighFirst) {
    const ClipCase cases[] = {
        {"inside", "1.5", -4, 4, 1.5},
        {"above", "10", -4, 4, 4},
        {"below", "-10", -4, 4, -4},
        {"z limits crossed: everything is the low one", "0", 4, -4, 4},
        {"z limits crossed, above both", "10", 4, -4, 4},
        {"clamped interpreter result", "10^20", -4, 4, 4},
        {"empty formula", "", -4, 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sampling::SampleSurface(
            c.formula, TChartRanges{.xLow = -1, .xHigh = 1, .yUpperField = 1, .yLowerField = -1, .zLow = c.zLow, .zHigh = c.zHigh}, 0.0,
            grid);
        EXPECT_EQ(grid.Cell(1, 1), c.cell);
        EXPECT_EQ(grid.Cell(36, 36), c.cell);
    }
}

TEST_F(SamplingTest, DefaultSurfaceStaysWithinItsRange) {
    sampling::SampleSurface(
        "SIN(X+Y+Q)*X", TChartRanges{.xLow = -3.996, .xHigh = 3.996, .yUpperField = 4, .yLowerField = -4, .zLow = -4, .zHigh = 4}, 0.0,
        grid);
    double lo = 0, hi = 0;
    for (int i = 1; i <= 36; ++i)
        for (int j = 1; j <= 36; ++j) {
            lo = std::min(lo, grid.Cell(i, j));
            hi = std::max(hi, grid.Cell(i, j));
        }
    // A sine times x cannot exceed |x|, which is at most 3.996, so nothing here reaches the z
    // limits of ±4.
    EXPECT_GT(lo, -3.996);
    EXPECT_LT(hi, 3.996);
    const double x = Expected(-3.996, 3.996, 5), y = Expected(-4, 4, 7);
    // Q is 0 in this sampling, so the expected value leaves it out.
    EXPECT_DOUBLE_EQ(grid.Cell(5, 7), std::sin(x + y) * x);
}

TEST_F(SamplingTest, StatusesArePerPointAsTheDirectRoadLeavesThem) {
    // Each formula fails on part of the grid only, so a status taken from the
    // wrong point, or the last point's status everywhere, shows. "0-X;"
    // stores into P: the next point must still get its own Y.
    const char* const formulas[] = {"LN(X)+SQRT(Y)", "1/(X-Y)", "INT(Y)+LN(X*Y)", "LN(Y);0-X"};
    // x and y differ slightly in scale, so 1/(X-Y) divides by zero at one point alone, column 18
    // and row 18, where both are 0.
    const TChartRanges r{.xLow = -2.997, .xHigh = 2.997, .yUpperField = 3, .yLowerField = -3, .zLow = -10, .zHigh = 10};
    for (const char* formula : formulas) {
        SCOPED_TRACE(formula);
        const sampling::TStatusGrid statuses = sampling::SampleStatuses(formula, r, 0.0);
        const std::string direct = sampling::ReplaceAll(formula, "Y", "(P)");
        std::set<int> seen;
        for (int i = 1; i <= 36; ++i) {
            for (int j = 1; j <= 36; ++j) {
                // Set anew for each point, because "LN(Y);0-X" leaves its own value in P.
                fktint::ParamP = Expected(-3, 3, j);
                fktint::EvalFormula(direct, Expected(-2.997, 2.997, i));
                // The statuses are indexed from 0, column first, while grid cells count from 1.
                // CalcError belongs to the latest evaluation, so it must be read before the next
                // one.
                ASSERT_EQ(statuses[i - 1][j - 1], fktint::CalcError) << i << ", " << j;
                seen.insert(fktint::StatusCode(fktint::CalcError));
            }
        }
        // Guards the test itself: a formula with the same status everywhere could not show a
        // status taken from the wrong point.
        EXPECT_GT(seen.size(), 1u);
    }
}

struct FieldCase {
    const char* name;
    const char* text;
    double q;
    double value;
};

// A field has no X of its own, so X counts as 1 and "2*X+1" gives 3. Text that cannot be evaluated
// gives 0, and so does a result past the interpreter's clamp, not the clamp value.
TEST_F(SamplingTest, FieldValues) {
    const FieldCase cases[] = {
        {"plain", "-4", 0, -4},
        {"empty", "", 0, 0},
        {"decimal comma", "2,5", 0, 2.5},
        {"decimal point", "2.5", 0, 2.5},
        {"Q", "Q", 3, 3},
        {"lower-case q", "q*2", 3, 6},
        {"lower-case x is 1", "x", 0, 1},
        {"formula", "2*X+1", 0, 3},
        {"not a formula", "abc", 0, 0},
        {"domain fault", "SQRT(-1)", 0, 0},
        {"beyond the interpreter's clamp", "10^20", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // FieldValue takes only the text, so Q has to be in place before the call.
        fktint::ParamQ = c.q;
        EXPECT_DOUBLE_EQ(sampling::FieldValue(c.text), c.value);
    }
}

struct FormatCase {
    double value;
    int width;
    int decimals;
    const char* text;
};

// Rounding comes first, then the zeros after the decimal point go, then a sign left on a bare
// zero: -0.001 becomes -0.00 and ends as "0". With no decimals the zeros belong to the number, so
// 120 stays "120".
TEST(FormatNumber, TrailingZerosAndSignsGo) {
    const FormatCase cases[] = {
        {-4.4, 1, 2, "-4.4"},
        {3.64, 1, 2, "3.64"},
        {4, 1, 2, "4"},
        {10, 1, 2, "10"},
        {100, 1, 2, "100"},
        {0, 1, 2, "0"},
        {-0.001, 1, 2, "0"},
        {-0.0, 1, 2, "0"},
        {0.05, 1, 2, "0.05"},
        {-4.4 / 1.1, 1, 2, "-4"},
        {4 / 1.02, 1, 2, "3.92"},
        {4 * 1.02, 1, 2, "4.08"},
        {2.5, 6, 2, "  2.5"},  // padded before the zeros go
        {2, 3, 0, "  2"},
        {120, 1, 0, "120"},
        {1e15, 1, 2, "1000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(sampling::FormatNumber(c.value, c.width, c.decimals), c.text);
    }
}

TEST(ChartRanges, YPairCrossedXPairShrunk) {
    // Six different values, so that any two limits mixed up would show.
    const sampling::TFieldValues f{.xLow = -4, .yLow = -3, .zLow = -2, .xHigh = 4, .yHigh = 5, .zHigh = 6};
    const TChartRanges r = sampling::ChartRanges(f);
    // Written as the product rather than -3.996, since the comparison is exact.
    EXPECT_EQ(r.xLow, -4 * 0.999);
    EXPECT_EQ(r.xHigh, 4 * 0.999);
    EXPECT_EQ(r.yUpperField, 5);
    EXPECT_EQ(r.yLowerField, -3);
    EXPECT_EQ(r.zLow, -2);
    EXPECT_EQ(r.zHigh, 6);
}

}  // namespace
