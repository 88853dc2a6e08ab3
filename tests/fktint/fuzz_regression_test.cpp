// SPDX-License-Identifier: GPL-3.0-or-later
// Inputs that once crashed, hung or misbehaved, or that were written to
// probe a loop or a limit while fuzzing. Each row says where it came from.
// Every evaluation must end (the loops' work is drawn from an allowance,
// checked where a row once hung; the test's time limit catches the rest), stay
// free of sanitizer reports and give the status and value the language
// defines where it defines one.
#include <cmath>
#include <cstdint>
#include <string>

#include "eval_case.h"
#include "operators.h"

namespace {

using fktint_test::EvalCase;
using enum fktint::CalcStatus;

std::string Repeat(const std::string& piece, std::size_t bytes) {
    std::string text;
    text.reserve(bytes + piece.size());
    while (text.size() < bytes) text += piece;
    return text;
}

constexpr std::size_t OneMegabyte = 1 << 20;

using fktint::detail::AllowancePerEvaluation;
using fktint::detail::WorkLeft;

// Rows with a defined value and status.
class FuzzRegression : public fktint_test::InterpreterParamTest<EvalCase> {};

TEST_P(FuzzRegression, ValueAndStatus) { fktint_test::ExpectCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Inputs, FuzzRegression,
    testing::Values(
        // Loop bound of the whole-number power: a base a ten-millionth below
        // 1 keeps shrinking for all 2^31 passes without reaching a settled
        // value (2.5 s per evaluation, hours per drawing). The value is the
        // stepwise product, which stays within 1e-6 of the true power.
        EvalCase{.name = "PowerNearOneBelow", .text = "X^2147483646", .x = 0.9999999, .expected = 5.4445957818793344e-94, .status = Ok, .tolerance = 5.4445957818793344e-100},
        EvalCase{.name = "PowerNearOneBelowNegative", .text = "X^2147483645", .x = -0.9999999, .expected = -5.4445963263389663e-94, .status = Ok, .tolerance = 5.4445963263389663e-100},
        // Same loop just above 1: the limit is reached only after 2.3e8 passes.
        EvalCase{.name = "PowerNearOneAboveLimited", .text = "X^2147483646", .x = 1.0000001, .expected = 1e10, .status = Limited},
        EvalCase{.name = "PowerNearOneAboveNotLimited", .text = "X^2147483646", .x = 1.000000001, .expected = 8.5632845238116673, .status = Ok, .tolerance = 1e-5},
        // fuzz_eval, 30-minute run: a Bessel value 2.8e-9 above 1 raised to
        // 318031800 (over 2 s per evaluation under the sanitizers).
        EvalCase{.name = "FuzzedNearOnePower", .text = "--+(()+BES(X3-0)^-+(()+BES(X3-0)^318031800 ^+++", .x = 0, .expected = 2, .status = Unreadable, .tolerance = 1e-9},
        // A text of blanks only is left as one blank, which starts nothing.
        EvalCase{.name = "MegabyteOfBlanks", .text = Repeat(" ", OneMegabyte), .x = 1, .expected = 0, .status = Unreadable},
        // The window passes NUL from a field as a byte of the text.
        EvalCase{.name = "EmbeddedNul", .text = std::string("X+\0+1", 5), .x = 2, .expected = 2, .status = Unreadable},
        EvalCase{.name = "OnlyNul", .text = std::string(1, '\0'), .x = 2, .expected = 0, .status = Unreadable}),
    fktint_test::CaseName);

// Rows where the language leaves the value open: the evaluation must end,
// keep its status among the five codes and never return above the clamp.
struct OpenCase {
    const char* name;
    std::string text;
    double x;
};

class FuzzRegressionOpen : public fktint_test::InterpreterParamTest<OpenCase> {};

TEST_P(FuzzRegressionOpen, EndsWithAValidStatus) {
    const OpenCase& c = GetParam();
    const double v = fktint::EvalFormula(c.text, c.x);
    EXPECT_LE(fktint::CalcError, fktint::CalcStatus::Limited);
    EXPECT_FALSE(v > fktint::MaxMagnitude) << v;
}

std::ostream& operator<<(std::ostream& os, const OpenCase& c) { return os << c.name; }

std::string OpenCaseName(const testing::TestParamInfo<OpenCase>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(
    Inputs, FuzzRegressionOpen,
    testing::Values(
        // Loop bound of "~": operands so large that subtracting 1 changes nothing.
        OpenCase{"ProductOfHugeOperands", "X~X", 1e300},
        // TIME steps by 24; far out a step no longer changes the value.
        OpenCase{"TimeOfHugeArgument", "TIME(X)", 1e300},
        // Nesting as deep as a pasted megabyte: no stack overflow.
        OpenCase{"MegabyteOfOpenBrackets", Repeat("(", OneMegabyte), 1},
        OpenCase{"MegabyteOfFunctionCalls", Repeat("SIN(", OneMegabyte), 1},
        OpenCase{"MegabyteOfAbsoluteBars", Repeat("|", OneMegabyte), 1},
        OpenCase{"MegabyteOfFloorBrackets", Repeat("[", OneMegabyte), 1},
        // One malformed number a megabyte long.
        OpenCase{"MegabyteOfCommas", Repeat(",", OneMegabyte), 1},
        // Casts of huge, infinite and NaN values to integers (UB if unguarded).
        OpenCase{"RandomOfHugeCount", "MCARLO(X)", 1e300},
        OpenCase{"RandomOfNegativeHugeCount", "MCARLO(0-X)", 1e300},
        OpenCase{"RandomOfNaN", "MCARLO(X-X)", INFINITY},
        OpenCase{"RemainderOfNaN", "(X-X)%3", INFINITY},
        OpenCase{"RemainderOfInfinity", "X%3", INFINITY},
        OpenCase{"TotientOfNaN", "EULERPHI(X-X)", INFINITY},
        OpenCase{"TimeOfNaN", "TIME(X-X)", INFINITY},
        OpenCase{"TimeOfInfinity", "TIME(X)", -INFINITY},
        OpenCase{"StepsOfInfinity", "INT(X)+[X]+FRAC(X)+SGN(X)+HEAVISIDE(X)", -INFINITY},
        OpenCase{"TrianglesOfInfinity", "SZ(X)+SIN(X)+TANW(X)+COTW(X)", INFINITY},
        // A megabyte of each kind of text the window can be pasted.
        OpenCase{"MegabyteSum", Repeat("X+", OneMegabyte), 1},
        OpenCase{"MegabytePowers", Repeat("X^", OneMegabyte), 1},
        OpenCase{"MegabyteMinusXPower", Repeat("(-X^", OneMegabyte), 1},
        OpenCase{"MegabyteOfMinus", Repeat("-", OneMegabyte), 1},
        OpenCase{"MegabyteOfDigits", Repeat("9", OneMegabyte), 1},
        OpenCase{"MegabyteOfPoints", Repeat("9.", OneMegabyte), 1},
        OpenCase{"MegabyteOfUserFunctions", Repeat("F1(", OneMegabyte), 1},
        OpenCase{"MegabyteName", Repeat("AB", OneMegabyte) + "(X)", 1},
        OpenCase{"MegabyteOfProducts", Repeat("X~", OneMegabyte), 1e300}),
    OpenCaseName);

// A whole sampling of near-one powers, as the window would run for a typed
// formula: 1296 evaluations. Before the power loop was bounded this took
// hours and the test's time limit ended it.
TEST(FuzzRegressionSampling, NearOnePowersOverAWholeGrid) {
    fktint::ResetInterpreterState();
    for (int i = 1; i <= 36; ++i) {
        for (int j = 1; j <= 36; ++j) {
            const double x = 1 + (i - 18.5) * 1e-8;
            fktint::ParamP = j;
            const double v = fktint::EvalFormula("X^2147483645", x);
            // The power drew on the evaluation's allowance, which bounds its time.
            const std::int64_t spent = AllowancePerEvaluation.powerRounds - WorkLeft.powerRounds;
            EXPECT_GT(spent, 0) << x;
            EXPECT_LE(spent, AllowancePerEvaluation.powerRounds) << x;
            EXPECT_TRUE(std::isfinite(v));
            // The grid keeps clear of the limit's edge: x^n is e^10.7 at most
            // below it and e^32 at least above it.
            const bool over = 2147483645 * std::log(x) > std::log(fktint::MaxMagnitude);
            EXPECT_EQ(fktint::CalcError, over ? fktint::CalcStatus::Limited : fktint::CalcStatus::Ok) << x;
            EXPECT_EQ(v == fktint::MaxMagnitude, over) << x;
        }
    }
}

// fuzz_fields, 30-minute run: a surface whose every cell needed a long
// near-one power took over a second to draw. The loops' work is now drawn
// from one allowance per evaluation: past it a power finishes in one step,
// still close to the true value, and a long product fails.
TEST(FuzzRegressionSampling, LongLoopsInEveryCell) {
    fktint::ResetInterpreterState();
    for (int i = 0; i < 36; ++i) {
        for (int j = 0; j < 36; ++j) {
            const double x = i / 36.0 * 5;
            fktint::ParamP = j;
            const double twice = fktint::EvalFormula("(1-X/10000000)^8000000+(1-X/10000000)^8000000", x);
            // The first power spent every round, and the rest of both took one
            // step each; a base of 1 settles in one round per power.
            EXPECT_EQ(WorkLeft.powerRounds, x == 0 ? AllowancePerEvaluation.powerRounds - 2 : 0) << x;
            EXPECT_EQ(fktint::CalcError, fktint::CalcStatus::Ok);
            const long double base = 1 - x / 10000000;
            EXPECT_NEAR(twice, static_cast<double>(2 * std::exp(8000000 * std::log(base))), 1e-11) << x;
            EXPECT_EQ(fktint::EvalFormula("(X+999990)~999999", x), fktint::MaxMagnitude);
            EXPECT_EQ(WorkLeft.productPasses, 0) << x;  // failed once the passes ran out
            EXPECT_EQ(fktint::CalcError, fktint::CalcStatus::Domain);
        }
    }
}

}  // namespace
