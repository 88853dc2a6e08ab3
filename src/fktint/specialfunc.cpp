// SPDX-License-Identifier: GPL-3.0-or-later
#include "specialfunc.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "Stored.h"
#include "fktint.h"
#include "remembered_calls.h"

namespace fktint {
namespace {

using sonderfunktionen::Stored;

// A failure: the caller's flag is raised, the value is 0.
long double ZeroWithFlag(bool& failed) {
    failed = true;
    return 0.0L;
}

// Constants that enter the long double steps are held in long double.
constexpr long double Pi = 3.141592653589793238462643383279502884L;

// Log-gamma: a six-term series, valid while x - 1 + 5.5 lies in (0, 25].
constexpr std::array<long double, 6> LanczosCoeff{
    76.18009173L, -86.50532033L, 24.01409822L, -1.231739516L, 0.00120858003L, -0.00000536382L,
};
constexpr long double SqrtTwoPi = 2.50662827465L;
constexpr double LanczosShift = 5.5;
constexpr double LanczosLimit = 25.0;

// Digamma. Its two bounds are doubles on purpose: the double nearest 0.00001
// lies just above 0.00001 and must still take the small-argument form.
constexpr long double EulerGamma = 0.5772156649015329L;
constexpr double SmallArgument = 0.00001;
constexpr double PoleTolerance = 0.00001;
constexpr double AsymptoticStart = 20.0;
// Bernoulli numbers B2k / 2k, k = 1 ... 8.
constexpr std::array<long double, 8> DigammaTail{
    1.0L / 12,  -1.0L / 120,      1.0L / 252, -1.0L / 240,
    1.0L / 132, -691.0L / 32760, 1.0L / 12,  -3617.0L / 8160,
};

// Bessel J0 and J1: rational forms below |x| = 8, asymptotic forms above.
// Every table runs from the lowest power up.
constexpr std::array<long double, 6> J0Num{
    57568490574.0L, -13362590354.0L, 651619640.7L, -11214424.18L, 77392.33017L, -184.9052456L,
};
constexpr std::array<long double, 6> J0Den{
    57568490411.0L, 1029532985.0L, 9494680.718L, 59272.64853L, 267.8532712L, 1.0L,
};
constexpr std::array<long double, 5> J0P{
    1.0L, -0.1098628627e-2L, 0.2734510407e-4L, -0.2073370639e-5L, 0.2093887211e-6L,
};
constexpr std::array<long double, 5> J0Q{
    -0.1562499995e-1L, 0.1430488765e-3L, -0.6911147651e-5L, 0.7621095161e-6L, -0.934945152e-7L,
};
constexpr std::array<long double, 6> J1Num{
    72362614232.0L, -7895059235.0L, 242396853.1L, -2972611.439L, 15704.4826L, -30.16036606L,
};
constexpr std::array<long double, 6> J1Den{
    144725228442.0L, 2300535178.0L, 18583304.74L, 99447.43394L, 376.9991397L, 1.0L,
};
constexpr std::array<long double, 5> J1P{
    1.0L, 0.183105e-2L, -0.3516396496e-4L, 0.2457520174e-5L, -0.240337019e-6L,
};
constexpr std::array<long double, 5> J1Q{
    0.04687499995L, -0.2002690873e-3L, 0.8449199096e-5L, -0.88228987e-6L, 0.105787412e-6L,
};
constexpr double BesselSplit = 8.0;
constexpr long double J0Phase = 0.785398164L;
constexpr long double J1Phase = 2.356194491L;
constexpr long double TwoOverPi = 0.636619772L;

template <std::size_t N>
long double Ascending(const std::array<long double, N>& coeff, long double y) {
    long double sum = coeff.back();
    for (auto k = N - 1; k-- > 0;) sum = sum * y + coeff[k];
    return sum;
}

struct AsymptoticTables {
    const std::array<long double, 5>& p;
    const std::array<long double, 5>& q;
    long double phase;
};

// sqrt(2 / (pi a)) (cos theta P - z sin theta Q) for a = |x| >= 8.
long double BesselAsymptotic(double x, const AsymptoticTables& tables) {
    const double a = std::fabs(x);
    const double z = Stored(8.0L / a);
    const double y = Stored(static_cast<long double>(z) * z);
    const double theta = Stored(static_cast<long double>(a) - tables.phase);
    const long double angle = theta;
    return Stored(std::sqrt(TwoOverPi / static_cast<long double>(a)) *
                  (std::cos(angle) * Ascending(tables.p, y) -
                   z * std::sin(angle) * Ascending(tables.q, y)));
}

}  // namespace

long double SpecialFunc(std::uint8_t selector, bool& failed, double x) {
    failed = false;
    CalcError = CalcStatus::Ok;
    switch (selector) {
        case SelLnGamma:
            return LnGamma(x, failed);
        case SelBesselJ0:
            return BesselJ0(x);
        case SelBesselJ1:
            return BesselJ1(x);
        case SelDigamma:
            return Digamma(x, failed);
        default:
            return 0.0L;
    }
}

namespace {

long double LnGammaComputed(double x, bool& failed) {
    double y = Stored(x - 1.0L);
    double s = Stored(y + static_cast<long double>(LanczosShift));
    // Written so that NaN fails as well.
    if (!(s > 0.0 && s <= LanczosLimit)) return ZeroWithFlag(failed);
    s = Stored((y + 0.5L) * std::log(static_cast<long double>(s)) - s);
    double ser = 1.0;
    for (const long double c : LanczosCoeff) {
        y = Stored(y + 1.0L);
        if (y == 0.0) return ZeroWithFlag(failed);
        ser = Stored(ser + c / static_cast<long double>(y));
    }
    // A negative sum means Gamma(x) < 0: no real logarithm.
    const long double scaled = SqrtTwoPi * static_cast<long double>(ser);
    if (scaled <= 0.0L) return ZeroWithFlag(failed);
    return Stored(s + std::log(scaled));
}

long double DigammaComputed(double x, bool& failed) {
    if (std::isnan(x)) return ZeroWithFlag(failed);
    if (x < 0.0) {
        // Only the fractional part is tested: just below a pole fails, just
        // above it the reflection gives a very large value. -inf has no
        // fractional part (NaN here) and fails too.
        const long double magnitude = std::fabs(static_cast<long double>(x));
        const long double fraction = magnitude - std::trunc(magnitude);
        if (!(fraction >= PoleTolerance)) return ZeroWithFlag(failed);
        const double mirrored = Stored(1.0L - x);
        const long double psi = DigammaComputed(mirrored, failed);
        return Stored(Pi / std::tan(Pi * (1.0L - x)) + psi);
    }
    if (x == 0.0) return ZeroWithFlag(failed);
    if (x == 1.0) return Stored(-EulerGamma);
    if (x <= SmallArgument) return Stored(-EulerGamma - 1.0L / x);

    // Recurrence up to 20 (at most 20 passes, since x > 0.00001 here), then
    // the asymptotic series.
    double sum = 0.0;
    double v = x;
    while (v < AsymptoticStart) {
        sum = Stored(sum - 1.0L / v);
        v = Stored(v + 1.0L);
    }
    const double w = Stored(1.0L / (static_cast<long double>(v) * v));
    long double tail = DigammaTail.back();
    for (auto k = DigammaTail.size() - 1; k-- > 0;) tail = DigammaTail[k] + w * tail;
    const double t = Stored(w * tail);
    return Stored((std::log(static_cast<long double>(v)) + sum) - 0.5L / v - t);
}

long double BesselJ0Computed(double x) {
    if (std::fabs(x) < BesselSplit) {
        const double y = Stored(static_cast<long double>(x) * x);
        return Stored(Ascending(J0Num, y) / Ascending(J0Den, y));
    }
    return BesselAsymptotic(x, {J0P, J0Q, J0Phase});
}

long double BesselJ1Computed(double x) {
    if (std::fabs(x) < BesselSplit) {
        const double y = Stored(static_cast<long double>(x) * x);
        return Stored(x * Ascending(J1Num, y) / Ascending(J1Den, y));
    }
    const long double value = BesselAsymptotic(x, {J1P, J1Q, J1Phase});
    return x < 0.0 ? -value : value;
}

// Compute(x) from the routine's last call, raising the flag it came with.
template <long double (*Compute)(double, bool&)>
long double Remembered(sonderfunktionen::TLastCall<detail::ValueAndFlag>& last, double x, bool& failed) {
    const detail::ValueAndFlag& r = last.Get(
        [](double v) {
            detail::ValueAndFlag o;
            o.value = Compute(v, o.failed);
            return o;
        },
        x);
    if (r.failed) failed = true;
    return r.value;
}

}  // namespace

long double LnGamma(double x, bool& failed) {
    return Remembered<LnGammaComputed>(detail::LastSpecialCalls.lnGamma, x, failed);
}

long double Digamma(double x, bool& failed) {
    return Remembered<DigammaComputed>(detail::LastSpecialCalls.digamma, x, failed);
}

long double BesselJ0(double x) { return detail::LastSpecialCalls.besselJ0.Get(BesselJ0Computed, x); }

long double BesselJ1(double x) { return detail::LastSpecialCalls.besselJ1.Get(BesselJ1Computed, x); }

}  // namespace fktint
