// SPDX-License-Identifier: GPL-3.0-or-later
// The special functions' last calls are remembered: a repeated argument must
// give the very value and status that computing it gives, also where two
// functions share one call, and a reset forgets them all.
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "eval_case.h"
#include "gammafunc.h"
#include "remembered_calls.h"
#include "specialfunc.h"

namespace {

using fktint::CalcError;
using fktint_test::Inf;
using fktint_test::NaN;
// A status no routine writes: what is seen afterwards was written, or left.
constexpr fktint::CalcStatus Untouched{9};

using fktint_test::SameBits;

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

// A function called through a formula, with Q (the modulus of SN, CN, DN).
Routine ThroughFormula(const char* text, double q) {
    return [text, q](double x) {
        fktint::ParamQ = q;
        const double v = fktint::EvalFormula(text, x);
        return Outcome{v, CalcError, false};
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
        {"AI", ThroughFormula("AI(X)", 0), -40, 30},
        {"BI", ThroughFormula("BI(X)", 0), -40, 30},
        {"SN", ThroughFormula("SN(X)", 0.5), -20, 20},
        {"CN, k = 1", ThroughFormula("CN(X)", 1), -20, 20},
        {"DN, k > 1", ThroughFormula("DN(X)", 2), -20, 20},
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

// AI and BI share one Airy call, SN, CN and DN one Jacobi call: a value
// answered from the partner's call is the one the function gives after a
// call with another argument, and a new Q is a new call.
TEST_F(LastCallTest, PartnersShareOneCall) {
    const struct {
        const char* first;
        double firstQ;
        const char* second;
        double secondQ;
    } pairs[] = {
        {"AI(X)", 0, "BI(X)", 0},      {"BI(X)", 0, "AI(X)", 0},      {"SN(X)", 0.5, "CN(X)", 0.5},
        {"CN(X)", 0.5, "DN(X)", 0.5},  {"DN(X)", 2, "SN(X)", 2},      {"SN(X)", 0.5, "SN(X)", 0.6},
        {"CN(X)", 0, "CN(X)", 1},
    };
    const std::vector<double> xs = Arguments(-30, 30);
    for (const auto& p : pairs) {
        SCOPED_TRACE(testing::Message() << p.first << " then " << p.second << " Q " << p.secondQ);
        const Routine first = ThroughFormula(p.first, p.firstQ);
        const Routine second = ThroughFormula(p.second, p.secondQ);
        for (std::size_t k = 0; k < xs.size(); k += 7) {
            const double x = xs[k];
            first(xs[(k + 1) % xs.size()]);
            const Outcome fresh = second(x);
            first(x);
            const Outcome shared = second(x);
            EXPECT_TRUE(SameBits(shared.value, fresh.value) && shared.status == fresh.status) << "x " << x;
        }
    }
}

// After ResetInterpreterState the next call computes, whatever came before.
TEST_F(LastCallTest, ResetForgetsEveryLastCall) {
    using fktint::detail::LastSpecialCalls;
    for (const bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "reset" : "no reset");
        fktint::EvalFormula("AI(X)+SN(X)+GAMMA(X)+GAMMALN(X)", 2.5);
        if (reset) fktint::ResetInterpreterState();
        int computed = 0;
        const auto count = [&computed]<typename T>(T result) {
            return [&computed, result](auto...) {
                ++computed;
                return result;
            };
        };
        LastSpecialCalls.airy.Get(count(fktint::detail::AiryPair{}), 2.5);
        LastSpecialCalls.jacobi.Get(count(fktint::detail::JacobiTriple{}), 2.5, 1.0);
        LastSpecialCalls.gamma.Get(count(0.0L), 2.5);
        LastSpecialCalls.lnGamma.Get(count(fktint::detail::ValueAndFlag{}), 2.5);
        EXPECT_EQ(computed, reset ? 4 : 0);
    }
}

}  // namespace
