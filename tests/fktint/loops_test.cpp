// SPDX-License-Identifier: GPL-3.0-or-later
// The stepping loops of "^" and "~" against their pass-by-pass definitions:
// same bits and same status wherever the passes end in reasonable time.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "eval_case.h"
#include "operators.h"
#include "powerloop.h"

namespace {

using fktint::detail::PowerLoopResult;
using fktint_test::Bits;
using enum fktint::CalcStatus;

// t := L, then t := t * L until n - 1 passes are done or a positive t
// exceeds 1e10.
PowerLoopResult LiteralPowerLoop(double l, std::int64_t n) {
    double t = l;
    std::int64_t i = 2;
    bool limited = false;
    do {
        t = t * l;
        if (t > 1e10) limited = true;
        ++i;
    } while (!(i > n || limited));
    return {t, limited};
}

// The product "~" with no bound on its passes; code is CalcError.
double LiteralProduct(double l, double r, fktint::CalcStatus& code) {
    double p = 1.0;
    do {
        if (r == 0) {
            code = Domain;
        } else {
            p = p * l / r;
        }
        if (p > 1e10) code = Domain;
        l -= 1;
        r -= 1;
    } while (r > 0 && code == Ok);
    return code != Ok ? 1e10 : p;
}

// The loop with work to spare, so that only its own shortcuts act.
PowerLoopResult Unbounded(double base, std::int64_t n) {
    std::int64_t rounds = std::numeric_limits<std::int64_t>::max();
    return fktint::detail::WholePowerLoop(base, n, rounds);
}

void ExpectSamePowerLoop(double base, std::int64_t n) {
    const PowerLoopResult want = LiteralPowerLoop(base, n);
    const PowerLoopResult got = Unbounded(base, n);
    ASSERT_EQ(got.limited, want.limited) << "base " << base << " n " << n;
    if (!want.limited) {
        ASSERT_EQ(Bits(got.value), Bits(want.value)) << "base " << std::hexfloat << base << " n " << std::dec << n
                                                     << ": " << got.value << " vs " << want.value;
    }
}

// Bases whose loop runs long: within a few 1e-7 of 1, above and below, and
// the largest and smallest doubles around 1.
std::vector<double> NearOneBases(std::mt19937_64& rng) {
    std::vector<double> bases;
    for (const double k : {1.0, 2.0, 3.0, 7.0, 100.0, 12345.0, 0x1p20, 0x1p24, 0x1p27}) {
        bases.push_back(1 + k * 0x1p-52);
        bases.push_back(1 - k * 0x1p-53);
    }
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (const double scale : {1e-10, 1e-9, 1e-8, 1e-7, 1e-6}) {
        for (int i = 0; i < 3; ++i) {
            bases.push_back(1 + scale * u(rng));
            bases.push_back(1 - scale * u(rng));
        }
    }
    const std::size_t count = bases.size();
    for (std::size_t i = 0; i < count; ++i) bases.push_back(-bases[i]);
    return bases;
}

using PowerLoop = fktint_test::InterpreterTest;

TEST_F(PowerLoop, OrdinaryBasesMatchPassByPass) {
    const std::vector<double> bases = {0.0,   -0.0,  1.0,     -1.0,    0.5,   -0.5,    2.0,      -2.0,
                                       1.5,   0.9,   -0.9,    0.999,   1.001, -1.001,  1e-5,     DBL_MIN,
                                       5e-324, 1e5,  -1e5,    1e-300,  -3.0,  10.0,    99999.9,  -100000.1,
                                       1.0001, 0.75, -0.9999, 1.00001, 0.501, -1.999, 1.0000001};
    const std::vector<std::int64_t> exponents = {5, 6, 7, 8, 21, 33, 34, 41, 100, 1001, 65536, 1000001};
    for (const double b : bases) {
        for (const std::int64_t n : exponents) ExpectSamePowerLoop(b, n);
    }
}

TEST_F(PowerLoop, NearOneBasesMatchPassByPass) {
    std::mt19937_64 rng(20240611);
    std::uniform_int_distribution<std::int64_t> moderate(5, 200000);
    for (const double b : NearOneBases(rng)) {
        for (int i = 0; i < 4; ++i) ExpectSamePowerLoop(b, moderate(rng));
        ExpectSamePowerLoop(b, 1900001);
    }
}

// Long runs where whole stretches of passes are taken at once.
TEST_F(PowerLoop, LongNearOneRunsMatchPassByPass) {
    for (const double b : {1 + 3 * 0x1p-52, 1 - 5 * 0x1p-53, 1 + 1e-9, -(1 + 2e-10), 1 + 4e-12})
        ExpectSamePowerLoop(b, 30000001);
}

// Where every pass must be multiplied, spent rounds end the loop and the rest
// is one step, close to the true power. Passes one by one drift from that by
// up to half an ulp each: with a fresh evaluation's rounds the values agree to
// 1e-12, and however early the rounds run out (none at all included) to that
// drift, or below the smallest normal number where passes one by one settle
// on a subnormal value. The limit is decided the same way.
TEST_F(PowerLoop, PastItsWorkStaysCloseToPassByPass) {
    std::mt19937_64 rng(7);
    std::vector<double> bases = NearOneBases(rng);
    for (const double b : {1 - 1e-9, 1.5, -1.5, 0.5, -0.99, 3.0, 1e5, -1e5, 0.0, -0.0}) bases.push_back(b);
    for (const double b : bases) {
        for (const std::int64_t n : {std::int64_t{5}, std::int64_t{77}, std::int64_t{3000001}, std::int64_t{6000000}}) {
            const PowerLoopResult want = LiteralPowerLoop(b, n);
            const std::int64_t fresh = fktint::detail::AllowancePerEvaluation.powerRounds;
            for (const std::int64_t given : {std::int64_t{0}, std::int64_t{1}, std::int64_t{2}, std::int64_t{9}, fresh}) {
                std::int64_t rounds = given;
                const PowerLoopResult got = fktint::detail::WholePowerLoop(b, n, rounds);
                EXPECT_GE(rounds, 0);
                EXPECT_EQ(got.limited, want.limited) << std::hexfloat << b << " " << std::dec << n << " " << given;
                if (!want.limited) {
                    const double drift = given == fresh ? 0 : static_cast<double>(n) * 0x1p-52;
                    EXPECT_NEAR(got.value, want.value, (drift + 1e-12) * std::fabs(want.value) + DBL_MIN)
                        << b << " " << n << " " << given;
                    EXPECT_EQ(std::signbit(got.value), std::signbit(want.value)) << b << " " << n << " " << given;
                }
            }
        }
    }
}

TEST_F(PowerLoop, HugeExponentsEndQuickly) {
    struct Case {
        double base;
        std::int64_t n;
        double value;
        bool limited;
    };
    const Case cases[] = {
        {1.0, 2000000000, 1.0, false},
        {0.5, 2000000000, 0.0, false},
        {-1.0, 2000000001, -1.0, false},
        {-0.5, 2000000001, -0.0, false},
        {-0.0, 2147483645, -0.0, false},
        {1.001, 2147483646, 1e10, true},
        {-1.001, 2147483645, 1e10, true},
        // Next to 1 every pass moves t by exactly one grid step.
        {1 + 0x1p-52, 2000000000, 1 + 2000000000 * 0x1p-52, false},
        {1 - 0x1p-53, 2000000000, 1 - 2000000000 * 0x1p-53, false},
        {-(1 + 0x1p-52), 2000000001, -(1 + 2000000001 * 0x1p-52), false},
    };
    for (const Case& c : cases) {
        const PowerLoopResult r = Unbounded(c.base, c.n);
        EXPECT_EQ(r.limited, c.limited) << c.base;
        if (!c.limited) {
            EXPECT_EQ(Bits(r.value), Bits(c.value)) << std::hexfloat << c.base << " " << r.value;
        }
    }
}

// Magnitudes that settle (at 0 or at a small subnormal) keep their value
// for every later pass; only the sign follows the parity.
TEST_F(PowerLoop, SettledMagnitudes) {
    for (const double b : {0.9, -0.9, 0.999, -0.999, 1e-300, -5e-324, 0.75}) {
        const PowerLoopResult evenHuge = Unbounded(b, 2147483646);
        const PowerLoopResult oddHuge = Unbounded(b, 2147483645);
        EXPECT_EQ(Bits(evenHuge.value), Bits(LiteralPowerLoop(b, 4000000).value)) << b;
        EXPECT_EQ(Bits(oddHuge.value), Bits(LiteralPowerLoop(b, 4000001).value)) << b;
    }
}

TEST_F(PowerLoop, FormulasWithHugeExponents) {
    const fktint_test::EvalCase cases[] = {
        {"One", "1^2000000000", 0, 1, Ok},
        {"Half", "0.5^2000000000", 0, 0, Ok},
        {"MinusOneOdd", "(0-1)^2000000001", 0, -1, Ok},
        {"RootOfTiny", "X\\0.0000000005", 1, 1, Ok},
        // Every pass would round: once the evaluation's rounds are spent the
        // rest is one step.
        {"NextToOneGrowsPastLimit", "(1+0.0000001)^2000000000", 0, 1e10, Limited},
        {"NextToOneShrinks", "(1-0.0000001)^2000000000", 0, std::exp(2e9 * std::log1p((1 - 1e-7) - 1)), Ok, 1e-95},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fktint_test::ExpectCase(c);
    }
}

using ProductLoop = fktint_test::InterpreterTest;

void ExpectSameProduct(double l, double r, fktint::CalcStatus entryCode) {
    fktint::CalcStatus code = entryCode;
    const double want = LiteralProduct(l, r, code);
    fktint::CalcError = entryCode;
    fktint::detail::WorkLeft.productPasses = std::numeric_limits<std::int64_t>::max();
    const double got = fktint::detail::Product(l, r);
    ASSERT_EQ(fktint::StatusCode(fktint::CalcError), fktint::StatusCode(code))
        << l << " ~ " << r << " entry " << fktint::StatusCode(entryCode);
    ASSERT_EQ(Bits(got), Bits(want)) << l << " ~ " << r << ": " << got << " vs " << want;
}

TEST_F(ProductLoop, SmallOperandsMatchPassByPass) {
    for (const fktint::CalcStatus entry : {Ok, Unreadable}) {
        for (double l = -7.5; l <= 12; l += 0.25) {
            for (double r = -3; r <= 40; r += 0.5) ExpectSameProduct(l, r, entry);
        }
    }
}

// Products that reach 0 and then run many passes: the sign of the zero
// follows the negative factors.
TEST_F(ProductLoop, ZeroTailsMatchPassByPass) {
    std::mt19937_64 rng(77);
    std::uniform_real_distribution<double> frac(0.0, 1.0);
    for (double l = 0; l <= 12; ++l) {
        for (const double r : {l + 1, l + 2, l + 3, l + 1000, l + 1001, l + 99999.5, l + 250000, l + 250001}) {
            ExpectSameProduct(l, r, Ok);
            ExpectSameProduct(l + 0.5, r, Ok);
            ExpectSameProduct(l + frac(rng), r + frac(rng), Ok);
        }
    }
    // Underflow to zero with a fractional, soon negative, left operand.
    for (const double r : {3000.0, 3001.0, 3000.5, 77777.25, 400000.0})
        for (const double l : {0.5, 1.25, -0.75, 2.9}) ExpectSameProduct(l, r, Ok);
}

TEST_F(ProductLoop, LargeOperands) {
    ExpectSameProduct(123456.5, 123456.5, Ok);       // L ~ L is 1
    ExpectSameProduct(1000001, 1000000, Ok);          // a million passes
    ExpectSameProduct(-999999.5, 999999.5, Ok);

    // Each pass after the first takes one of the evaluation's passes.
    fktint::CalcError = fktint::CalcStatus::Ok;
    fktint::detail::WorkLeft.productPasses = 10;
    EXPECT_EQ(fktint::detail::Product(12, 11), 12);  // eleven passes
    EXPECT_EQ(fktint::CalcError, fktint::CalcStatus::Ok);
    EXPECT_EQ(fktint::detail::WorkLeft.productPasses, 0);
    fktint::detail::WorkLeft.productPasses = 10;
    EXPECT_EQ(fktint::detail::Product(13, 12), 1e10);  // one pass too many
    EXPECT_EQ(fktint::CalcError, fktint::CalcStatus::Domain);

    // Passes that would never end: r no longer moves.
    fktint::detail::StartEvaluation();
    fktint::CalcError = fktint::CalcStatus::Ok;
    EXPECT_EQ(Bits(fktint::detail::Product(5, 1e20)), Bits(0.0));
    EXPECT_EQ(fktint::CalcError, fktint::CalcStatus::Ok);
    EXPECT_EQ(fktint::detail::Product(1e20, 1e20), 1.0);
    EXPECT_EQ(fktint::CalcError, fktint::CalcStatus::Ok);
    EXPECT_EQ(fktint::detail::Product(3e20, 1e20), 1e10);
    EXPECT_EQ(fktint::CalcError, fktint::CalcStatus::Domain);
    fktint::CalcError = fktint::CalcStatus::Ok;
    EXPECT_EQ(fktint::detail::Product(-1e20, 1e20), 1e10);  // alternates until the passes are spent
    EXPECT_EQ(fktint::CalcError, fktint::CalcStatus::Domain);
}

TEST_F(ProductLoop, ZeroTailBeyondExactRange) {
    using fktint::detail::ZeroProductTail;
    // r = 2^53 + 2 steps to 2^53 (the tie goes to the even neighbour), then
    // exactly: 1 + 1 + (2^53 - 1) passes, all with a negative factor.
    EXPECT_EQ(Bits(ZeroProductTail(0.0, -1.0, 0x1p53 + 2)), Bits(-0.0));
    // 2^53 passes, an even count; 2^53 - 1, an odd one.
    EXPECT_EQ(Bits(ZeroProductTail(-0.0, -1.0, 0x1p53)), Bits(-0.0));
    EXPECT_EQ(Bits(ZeroProductTail(-0.0, -1.0, 0x1p53 - 1)), Bits(0.0));
    // Huge positive factors never flip the sign.
    EXPECT_EQ(Bits(ZeroProductTail(-0.0, 1e300, 0x1p52 + 1)), Bits(-0.0));
    // r no longer moves: the passes never end, and the zero is +0.
    EXPECT_EQ(Bits(ZeroProductTail(-0.0, 5.0, 0x1p54)), Bits(0.0));
}

TEST_F(ProductLoop, FormulasWithHugeCounts) {
    const fktint_test::EvalCase cases[] = {
        {"ReachesZero", "5~100000000000000000000", 0, 0, Ok},
        {"SameOperands", "X~X", 1e20, 1, Ok},
        // The first pass is free, each further one takes one of the
        // evaluation's 20,000; a long power before a short product takes none.
        {"WithinTheWork", "(X+1)~X", 20001, 20002, Ok, 1e-6},
        {"TooManyPasses", "(X+1)~X", 20002, 1e10, Domain},
        {"SharedWithinTheWork", "(X+1)~X-(X+1)~X", 10001, 0, Ok},
        {"SharedPastTheWork", "(X+1)~X-(X+1)~X", 10002, 10003 - 1e10, Domain, 1e-3},
        // 5~8 is 0. The power takes 80,000 passes one by one, each off by at
        // most half an ulp, and the rest in one step: within 80,000 * 2^-53 of
        // the power itself.
        {"LongPowerThenShortProduct", "1.0000004^8000000+5~8", 0, std::pow(1.0000004, 8000000), Ok,
         80000 * 0x1p-53 * std::pow(1.0000004, 8000000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fktint_test::ExpectCase(c);
    }
}

}  // namespace
