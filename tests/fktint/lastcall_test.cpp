// SPDX-License-Identifier: GPL-3.0-or-later
// The special functions remember their last call: a repeated argument must
// give the very value and status that computing it gives.
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "eval_case.h"
#include "gammafunc.h"
#include "specialfunc.h"

namespace {

using fktint::CalcError;
using fktint_test::Inf;
using fktint_test::NaN;
// A status no routine writes: what is seen afterwards was written, or left.
constexpr fktint::CalcStatus Untouched{9};

bool SameBits(long double a, long double b) {
    return std::isnan(a) ? std::isnan(b) : a == b && std::signbit(a) == std::signbit(b);
}

struct Outcome {
    long double value;
    fktint::CalcStatus status;
    bool failed;
};

using Routine = std::function<Outcome(double)>;

// A routine that reports through CalcError.
Routine WithStatus(long double (*f)(double)) {
    return [f](double x) {
        CalcError = Untouched;
        const long double v = f(x);
        return Outcome{v, CalcError, false};
    };
}

// A routine behind the special-function entry, which reports through a flag.
Routine WithFlag(std::uint8_t selector) {
    return [selector](double x) {
        CalcError = Untouched;
        bool failed = true;
        const long double v = fktint::SpecialFunc(selector, failed, x);
        return Outcome{v, CalcError, failed};
    };
}

// The digamma routine called directly keeps a flag that is already set.
Routine DigammaKeepingTheFlag() {
    return [](double x) {
        bool failed = true;
        const long double v = fktint::Digamma(x, failed);
        return Outcome{v, fktint::CalcStatus::Ok, failed};
    };
}

struct Case {
    const char* name;
    Routine routine;
    double low, high;  // the random arguments
};

std::vector<double> Arguments(double low, double high) {
    // Edges, poles, failures and values that are no numbers.
    std::vector<double> xs{0.0, -0.0, 1.0, -1.0, -2.0, -2.5, 0.5, 1e-5, 1.00001e-5, 43.0, 43.5, 49.99, 50.0,
                           -1e9 - 0.5, 1e4, 1e4 + 1, NaN, Inf, -Inf};
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> in(low, high);
    for (int i = 0; i < 2000; ++i) xs.push_back(in(random));
    return xs;
}

using LastCallTest = fktint_test::InterpreterTest;

// Each argument is met after another one (computed), twice more (answered
// from the last call), and once more after yet another argument (computed
// afresh): value bits, status and flag must agree throughout.
TEST_F(LastCallTest, RepeatsGiveWhatTheRoutineComputes) {
    const Case cases[] = {
        {"GAMMA", WithStatus(fktint::GammaFunc), -60, 45},
        {"SI", WithStatus(fktint::SinIntegral), -1, 51},
        {"CI", WithStatus(fktint::CosIntegral), -1, 51},
        {"EI", WithStatus(fktint::ExpIntegral), -1, 41},
        {"EULERPHI", WithStatus(fktint::EulerPhi), -5, 10005},
        {"GAMMALN", WithFlag(fktint::SelLnGamma), -10, 30},
        {"DIGAMMA", WithFlag(fktint::SelDigamma), -30, 30},
        {"DIGAMMA keeping a set flag", DigammaKeepingTheFlag(), -30, 30},
        {"BESSJ0", WithFlag(fktint::SelBesselJ0), -30, 30},
        {"BESSJ1", WithFlag(fktint::SelBesselJ1), -30, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> xs = Arguments(c.low, c.high);
        for (std::size_t k = 0; k < xs.size(); ++k) {
            const double x = xs[k];
            c.routine(xs[(k + 1) % xs.size()]);
            const Outcome first = c.routine(x);
            const Outcome second = c.routine(x);
            const Outcome third = c.routine(x);
            c.routine(xs[(k + 5) % xs.size()]);
            const Outcome fresh = c.routine(x);
            for (const Outcome& o : {first, second, third}) {
                EXPECT_TRUE(SameBits(o.value, fresh.value) && o.status == fresh.status && o.failed == fresh.failed)
                    << "x " << x;
            }
        }
    }
}

// The failures still write their status on a repeat, and a success after a
// failure of the same routine leaves the status alone.
TEST_F(LastCallTest, FailuresWriteTheirStatusEveryTime) {
    struct Step {
        double x;
        fktint::CalcStatus status;
    };
    constexpr fktint::CalcStatus domain = fktint::CalcStatus::Domain;
    const Step steps[] = {{-1, domain}, {-1, domain}, {10, Untouched}, {10, Untouched}, {60, domain}, {10, Untouched}};
    for (const Step& s : steps) {
        CalcError = Untouched;
        fktint::SinIntegral(s.x);
        EXPECT_EQ(CalcError, s.status) << "x " << s.x;
    }
}

}  // namespace
