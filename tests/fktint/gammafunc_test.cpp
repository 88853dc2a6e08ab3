// SPDX-License-Identifier: GPL-3.0-or-later
// Gamma function, Si, Ci, Ei, Euler's totient and Gcd.
#include <cmath>
#include <cstdint>
#include <string>

#include "eval_case.h"
#include "gammafunc.h"

namespace {

using fktint::CalcError;
using fktint_test::Inf;
using fktint_test::NaN;
using fktint_test::ValueCase;
using enum fktint::CalcStatus;

using GammaFuncTest = fktint_test::InterpreterTest;

// The approximation's own values: Gamma(0.5) is 1.7724540 (true 1.7724539),
// and whole arguments come out exactly because the polynomial is 1 at t = 0.
TEST_F(GammaFuncTest, ValuesOfThePolynomialApproximation) {
    const ValueCase cases[] = {
        {.name = "one", .x = 1.0, .expected = 1.0, .tolerance = 0.0},
        {.name = "two", .x = 2.0, .expected = 1.0, .tolerance = 0.0},
        {.name = "five", .x = 5.0, .expected = 24.0, .tolerance = 0.0},
        {.name = "ten", .x = 10.0, .expected = 362880.0, .tolerance = 0.0},
        {.name = "half", .x = 0.5, .expected = 1.7724540, .tolerance = 5e-8},
        {.name = "minus half", .x = -0.5, .expected = -3.5449080, .tolerance = 5e-8},
        {.name = "minus one and a half", .x = -1.5, .expected = 2.3632720, .tolerance = 5e-8},
        {.name = "largest argument", .x = 43.0, .expected = 1.405006e51, .tolerance = 5e44},
        {.name = "between one and two", .x = 1.5, .expected = 0.8862269, .tolerance = 3e-7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalcError = fktint::CalcStatus::Ok;
        EXPECT_NEAR(static_cast<double>(fktint::GammaFunc(c.x)), c.expected, c.tolerance);
        EXPECT_EQ(CalcError, fktint::CalcStatus::Ok);
    }
}

TEST_F(GammaFuncTest, Gamma05IsThePolynomialsValueNotTheTrueOne) {
    const double g = static_cast<double>(fktint::GammaFunc(0.5));
    EXPECT_GT(std::fabs(g - std::sqrt(std::acos(-1.0))), 5e-8);
}

// The reduction upward, run pass by pass with no shortcut: the definition
// the bounded version has to match.
double PlainGamma(double x) {
    double f = 1.0;
    while (x > 2.0) {
        x = static_cast<double>(x - 1.0L);
        f = static_cast<double>(f * static_cast<long double>(x));
    }
    while (x < 1.0) {
        f = static_cast<double>(f / static_cast<long double>(x));
        x = static_cast<double>(x + 1.0L);
    }
    const long double t = x - 1.0L;
    const long double b[] = {1.0L,          -0.577191652L, 0.988205891L,
                             -0.897056937L, 0.918206857L,  -0.756704078L,
                             0.482199394L,  -0.193527818L, 0.035868343L};
    long double p = b[8];
    for (int k = 7; k >= 0; --k) p = p * t + b[k];
    return static_cast<double>(f * p);
}

// Bit for bit, sign of zero included, across the region where the factor
// underflows (below about -170) and beyond.
TEST_F(GammaFuncTest, NegativeArgumentsMatchThePlainReduction) {
    const double fractions[] = {0.5, 0.25, 0.999, 0.001, 1e-9};
    for (int whole = 0; whole <= 400; ++whole) {
        for (const double fraction : fractions) {
            const double x = -whole - fraction;
            SCOPED_TRACE(std::to_string(x));
            const double expected = PlainGamma(x);
            const double got = static_cast<double>(fktint::GammaFunc(x));
            EXPECT_EQ(got, expected);
            EXPECT_EQ(std::signbit(got), std::signbit(expected));
        }
    }
    for (const double x : {-100000.25, -123456.5, -99999.75}) {
        SCOPED_TRACE(std::to_string(x));
        const double got = static_cast<double>(fktint::GammaFunc(x));
        EXPECT_EQ(got, 0.0);
        EXPECT_EQ(std::signbit(got), std::signbit(PlainGamma(x)));
    }
    EXPECT_EQ(CalcError, fktint::CalcStatus::Ok);
}

// Used to take 1 - x passes (a billion for -1e9). The true value is far below
// the smallest double, so the result is a zero with Gamma's sign and no code.
TEST_F(GammaFuncTest, HugeNegativeArgumentsGiveSignedZeroQuickly) {
    const struct {
        const char* name;
        double x;
        bool negative;
    } cases[] = {
        {"-1e9 - 0.5, in (-1e9 - 1, -1e9)", -1e9 - 0.5, true},
        {"-1e9 - 1.5, in (-1e9 - 2, -1e9 - 1)", -1e9 - 1.5, false},
        {"near 2^52", -4503599627370495.5, false},
        {"-1e15 - 0.25", -1e15 - 0.25, true},
        {"-200.5", -200.5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalcError = fktint::CalcStatus::Ok;
        const double got = static_cast<double>(fktint::GammaFunc(c.x));
        EXPECT_EQ(got, 0.0);
        EXPECT_EQ(std::signbit(got), c.negative);
        EXPECT_EQ(CalcError, fktint::CalcStatus::Ok);
    }
}

TEST_F(GammaFuncTest, IntegralsAtReferencePoints) {
    const struct {
        const char* name;
        long double (*fn)(double);
        double x;
        double expected;
        double tolerance;
        double truth;  // the mathematical value
        double off;    // how far the series may stand from it
    } cases[] = {
        // Each series stops after the first term below 1e-4, that term
        // included; the expected values are those partial sums, worked out
        // term by term with python3's math module (the truths are published
        // constants).
        // Four terms: 1 - 1/18 + 1/600 - 1/35280.
        {"Si(1)", fktint::SinIntegral, 1.0, 0.9460828, 5e-8, 0.9460830704, 1e-6},
        {"Si(10)", fktint::SinIntegral, 10.0, 1.6583476, 1e-4, 1.6583475942, 1e-4},
        // Ci(x) = 0.57722 + ln x + sum of (-1)^k x^2k / (2k (2k)!), to k = 4 at
        // 1 and k = 5 at 2; the short Euler constant lifts Ci by about 4.3e-6.
        {"Ci(1)", fktint::CosIntegral, 1.0, 0.3374083, 5e-8, 0.3374039229, 1e-5},
        {"Ci(2)", fktint::CosIntegral, 2.0, 0.4229845, 5e-8, 0.4229808288, 1e-5},
        // Ei(x) = 0.57722156649 + ln x + sum of x^k / (k k!), to k = 7 at 1
        // and k = 10 at 2; that constant is 5.9e-6 above Euler's.
        {"Ei(1)", fktint::ExpIntegral, 1.0, 1.8951203, 5e-8, 1.8951178164, 1e-5},
        {"Ei(2)", fktint::ExpIntegral, 2.0, 4.9542348, 5e-8, 4.9542343560, 1e-5},
        {"Ei(39.9)", fktint::ExpIntegral, 39.9, 5.479e15, 5e11, 5.479032048901902e15, 5e11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalcError = fktint::CalcStatus::Ok;
        const double v = static_cast<double>(c.fn(c.x));
        EXPECT_NEAR(v, c.expected, c.tolerance);
        EXPECT_NEAR(v, c.truth, c.off);
        EXPECT_EQ(CalcError, fktint::CalcStatus::Ok);
    }
}

// Where the series loses its digits to rounding (its terms grow to 1e10 and
// more before they fall), Si and Ci come from the asymptotic expansion.
// Reference values from python3-mpmath 1.3.0 (Debian), mpmath.si and
// mpmath.ci at 40 digits. The series gave SI(45) = 114.912, CI(40) = -1.7824
// and SI(49.95) = 22550.6; below 28 it stays within its own tolerance, and
// there Ci keeps the short Euler constant's 4.3e-6.
TEST_F(GammaFuncTest, SiAndCiFarOutAgreeWithAnOutsideReference) {
    const struct {
        const char* name;
        long double (*fn)(double);
        double x;
        double truth;
        double off;
    } cases[] = {
        {.name = "Si(27.9), series", .fn = fktint::SinIntegral, .x = 27.9, .truth = 1.6036059411675607, .off = 2e-5},
        {.name = "Si(28)", .fn = fktint::SinIntegral, .x = 28, .truth = 1.604745738290372, .off = 1e-11},
        {.name = "Si(30)", .fn = fktint::SinIntegral, .x = 30, .truth = 1.5667565400303511, .off = 1e-12},
        {.name = "Si(33)", .fn = fktint::SinIntegral, .x = 33, .truth = 1.5702846981686859, .off = 1e-13},
        {.name = "Si(35)", .fn = fktint::SinIntegral, .x = 35, .truth = 1.5969222045083056, .off = 1e-14},
        {.name = "Si(40)", .fn = fktint::SinIntegral, .x = 40, .truth = 1.5869851193547845, .off = 1e-15},
        {.name = "Si(45)", .fn = fktint::SinIntegral, .x = 45, .truth = 1.5587150008964128, .off = 1e-15},
        {.name = "Si(49.95)", .fn = fktint::SinIntegral, .x = 49.95, .truth = 1.5519036044394346, .off = 1e-15},
        {.name = "Si(49.999)", .fn = fktint::SinIntegral, .x = 49.999, .truth = 1.5516223296843992, .off = 1e-15},
        {.name = "Ci(27.9), series", .fn = fktint::CosIntegral, .x = 27.9, .truth = 0.014259372702494067, .off = 3e-5},
        {.name = "Ci(28)", .fn = fktint::CosIntegral, .x = 28, .truth = 0.010869534308760866, .off = 1e-11},
        {.name = "Ci(30)", .fn = fktint::CosIntegral, .x = 30, .truth = -0.033032417282071144, .off = 1e-12},
        {.name = "Ci(33)", .fn = fktint::CosIntegral, .x = 33, .truth = 0.030257434171747311, .off = 1e-13},
        {.name = "Ci(35)", .fn = fktint::CosIntegral, .x = 35, .truth = -0.011479856355303129, .off = 1e-14},
        {.name = "Ci(40)", .fn = fktint::CosIntegral, .x = 40, .truth = 0.019020007896208767, .off = 1e-15},
        {.name = "Ci(45)", .fn = fktint::CosIntegral, .x = 45, .truth = 0.018631743703556532, .off = 1e-15},
        {.name = "Ci(49.95)", .fn = fktint::CosIntegral, .x = 49.95, .truth = -0.0065868704568218765, .off = 1e-15},
        {.name = "Ci(49.999)", .fn = fktint::CosIntegral, .x = 49.999, .truth = -0.0056476832106820229, .off = 1e-15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalcError = fktint::CalcStatus::Ok;
        EXPECT_NEAR(static_cast<double>(c.fn(c.x)), c.truth, c.off);
        EXPECT_EQ(CalcError, fktint::CalcStatus::Ok);
    }
}

TEST_F(GammaFuncTest, CiCarriesTheShortEulerConstant) {
    // True Ci(1) = 0.33740392290...; the result sits about 4.3e-6 above it.
    EXPECT_NEAR(static_cast<double>(fktint::CosIntegral(1.0)) - 0.3374039229, 4.3e-6, 2e-7);
}

// Outside its domain each routine gives 0 with its own code: 4 for Gamma, 2
// for the integrals, 1 for the totient.
TEST_F(GammaFuncTest, OutOfDomainGivesZeroWithTheRoutinesCode) {
    const struct {
        const char* name;
        long double (*fn)(double);
        double x;
        fktint::CalcStatus code;
    } cases[] = {
        {"Gamma(0)", fktint::GammaFunc, 0.0, Limited},
        {"Gamma(-0)", fktint::GammaFunc, -0.0, Limited},
        {"Gamma(-3)", fktint::GammaFunc, -3.0, Limited},
        {"Gamma above 43", fktint::GammaFunc, 43.001, Limited},
        {"Gamma huge negative whole", fktint::GammaFunc, -1e300, Limited},
        {"Gamma(inf)", fktint::GammaFunc, Inf, Limited},
        {"Gamma(-inf)", fktint::GammaFunc, -Inf, Limited},
        {"Gamma(NaN)", fktint::GammaFunc, NaN, Limited},
        {"Si(0)", fktint::SinIntegral, 0.0, Domain},
        {"Si(-1)", fktint::SinIntegral, -1.0, Domain},
        {"Si(50)", fktint::SinIntegral, 50.0, Domain},
        {"Ci(0)", fktint::CosIntegral, 0.0, Domain},
        {"Ci(50)", fktint::CosIntegral, 50.0, Domain},
        {"Ci(-2)", fktint::CosIntegral, -2.0, Domain},
        {"Ei(0)", fktint::ExpIntegral, 0.0, Domain},
        {"Ei(40)", fktint::ExpIntegral, 40.0, Domain},
        {"Ei(-1)", fktint::ExpIntegral, -1.0, Domain},
        {"Si(inf)", fktint::SinIntegral, Inf, Domain},
        // NaN passed the range test and then never met the stopping test.
        {"Si(NaN)", fktint::SinIntegral, NaN, Domain},
        {"Ci(NaN)", fktint::CosIntegral, NaN, Domain},
        {"Ei(NaN)", fktint::ExpIntegral, NaN, Domain},
        {"EulerPhi, 0.5 rounds to 0", fktint::EulerPhi, 0.5, Unreadable},
        {"EulerPhi(10001)", fktint::EulerPhi, 10001.0, Unreadable},
        {"EulerPhi(-3)", fktint::EulerPhi, -3.0, Unreadable},
        {"EulerPhi(10000.51)", fktint::EulerPhi, 10000.51, Unreadable},
        {"EulerPhi huge", fktint::EulerPhi, 1e300, Unreadable},
        {"EulerPhi beyond int64", fktint::EulerPhi, -9.3e18, Unreadable},
        {"EulerPhi(inf)", fktint::EulerPhi, Inf, Unreadable},
        {"EulerPhi(NaN)", fktint::EulerPhi, NaN, Unreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalcError = fktint::CalcStatus::Ok;
        EXPECT_EQ(c.fn(c.x), 0.0L);
        EXPECT_EQ(fktint::StatusCode(CalcError), fktint::StatusCode(c.code));
    }
}

// Across the whole domain the series end and give a number without a code,
// including the region near 49 where rounding dominates the sum and the
// tiniest arguments where the first term underflows.
TEST_F(GammaFuncTest, SeriesEndWithFiniteValuesAcrossTheDomain) {
    const struct {
        const char* name;
        long double (*fn)(double);
        double limit;
    } routines[] = {
        {"Si", fktint::SinIntegral, 50.0},
        {"Ci", fktint::CosIntegral, 50.0},
        {"Ei", fktint::ExpIntegral, 40.0},
    };
    for (const auto& r : routines) {
        SCOPED_TRACE(r.name);
        for (double x = 0.0025; x < r.limit; x += 0.005) {
            ASSERT_TRUE(std::isfinite(static_cast<double>(r.fn(x)))) << x;
        }
        for (const double x : {std::nextafter(r.limit, 0.0), 5e-324, 1e-300}) {
            EXPECT_TRUE(std::isfinite(static_cast<double>(r.fn(x)))) << x;
        }
        EXPECT_EQ(CalcError, fktint::CalcStatus::Ok);
    }
}

TEST_F(GammaFuncTest, SuccessKeepsAnEarlierCode) {
    const struct {
        const char* name;
        long double (*fn)(double);
        double x;
    } cases[] = {
        {"Gamma", fktint::GammaFunc, 5.0},       {"Gamma underflowing", fktint::GammaFunc, -1e9 - 0.5},
        {"Si", fktint::SinIntegral, 1.0},        {"Ci", fktint::CosIntegral, 1.0},
        {"Ei", fktint::ExpIntegral, 1.0},        {"EulerPhi", fktint::EulerPhi, 10.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalcError = fktint::CalcStatus::Domain;
        c.fn(c.x);
        EXPECT_EQ(CalcError, fktint::CalcStatus::Domain);
    }
}

TEST_F(GammaFuncTest, EulerPhiOfRoundedArgument) {
    const ValueCase cases[] = {
        {.name = "1 counts itself", .x = 1.0, .expected = 1.0, .tolerance = 0.0},
        {.name = "2", .x = 2.0, .expected = 1.0, .tolerance = 0.0},
        {.name = "10", .x = 10.0, .expected = 4.0, .tolerance = 0.0},
        {.name = "36", .x = 36.0, .expected = 12.0, .tolerance = 0.0},
        {.name = "prime 9973", .x = 9973.0, .expected = 9972.0, .tolerance = 0.0},
        {.name = "10000", .x = 10000.0, .expected = 4000.0, .tolerance = 0.0},
        {.name = "1.5 rounds to 2", .x = 1.5, .expected = 1.0, .tolerance = 0.0},
        {.name = "2.5 rounds to 2", .x = 2.5, .expected = 1.0, .tolerance = 0.0},
        {.name = "3.5 rounds to 4", .x = 3.5, .expected = 2.0, .tolerance = 0.0},
        {.name = "10000.5 rounds to 10000", .x = 10000.5, .expected = 4000.0, .tolerance = 0.0},
        {.name = "0.6 rounds to 1", .x = 0.6, .expected = 1.0, .tolerance = 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalcError = fktint::CalcStatus::Ok;
        EXPECT_EQ(fktint::EulerPhi(c.x), c.expected);
        EXPECT_EQ(CalcError, fktint::CalcStatus::Ok);
    }
}

// The totient is computed from prime factors; it must equal the literal count
// of the i < n with Gcd(i, n) = 1 (at least one pass, so 1 for n = 1).
TEST_F(GammaFuncTest, EulerPhiMatchesGcdCountingUpTo10000) {
    for (std::int32_t n = 1; n <= 10000; ++n) {
        std::int32_t count = 0;
        std::int32_t i = 1;
        do {
            if (fktint::Gcd(i, n) == 1) ++count;
            ++i;
        } while (i < n);
        ASSERT_EQ(fktint::EulerPhi(n), count) << "n = " << n;
    }
}

TEST_F(GammaFuncTest, GcdByRemainders) {
    const struct {
        std::int32_t a, b, expected;
    } cases[] = {
        {12, 18, 6}, {18, 12, 6}, {1, 9973, 1}, {9973, 9973, 9973}, {17, 5, 1},
        {10000, 2500, 2500}, {2147483646, 1073741823, 1073741823},
        {7, 0, 7},  // a zero divisor does not trap
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + ", " + std::to_string(c.b));
        EXPECT_EQ(fktint::Gcd(c.a, c.b), c.expected);
    }
}

}  // namespace
