// SPDX-License-Identifier: GPL-3.0-or-later
// The z interval fitted to a drawing: round limits around what was drawn,
// failed points left out, and nothing offered where nothing is left.
#include <cmath>
#include <string>

#include "ZFit.h"
#include "sampling.h"
#include "sampling_fixture.h"

namespace {

using ZFit = SamplingTest;

// The tests below all sample over these intervals, so the expected limits hold only for x and y
// from -4 to 4.
const sampling::TChartRanges Start =
    sampling::ChartRanges({.xLow = -4, .yLow = -4, .zLow = -4, .xHigh = 4, .yHigh = 4, .zHigh = 4});

// A limit is a whole multiple of a step of 1, 2 or 5 times a power of ten.
bool IsRoundStep(double step) {
    // Splits off the power of ten: 0.05 has a logarithm of about -1.3, hence the decade 0.01 and m
    // = 5. The small addition keeps a logarithm just under a whole number from dropping a decade
    // and giving m = 10. A zero or negative step ends in NaN and is refused.
    const double decade = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double m = step / decade;
    return std::fabs(m - 1) < 1e-9 || std::fabs(m - 2) < 1e-9 || std::fabs(m - 5) < 1e-9;
}
// The tolerance counts in steps, not in units of v, so it suits large and tiny limits alike. It is
// needed because a quotient such as 0.11 / 0.01 need not come out whole.
bool IsMultiple(double v, double step) { return std::fabs(v / step - std::round(v / step)) < 1e-9; }

// Samples into the caller's grid, which each call overwrites, and returns the record that FitZ
// works from.
sampling::TSampleRecord Sampled(const std::string& formula, TMatrix& grid) {
    sampling::TSampleRecord record;
    sampling::SampleSurface(formula, Start, 0.0, grid, record);
    return record;
}

TEST_F(ZFit, FitsTheDrawnValuesWithLittleSlack) {
    const struct {
        const char* name;
        const char* formula;
        // Worked out from the formula, such as 16 + 16 = 32 at the corners of the paraboloid. They
        // only bound the width of the fit; the containment checks use the sampled values.
        double smallest, largest;  // of the values that count
    } cases[] = {
        {.name = "Paraboloid", .formula = "X^2+Y^2", .smallest = 0, .largest = 32},
        {.name = "TinyBump", .formula = "EXP(-(X^2+Y^2))", .smallest = 0, .largest = 1},
        {.name = "Negative", .formula = "0-X^2-Y^2-100", .smallest = -132, .largest = -100},
        {.name = "StartFormula", .formula = "SIN(X+Y+Q)*X", .smallest = -4, .largest = 4},
        {.name = "HemisphereFailuresLeftOut", .formula = "SQRT(16-X^2-Y^2)", .smallest = 0, .largest = 4},
    };
    for (const auto& c : cases) {
        const sampling::TSampleRecord record = Sampled(c.formula, grid);
        // The reversed infinities let the first counted point set both ends.
        double lo = INFINITY, hi = -INFINITY;
        for (std::size_t k = 0; k < record.raw.size(); ++k) {
            // Points with any other status stay out, or the hemisphere's failures outside its
            // circle would count towards the extremes.
            if (record.status[k] != fktint::CalcStatus::Ok) continue;
            lo = std::min(lo, record.raw[k]);
            hi = std::max(hi, record.raw[k]);
        }
        const auto fit = sampling::FitZ(record);
        ASSERT_TRUE(fit) << c.name;
        EXPECT_LE(fit->low, lo) << c.name;
        EXPECT_GE(fit->high, hi) << c.name;
        // Containing the values is not enough, as a huge interval would do that too. For the
        // paraboloid the width may be at most 1.25 * 32 = 40.
        EXPECT_LE(fit->high - fit->low, 1.25 * (c.largest - c.smallest)) << c.name;
        EXPECT_TRUE(IsRoundStep(fit->step)) << c.name << " step " << fit->step;
        EXPECT_TRUE(IsMultiple(fit->low, fit->step) && IsMultiple(fit->high, fit->step)) << c.name;
        EXPECT_LE((fit->high - fit->low) / fit->step, sampling::MostFitSteps + 1e-9) << c.name;
    }
}

TEST_F(ZFit, ParaboloidOverTheStartIntervals) {
    const auto fit = sampling::FitZ(Sampled("X^2+Y^2", grid));
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->low, 0);
    // 35 is the next multiple of 5 above the corner value 32.
    EXPECT_EQ(fit->high, 35);
    EXPECT_EQ(sampling::LimitText(fit->low, *fit), "0");
    EXPECT_EQ(sampling::LimitText(fit->high, *fit), "35");
}

