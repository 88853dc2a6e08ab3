// SPDX-License-Identifier: GPL-3.0-or-later
// The logarithm and exponential of the power step, in extended precision.
// The step e^(e ln|l|) is formed in long double and rounded once, which is
// what makes 9\2 exactly 3 and 2^-3 exactly 0.125. On x86 long double has a
// 64-bit mantissa and the C library computes its log and exp to that; where
// long double is a 113-bit quad whose library routines compute in double
// (WebAssembly), the rounding error of double would show in the result, so
// the step uses the series below, carried out in quad arithmetic.
#pragma once

#include <cfloat>
#include <cmath>

namespace fktint::detail {

// ln v for a finite v > 0: v = 2^k m with m in [1/sqrt 2, sqrt 2), and
// ln m = 2 artanh s, s = (m - 1)/(m + 1), |s| <= 0.172.
inline long double SeriesLog(long double v) {
    constexpr long double Ln2 = 0.693147180559945309417232121458176568075500134L;
    constexpr long double Sqrt1_2 = 0.707106781186547524400844362104849039284835938L;
    int k = 0;
    long double m = std::frexp(v, &k);
    if (m < Sqrt1_2) {
        m *= 2;
        --k;
    }
    const long double s = (m - 1) / (m + 1);
    const long double s2 = s * s;
    // s2 <= 0.0295: 24 odd terms reach below the quad's last bit.
    long double sum = 0;
    for (int n = 47; n >= 1; n -= 2) sum = sum * s2 + 1.0L / n;
    return 2 * s * sum + static_cast<long double>(k) * Ln2;
}

// e^p: p = k ln 2 + r with |r| <= ln 2 / 2, e^r by its Taylor series.
inline long double SeriesExp(long double p) {
    constexpr long double Ln2 = 0.693147180559945309417232121458176568075500134L;
    if (std::isnan(p)) return p;
    if (p > 20000) return HUGE_VALL;
    if (p < -20000) return 0;
    const long double k = std::nearbyint(p / Ln2);
    const long double r = p - k * Ln2;
    // |r| <= 0.347: 30 terms reach below the quad's last bit.
    long double sum = 1;
    for (int n = 30; n >= 1; --n) sum = 1 + sum * r / n;
    return std::ldexp(sum, static_cast<int>(k));
}

#if LDBL_MANT_DIG > 64
inline long double ExtendedLog(long double v) { return SeriesLog(v); }
inline long double ExtendedExp(long double p) { return SeriesExp(p); }
#else
inline long double ExtendedLog(long double v) { return std::log(v); }
inline long double ExtendedExp(long double p) { return std::exp(p); }
#endif

}  // namespace fktint::detail
