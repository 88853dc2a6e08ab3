// SPDX-License-Identifier: GPL-3.0-or-later
// Hard limits and floating-point faults: the nesting bound, long texts,
// the value and status of steps that leave the finite numbers, and
// arbitrary input.
#include <cmath>
#include <random>
#include <string>

#include "eval_case.h"
#include "reader.h"

namespace {

using fktint_test::EvalCase;
using enum fktint::CalcStatus;

constexpr int Max = fktint::detail::MaxNesting;

std::string Repeat(const std::string& s, int n) {
    std::string out;
    out.reserve(s.size() * static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

using Nesting = fktint_test::InterpreterTest;

TEST_F(Nesting, DeepestBracketsStillRead) {
    EXPECT_EQ(fktint::EvalFormula(Repeat("(", Max) + "X+1" + Repeat(")", Max), 2), 3);
    EXPECT_EQ(fktint::CalcError, fktint::CalcStatus::Ok);
    EXPECT_EQ(fktint::EvalFormula(Repeat("|", Max) + "0-X", 2), 2);
    EXPECT_EQ(fktint::CalcError, fktint::CalcStatus::Ok);
}

// One bracket more does not open: it reads like a character that cannot
// start an operand, and the reading goes on behind it.
TEST_F(Nesting, OneMoreBracketIsUnreadable) {
    EXPECT_EQ(fktint::EvalFormula(Repeat("(", Max + 1) + "X+1" + Repeat(")", Max + 1), 2), 1);
    EXPECT_EQ(fktint::CalcError, fktint::CalcStatus::Unreadable);
    EXPECT_EQ(fktint::EvalFormula(Repeat("[", Max) + "1+[2.5]", 0), 1);
    EXPECT_EQ(fktint::CalcError, fktint::CalcStatus::Unreadable);
}

// Came from the stack overflow of unbounded recursion.
TEST_F(Nesting, HugeNestingEndsWithStatus1) {
    for (const std::string& open : {std::string("("), std::string("["), std::string("|"), std::string("(1+"),
                                    std::string("-("), std::string("2*("), std::string("SIN("),
                                    std::string("S(")}) {
        SCOPED_TRACE(open);
        const double v = fktint::EvalFormula(Repeat(open, 200000) + "X", 1);
        EXPECT_TRUE(std::isfinite(v));
        EXPECT_EQ(fktint::CalcError, fktint::CalcStatus::Unreadable);
    }
}

// A stored text that calls itself ends at the same bound.
TEST_F(Nesting, SelfCallingUserFunctionEnds) {
    fktint::UserFunctionText[0] = "F1(X)+1";
    const double v = fktint::EvalFormula("F1(X)", 0);
    EXPECT_EQ(v, Max - 1);  // one +1 per nested evaluation that could still call
    EXPECT_EQ(fktint::CalcError, fktint::CalcStatus::Unreadable);
}

TEST_F(Nesting, UserFunctionEvaluatesStoredText) {
    fktint::UserFunctionText[2] = "X*X+P";
    fktint::ParamP = 1;
    EXPECT_EQ(fktint::EvalFormula("F3(X+1)*2", 2), 20);
    EXPECT_EQ(fktint::CalcError, fktint::CalcStatus::Ok);
}

using LongText = fktint_test::InterpreterTest;

// Came from a rewrite that kept only 255 characters behind the bracket.
TEST_F(LongText, MinusXPowerRewriteKeepsWholeText) {
    const std::string text = "(-X^2)+" + Repeat("1+", 300) + "1";
    EXPECT_EQ(fktint::EvalFormula(text, 3), 292);
    EXPECT_EQ(fktint::CalcError, fktint::CalcStatus::Ok);
    const std::string many = Repeat("(-X^2)+", 400) + "0";
    EXPECT_EQ(fktint::EvalFormula(many, 2), -1600);
}

TEST_F(LongText, LongSumAndLongNumber) {
    EXPECT_EQ(fktint::EvalFormula(Repeat("1+", 500000) + "1", 0), 500001);
    EXPECT_EQ(fktint::EvalFormula("0-" + Repeat("9", 400), 0), -1e10);  // too large for a double
    EXPECT_EQ(fktint::CalcError, fktint::CalcStatus::Domain);
    EXPECT_EQ(fktint::EvalFormula("0." + Repeat("0", 400) + "1", 0), 0);  // too small: 0
    EXPECT_EQ(fktint::CalcError, fktint::CalcStatus::Ok);
}

// Arbitrary bytes: every text gets a finite value and a known status.
TEST_F(LongText, RandomBytes) {
    std::mt19937_64 rng(4711);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 20; ++round) {
        std::string text(round == 0 ? 1000000 : 20000, ' ');
        for (char& c : text) c = static_cast<char>(byte(rng));
        const double v = fktint::EvalFormula(text, 1.5);
        EXPECT_TRUE(std::isfinite(v));
        EXPECT_LE(v, 1e10);
        EXPECT_LE(fktint::CalcError, fktint::CalcStatus::Limited);
    }
}

// Random texts over the formula alphabet read much further than random
// bytes do.
TEST_F(LongText, RandomFormulaCharacters) {
    const std::string alphabet = "0123456789.,()[]|+-*/%^\\~#&<>;XPQRKIH \xB7\xC9SINCOWL";
    std::mt19937_64 rng(815);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    for (int round = 0; round < 200; ++round) {
        std::string text(round < 2 ? 200000 : 300, ' ');
        for (char& c : text) c = alphabet[pick(rng)];
        const double v = fktint::EvalFormula(text, -2.25);
        EXPECT_TRUE(std::isfinite(v)) << text;
        EXPECT_LE(v, 1e10);
        EXPECT_LE(fktint::CalcError, fktint::CalcStatus::Limited);
    }
}

const std::string Big = std::string(300, '9');    // about 1e300
const std::string Tiny = "0." + std::string(320, '0') + "1";  // a subnormal

class FloatingPointFaults : public fktint_test::InterpreterParamTest<EvalCase> {};
TEST_P(FloatingPointFaults, ValueAndStatus) { fktint_test::ExpectCase(GetParam()); }

// An infinite step result gives 1e10 with its sign, an undefined one 0,
// both with status 2.
INSTANTIATE_TEST_SUITE_P(
    Table, FloatingPointFaults,
    testing::Values(
        EvalCase{.name = "SumOverflows", .text = "1" + std::string(308, '0') + "+1" + std::string(308, '0'), .x = 0, .expected = 1e10, .status = Domain},
        EvalCase{.name = "DifferenceOverflows", .text = "0-1" + std::string(308, '0') + "-1" + std::string(308, '0'), .x = 0, .expected = -1e10, .status = Domain},
        EvalCase{.name = "QuotientOverflows", .text = Big + "/" + Tiny, .x = 0, .expected = 1e10, .status = Domain},
        EvalCase{.name = "NegativeQuotientOverflows", .text = "0-" + Big + "/" + Tiny, .x = 0, .expected = -1e10, .status = Domain},
        EvalCase{.name = "MeanOverflows", .text = "1" + std::string(308, '0') + "&1" + std::string(308, '0'), .x = 0, .expected = 1e10, .status = Domain},
        EvalCase{.name = "GeometricMeanOverflows", .text = Big + "#" + Big, .x = 0, .expected = 1e10, .status = Domain},
        EvalCase{.name = "SquareOverflows", .text = Big + "^2", .x = 0, .expected = 1e10, .status = Domain},
        EvalCase{.name = "RemainderByRoundedZero", .text = "7%0.4", .x = 0, .expected = 1e10, .status = Domain},
        EvalCase{.name = "RemainderBeyond64Bits", .text = "100000000000000000000%7", .x = 0, .expected = 2, .status = Ok},
        EvalCase{.name = "RemainderBeyond64BitsNegative", .text = "(0-100000000000000000000)%7", .x = 0, .expected = -2, .status = Ok},
        EvalCase{.name = "RootOfTinyDegree", .text = "2\\" + Tiny, .x = 0, .expected = 0, .status = Domain},
        EvalCase{.name = "NumberTooLarge", .text = std::string(400, '9'), .x = 0, .expected = 1e10, .status = Domain},
        EvalCase{.name = "ProductOverflowsNegative", .text = "(0-" + Big + ")~" + Tiny, .x = 0, .expected = -1e10, .status = Domain}),
    fktint_test::CaseName);

}  // namespace