// With all values equal there is no spread to derive a width from. The expected interval reaches a
// tenth of the value to each side, so 5 gives 4.5 to 5.5, and zero gets -1 to 1.
TEST_F(ZFit, AConstantSurfaceGetsARoundIntervalAroundIt) {
    const struct {
        const char* name;
        const char* formula;
        double low, high;
        const char* lowText;
        const char* highText;
    } cases[] = {
        {.name = "Zero", .formula = "0", .low = -1, .high = 1, .lowText = "-1", .highText = "1"},
        {.name = "Five", .formula = "5", .low = 4.5, .high = 5.5, .lowText = "4.5", .highText = "5.5"},
        {.name = "NegativeTenth", .formula = "0-0.1", .low = -0.11, .high = -0.09, .lowText = "-0.11", .highText = "-0.09"},
        {.name = "Million", .formula = "1000000", .low = 900000, .high = 1100000, .lowText = "900000", .highText = "1100000"},
    };
    for (const auto& c : cases) {
        const auto fit = sampling::FitZ(Sampled(c.formula, grid));
        ASSERT_TRUE(fit) << c.name;
        EXPECT_LT(fit->low, fit->high) << c.name;
        // Mostly a relative tolerance, because a limit such as -0.11 has no exact double.
        EXPECT_NEAR(fit->low, c.low, 1e-12 * std::fabs(c.low) + 1e-15) << c.name;
        EXPECT_NEAR(fit->high, c.high, 1e-12 * std::fabs(c.high) + 1e-15) << c.name;
        // The text has to be clean where the double is not: no trailing digits on -0.11, no
        // exponent on 1100000.
        EXPECT_EQ(sampling::LimitText(fit->low, *fit), c.lowText) << c.name;
        EXPECT_EQ(sampling::LimitText(fit->high, *fit), c.highText) << c.name;
    }
}

TEST_F(ZFit, NothingToFitWhereNoPointHasItsOwnValue) {
    // Each formula fails or is limited at every x: the argument of LN is at most -1, X-X is always
    // 0, and EXP(40) is already about 2e17.
    const struct {
        const char* name;
        const char* formula;
    } cases[] = {
        {.name = "UnknownName", .formula = "SINUS(X)"},
        {.name = "UndefinedEverywhere", .formula = "LN(0-X^2-1)"},
        {.name = "LimitedEverywhere", .formula = "EXP(X^2+40)"},
        {.name = "DivisionByZeroEverywhere", .formula = "1/(X-X)"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(sampling::FitZ(Sampled(c.formula, grid))) << c.name;
    }
    EXPECT_NE(sampling::NoFitReason().find("z-Grenzen bleiben"), std::string::npos);
}

TEST_F(ZFit, LimitedValuesAreLeftOutLikeFailedOnes) {
    // EXP(X*40) passes 1e10 for X above about 0.58: those points say 1e10,
    // not what the function is, and would stretch the box a billion times.
    const auto fit = sampling::FitZ(Sampled("EXP(X*4)", grid));
    ASSERT_TRUE(fit);
    // The largest value is near e^16, about 8.9 million, so nothing is limited and 1e8 leaves room
    // for rounding up.
    EXPECT_LT(fit->high, 1e8);
    const auto limited = sampling::FitZ(Sampled("EXP(X*40)", grid));
    ASSERT_TRUE(limited);
    // One limited point taken as a value would push the upper limit to 1e10 or more.
    EXPECT_LT(limited->high, 1e10);
}

}  // namespace
