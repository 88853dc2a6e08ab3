// SPDX-License-Identifier: GPL-3.0-or-later
// Log-gamma, digamma and the Bessel functions J0, J1 behind SpecialFunc.
#include <cmath>
#include <cstdint>

#include "eval_case.h"
#include "specialfunc.h"

namespace {

using fktint::CalcError;
using fktint_test::Inf;
using fktint_test::NaN;

// Sends table rows and single arguments of log-gamma, digamma, J0 and J1 through the one entry,
// SpecialFunc, and checks the value together with the failure flag and CalcError. Call sets the
// flag beforehand, and the table tests also put an error into CalcError, so a pass shows that the
// entry resets both. A refused argument must give 0 with the flag raised and CalcError at Ok. The
// symmetry test and the test at 8 call BesselJ0 and BesselJ1 directly, past the entry.
class SpecialFuncTest : public fktint_test::InterpreterTest {
protected:
    // Calls through the entry, as the function library does.
    double Call(std::uint8_t selector, double x) {
        failed_ = true;  // the entry must clear it
        return static_cast<double>(fktint::SpecialFunc(selector, failed_, x));
    }
    // Holds the outcome of the latest Call only, so a test has to read it before calling again.
    bool failed_ = false;
};

struct SpecialValueCase {
    const char* name;
    std::uint8_t selector;
    double x;
    double expected;
    // Absolute, not relative. 5e-8 is half a unit in the seventh decimal, the last one given for
    // most expected values; the digamma value near -1e6 is given to two decimals and so gets 5e-3.
    double tolerance;
};

TEST_F(SpecialFuncTest, Values) {
    // LnGamma(-3.5) stands here twice on purpose. The tight row pins what the sum gives and would
    // reject the true value, which is 4.3e-5 away against a tolerance of 5e-6; the loose row
    // bounds the error.
    const SpecialValueCase cases[] = {
        {"LnGamma(3)", fktint::SelLnGamma, 3.0, 0.6931472, 5e-8},
        {"LnGamma(10)", fktint::SelLnGamma, 10.0, 12.8018275, 5e-8},
        {"LnGamma(0.5)", fktint::SelLnGamma, 0.5, 0.5723649, 5e-8},
        {"LnGamma upper end 20.5", fktint::SelLnGamma, 20.5, 40.8315010, 5e-8},
        {"LnGamma(-1.5), Gamma positive", fktint::SelLnGamma, -1.5, 0.8600470, 5e-8},
        // The sum is used as it stands below 0, where it is less accurate:
        // the true ln(16 sqrt(pi) / 105) is -1.3090067 (python3's math.lgamma).
        {"LnGamma(-3.5), Gamma positive", fktint::SelLnGamma, -3.5, -1.30905, 5e-6},
        {"LnGamma(-3.5) near the true value", fktint::SelLnGamma, -3.5, -1.3090066849930417, 1e-4},
        {"Digamma(2)", fktint::SelDigamma, 2.0, 0.4227843, 5e-8},
        {"Digamma(0.5)", fktint::SelDigamma, 0.5, -1.9635100, 5e-8},
        {"Digamma small-argument form", fktint::SelDigamma, 0.00001, -100000.5772157, 5e-8},
        {"Digamma(20), asymptotic series alone", fktint::SelDigamma, 20.0, 2.9705240, 5e-8},
        {"Digamma(-0.5), reflection", fktint::SelDigamma, -0.5, 0.0364900, 5e-8},
        {"Digamma(-1.5), reflection", fktint::SelDigamma, -1.5, 0.7031566, 5e-8},
        {"Digamma just above a pole", fktint::SelDigamma, -2.999999, -999998.74, 5e-3},
        {"Digamma huge", fktint::SelDigamma, 1e300, 690.7755279, 1e-6},
        {"Digamma plus infinity", fktint::SelDigamma, Inf, Inf, 0.0},
        {"J0(1)", fktint::SelBesselJ0, 1.0, 0.7651977, 5e-8},
        {"J0(7.99), rational", fktint::SelBesselJ0, 7.99, 0.1739900, 5e-8},
        {"J0(8), asymptotic", fktint::SelBesselJ0, 8.0, 0.1716508, 5e-8},
        {"J0(10)", fktint::SelBesselJ0, 10.0, -0.2459358, 5e-8},
        {"J1(0)", fktint::SelBesselJ1, 0.0, 0.0, 0.0},
        {"J1(1)", fktint::SelBesselJ1, 1.0, 0.4400506, 5e-8},
        {"J1(10)", fktint::SelBesselJ1, 10.0, 0.0434727, 5e-8},
        {"J1(-10)", fktint::SelBesselJ1, -10.0, -0.0434727, 5e-8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalcError = fktint::CalcStatus::StepFunction;  // the entry clears it
        const double v = Call(c.selector, c.x);
        // Infinity needs ==, because EXPECT_NEAR would subtract infinity from infinity and get
        // NaN, which is within no tolerance.
        if (std::isinf(c.expected)) {
            EXPECT_EQ(v, c.expected);
        } else {
            EXPECT_NEAR(v, c.expected, c.tolerance);
        }
        EXPECT_FALSE(failed_);
        EXPECT_EQ(CalcError, fktint::CalcStatus::Ok);
    }
}

// The series is close to, but not exactly, 0 at 1 and 2.
TEST_F(SpecialFuncTest, LnGammaNearlyZeroAtOneAndTwo) {
    for (const double x : {1.0, 2.0}) {
        SCOPED_TRACE(x);
        const double v = Call(fktint::SelLnGamma, x);
        EXPECT_NEAR(v, 0.0, 1e-10);
        // An exact 0 fails here although it is the true value, so a special case for 1 or 2 would
        // show up.
        EXPECT_NE(v, 0.0);
    }
}

TEST_F(SpecialFuncTest, DigammaOfOneIsTheConstantExactly) {
    EXPECT_EQ(Call(fktint::SelDigamma, 1.0), -0.5772156649015329);
}

struct SpecialFailureCase {
    const char* name;
    std::uint8_t selector;
    double x;
};

TEST_F(SpecialFuncTest, Failures) {
    // Gamma is negative between -1 and 0, -3 and -2, and -5 and -4, so its logarithm is not real
    // there. The limits fit a shift of 4.5: -4.5 comes to 0 and 20.6 to 25.1, while 20.5 comes to
    // 25 and still passes in Values. Digamma is refused at -3.000001 but answered at -2.999999,
    // equally far from the pole.
    const SpecialFailureCase cases[] = {
        {"LnGamma(-0.5), Gamma negative", fktint::SelLnGamma, -0.5},
        {"LnGamma(-2.5), Gamma negative", fktint::SelLnGamma, -2.5},
        {"LnGamma(-4.4), Gamma negative", fktint::SelLnGamma, -4.4},
        {"LnGamma(0), pole", fktint::SelLnGamma, 0.0},
        {"LnGamma(-1), pole", fktint::SelLnGamma, -1.0},
        {"LnGamma(-4), pole", fktint::SelLnGamma, -4.0},
        {"LnGamma(-4.5), shift reaches 0", fktint::SelLnGamma, -4.5},
        {"LnGamma(20.6), beyond 25", fktint::SelLnGamma, 20.6},
        {"LnGamma(inf)", fktint::SelLnGamma, Inf},
        {"LnGamma(NaN)", fktint::SelLnGamma, NaN},
        {"Digamma(0)", fktint::SelDigamma, 0.0},
        {"Digamma(-3), pole", fktint::SelDigamma, -3.0},
        {"Digamma(-3.000001), fraction below tolerance", fktint::SelDigamma, -3.000001},
        {"Digamma huge negative, whole", fktint::SelDigamma, -1e300},
        // Had no fractional part to test and reached the reflection.
        {"Digamma(-inf)", fktint::SelDigamma, -Inf},
        {"Digamma(NaN)", fktint::SelDigamma, NaN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalcError = fktint::CalcStatus::Domain;
        // 0 is also a proper result, as for J1(0), so only the flag tells a failure from a value.
        EXPECT_EQ(Call(c.selector, c.x), 0.0);
        EXPECT_TRUE(failed_);
        // The entry cleared it; turning the flag into 4 is the caller's part.
        EXPECT_EQ(CalcError, fktint::CalcStatus::Ok);
    }
}

// J0(0) is the ratio of the two leading coefficients, not 1.
TEST_F(SpecialFuncTest, BesselJ0AtZeroIsTheApproximationsValue) {
    EXPECT_DOUBLE_EQ(Call(fktint::SelBesselJ0, 0.0), 57568490574.0 / 57568490411.0);
    // The numerator is larger by 163, which makes the ratio about 1 + 2.83e-9. The tolerance of
    // 1e-10 is narrow enough to reject a plain 1.
    EXPECT_NEAR(Call(fktint::SelBesselJ0, 0.0), 1.0000000028, 1e-10);
}

TEST_F(SpecialFuncTest, BesselSymmetry) {
    // The arguments lie on both sides of 8 and on 8 itself, so both forms must keep J0 even and J1
    // odd, without any tolerance.
    for (const double x : {0.3, 1.0, 7.99, 8.0, 12.5, 100.0}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(fktint::BesselJ0(-x), fktint::BesselJ0(x));
        EXPECT_EQ(fktint::BesselJ1(-x), -fktint::BesselJ1(x));
    }
}

// The two forms meet at 8 to the accuracy of the approximations; a mistyped
// coefficient shows up as a jump.
TEST_F(SpecialFuncTest, BesselFormsMeetAtEight) {
    // The largest double below 8, about 9e-16 away. The functions themselves hardly change over
    // that step, so a difference comes from the change of form.
    const double below = std::nextafter(8.0, 0.0);
    EXPECT_NEAR(fktint::BesselJ0(below), fktint::BesselJ0(8.0), 1e-7);
    EXPECT_NEAR(fktint::BesselJ1(below), fktint::BesselJ1(8.0), 1e-7);
}

TEST_F(SpecialFuncTest, UnknownSelectorGivesZero) {
    CalcError = fktint::CalcStatus::Domain;
    // An unknown selector is not reported as a failure: the result is 0 and the flag ends up
    // false.
    EXPECT_EQ(Call(7, 1.0), 0.0);
    EXPECT_FALSE(failed_);
    EXPECT_EQ(CalcError, fktint::CalcStatus::Ok);
}

}  // namespace
