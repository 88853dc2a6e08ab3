// SPDX-License-Identifier: GPL-3.0-or-later
#include "gammafunc.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "Stored.h"
#include "fktint.h"
#include "remembered_calls.h"

namespace fktint {
namespace {

using sonderfunktionen::Stored;

// A failure: the status goes to CalcError, the value is 0.
long double ZeroWithStatus(CalcStatus code) {
    CalcError = code;
    return 0.0L;
}

// Constants that enter the long double steps are held in long double. The
// gamma coefficients sum to 1 in decimal; at this precision whole arguments
// therefore come out exact (Gamma(5) = 24).
//
// Gamma(1 + t) for 0 <= t <= 1 to about 3e-7, lowest power first.
constexpr std::array<long double, 9> GammaPoly{
    1.0L,          -0.577191652L, 0.988205891L,  -0.897056937L, 0.918206857L,
    -0.756704078L, 0.482199394L,  -0.193527818L, 0.035868343L,
};
constexpr double GammaMaxArg = 43.0;

// The cosine integral's Euler constant is the short one on purpose: the
// values it gives are the program's (about 4.3e-6 above the long constant).
constexpr long double CiEulerGamma = 0.57722L;
constexpr long double EiEulerGamma = 0.57722156649L;
constexpr long double SeriesTolerance = 0.0001L;
constexpr double SiCiLimit = 50.0;
// From here up the alternating series of Si and Ci loses its digits: its
// terms grow to about e^x / sqrt(2 pi x) (1e10 at 28) before they fall, and
// their rounding outweighs the tolerance. The asymptotic expansion is good to
// about 1e-11 there, and better the larger x.
constexpr double SiCiAsymptoticFrom = 28.0;
constexpr long double HalfPi = 1.570796326794896619231321691639751442L;
constexpr double EiLimit = 40.0;

constexpr double PhiMax = 10000.0;

// Once the reduction's factor has underflowed to zero, each remaining pass
// divides a zero and can only flip its sign (on a negative divisor). Counting
// those flips instead of running the passes gives the same signed zero. This
// bounds the cost for large negative arguments: below about -180 |Gamma(x)|
// is under the smallest double and the factor reaches zero within a few
// hundred passes, where the plain loop would take 1 - x passes (a billion
// for -1e9).
long double ZeroAfterRemainingPasses(double zero, double x) {
    // The divisors still to come are x, x + 1, ... while below 1. x is no
    // whole number and |x| < 2^52, so these steps are exact and ceil(-x) of
    // them are negative.
    const double negativeDivisors = x < 0.0 ? std::ceil(-x) : 0.0;
    const bool flips = std::fmod(negativeDivisors, 2.0) == 1.0;
    return flips ? -zero : zero;
}

long double GammaPolynomial(double t) {
    long double p = GammaPoly.back();
    for (auto k = GammaPoly.size() - 1; k-- > 0;) p = p * t + GammaPoly[k];
    return p;
}

// The shared scheme of Si, Ci and Ei: each term comes from the previous one
// through logarithms, so no factorial or power is ever formed. The terms fall
// factorially inside each routine's domain, so the loop always ends: at most
// about 70 passes for Si and Ci and 100 for Ei, at the top of their ranges.
struct SeriesStart {
    double sum;      // the closed-form first terms
    double logTerm;  // ln of the last term in sum
    int index;
};

template <typename NextLogTerm, typename AddsTerm>
double SumSeries(SeriesStart start, int advance, NextLogTerm nextLogTerm, AddsTerm addsTerm) {
    double sum = start.sum;
    double logTerm = start.logTerm;
    int i = start.index;
    for (;;) {
        logTerm = Stored(nextLogTerm(static_cast<long double>(logTerm), i));
        const double term = Stored(std::exp(static_cast<long double>(logTerm)));
        const double previous = sum;
        sum = Stored(addsTerm(i) ? static_cast<long double>(sum) + term
                                 : static_cast<long double>(sum) - term);
        i += advance;
        if (std::fabs(static_cast<long double>(sum) - previous) < SeriesTolerance) return sum;
    }
}

long double Ln(long double v) { return std::log(v); }

// ln of the term counter, which stays below 150. The table holds the very
// values std::log gives, so the sums are the same as without it.
long double LnIndex(int i) {
    static const auto table = [] {
        std::array<long double, 512> t{};
        for (std::size_t k = 1; k < t.size(); ++k) t[k] = Ln(static_cast<long double>(k));
        return t;
    }();
    return i > 0 && static_cast<std::size_t>(i) < table.size() ? table[static_cast<std::size_t>(i)]
                                                               : Ln(i);
}

// Si and Ci step from one term to the next by the factor x^2 i / ((i + 1) (i + 2)^2).
long double NextSquareLogTerm(long double logTerm, int i, long double lnX) {
    return logTerm + 2 * lnX + LnIndex(i) - LnIndex(i + 1) - 2 * LnIndex(i + 2);
}

std::int32_t Totient(std::int32_t n) {
    std::int32_t phi = n;
    for (std::int32_t p = 2; p * p <= n; ++p) {
        if (n % p != 0) continue;
        while (n % p == 0) n /= p;
        phi -= phi / p;
    }
    if (n > 1) phi -= phi / n;
    return phi;
}

// The reduction to 1 <= x <= 2 and the polynomial there; x is inside the
// domain.
long double GammaReduced(double x) {
    double f = 1.0;
    while (x > 2.0) {
        x = Stored(x - 1.0L);
        f = Stored(f * static_cast<long double>(x));
    }
    while (x < 1.0) {
        f = Stored(f / static_cast<long double>(x));
        x = Stored(x + 1.0L);
        if (f == 0.0) return ZeroAfterRemainingPasses(f, x);
    }
    const double t = Stored(x - 1.0L);
    return Stored(f * GammaPolynomial(t));
}

long double SinSeries(double x) {
    const long double lnX = Ln(x);
    const SeriesStart start{x, Stored(lnX), 1};
    return SumSeries(
        start, 2, [lnX](long double l, int i) { return NextSquareLogTerm(l, i, lnX); },
        [](int i) { return ((i - 1) / 2) % 2 == 1; });
}

long double CosSeries(double x) {
    const long double xl = x;
    const long double lnX = Ln(xl);
    const SeriesStart start{Stored((lnX + CiEulerGamma) - xl * xl / 4), Stored(2 * Ln(xl / 2)), 2};
    return SumSeries(
        start, 2, [lnX](long double l, int i) { return NextSquareLogTerm(l, i, lnX); },
        [](int i) { return (i / 2) % 2 == 1; });
}

// The auxiliary functions of Si and Ci for large x,
//   f(x) ~ (1/x)   sum of (-1)^k (2k)!   / x^2k,
//   g(x) ~ (1/x^2) sum of (-1)^k (2k+1)! / x^2k,
// summed while the terms still shrink (to k near x / 2) and matter.
struct Auxiliary {
    long double f;
    long double g;
};

Auxiliary AuxiliaryFunctions(double x) {
    const long double xl = x;
    const long double x2 = xl * xl;
    long double f = 0;
    long double g = 0;
    long double termF = 1;  // (2k)! / x^2k
    long double termG = 1;  // (2k+1)! / x^2k
    for (int k = 0;; ++k) {
        const long double sign = k % 2 == 0 ? 1 : -1;
        f += sign * termF;
        g += sign * termG;
        const long double n = 2 * k;
        const long double nextF = termF * (n + 1) * (n + 2) / x2;
        const long double nextG = termG * (n + 2) * (n + 3) / x2;
        if (nextG >= termG || nextG < 1e-21L) break;
        termF = nextF;
        termG = nextG;
    }
    return {f / xl, g / x2};
}

// Si(x) = pi/2 - f(x) cos x - g(x) sin x.
long double SinAsymptotic(double x) {
    const Auxiliary a = AuxiliaryFunctions(x);
    const long double xl = x;
    return Stored(HalfPi - a.f * std::cos(xl) - a.g * std::sin(xl));
}

// Ci(x) = f(x) sin x - g(x) cos x: the true value, without the short Euler
// constant that only the series carries.
long double CosAsymptotic(double x) {
    const Auxiliary a = AuxiliaryFunctions(x);
    const long double xl = x;
    return Stored(a.f * std::sin(xl) - a.g * std::cos(xl));
}

long double SinIntegralValue(double x) { return x < SiCiAsymptoticFrom ? SinSeries(x) : SinAsymptotic(x); }

long double CosIntegralValue(double x) { return x < SiCiAsymptoticFrom ? CosSeries(x) : CosAsymptotic(x); }

long double ExpSeries(double x) {
    const long double xl = x;
    const long double lnX = Ln(xl);
    const SeriesStart start{Stored(((lnX + xl) + EiEulerGamma) + xl * xl / 4),
                            Stored(2 * Ln(xl / 2)), 2};
    return SumSeries(
        start, 1,
        [lnX](long double l, int i) { return l + lnX + LnIndex(i) - 2 * LnIndex(i + 1); },
        [](int) { return true; });
}

}  // namespace

long double GammaFunc(double x) {
    // Written so that NaN counts as outside the domain.
    if ((x <= 0.0 && x == std::trunc(x)) || !(x <= GammaMaxArg)) return ZeroWithStatus(CalcStatus::Limited);
    return detail::LastSpecialCalls.gamma.Get(GammaReduced, x);
}

long double SinIntegral(double x) {
    if (!(x > 0.0 && x < SiCiLimit)) return ZeroWithStatus(CalcStatus::Domain);
    return detail::LastSpecialCalls.sinIntegral.Get(SinIntegralValue, x);
}

long double CosIntegral(double x) {
    if (!(x > 0.0 && x < SiCiLimit)) return ZeroWithStatus(CalcStatus::Domain);
    return detail::LastSpecialCalls.cosIntegral.Get(CosIntegralValue, x);
}

long double ExpIntegral(double x) {
    if (!(x > 0.0 && x < EiLimit)) return ZeroWithStatus(CalcStatus::Domain);
    return detail::LastSpecialCalls.expIntegral.Get(ExpSeries, x);
}

long double EulerPhi(double x) {
    // Halves go to the even neighbour under the default rounding mode.
    const double n = std::nearbyint(x);
    if (!(n >= 1.0 && n <= PhiMax)) return ZeroWithStatus(CalcStatus::Unreadable);
    // Counting the i < n with Gcd(i, n) = 1 gives the same number (and 1 for
    // n = 1); the prime factors give it without ten thousand divisions.
    return detail::LastSpecialCalls.totient.Get([](double v) { return Totient(static_cast<std::int32_t>(v)); }, n);
}

std::int32_t Gcd(std::int32_t a, std::int32_t b) {
    if (b == 0) return a;  // not reached from EulerPhi; avoids a division by zero
    while (a % b != 0) {
        const std::int32_t r = a % b;
        a = b;
        b = r;
    }
    return b;
}

}  // namespace fktint
