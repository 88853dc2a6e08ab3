// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <cmath>
#include <utility>

#include "Stored.h"
#include "sonderfunktionen.h"

namespace sonderfunktionen {
namespace {

// Computes sn, cn and dn together by the arithmetic-geometric mean. A negative mc is first
// replaced by that of the reciprocal modulus; then two means are drawn together while each pair is
// stored. The sine and cosine of the scaled argument are carried back through the pairs, last one
// first, and the reciprocal change is undone at the end.
constexpr double MeanTolerance = 0.0003;  // relative, on the arithmetic-geometric mean
constexpr int MaxMeanSteps = 13;

}  // namespace

void JacobiElliptic(double u, double mc, double& sn, double& cn, double& dn) {
    // The mean cannot serve here: with one value at 0 the other only halves and the two never
    // agree.
    if (mc == 0.0) {  // k = 1: the hyperbolic limit
        cn = Stored(1.0L / std::cosh(static_cast<long double>(u)));
        dn = cn;
        sn = Stored(std::tanh(static_cast<long double>(u)));
        return;
    }

    // |k| > 1: compute for the reciprocal modulus at k u and transform back.
    const bool reciprocal = mc < 0.0;
    double d = 0.0;
    if (reciprocal) {
        // For mc = -3, k is 2: d becomes 4, mc 3/4, then d its root 2, and u is doubled.
        d = Stored(1.0L - mc);
        mc = Stored(-mc / static_cast<long double>(d));
        d = Stored(std::sqrt(static_cast<long double>(d)));
        u = Stored(static_cast<long double>(d) * u);
    }

    // Arithmetic-geometric mean, remembering each step for the way back. At
    // most 13 steps, whatever the arguments.
    std::array<double, MaxMeanSteps> as{};
    std::array<double, MaxMeanSteps> bs{};
    double a = 1.0;
    double c = 0.0;
    dn = 1.0;
    int steps = 0;
    for (int i = 0; i < MaxMeanSteps; ++i) {
        steps = i + 1;
        as[i] = a;
        // Before this root mc holds a square: the parameter itself on the first pass, later the
        // product of the previous pair.
        mc = Stored(std::sqrt(static_cast<long double>(mc)));
        bs[i] = mc;
        c = Stored((static_cast<long double>(a) + mc) / 2.0L);
        if (std::fabs(static_cast<long double>(a) - mc) <= MeanTolerance * static_cast<long double>(a)) break;
        mc = Stored(static_cast<long double>(a) * mc);
        a = c;
    }

    u = Stored(static_cast<long double>(c) * u);
    sn = Stored(std::sin(static_cast<long double>(u)));
    cn = Stored(std::cos(static_cast<long double>(u)));

    // For u = 0 the values 0, 1 and 1 are already the result, and the cotangent below would divide
    // by zero.
    if (sn != 0.0) {
        a = Stored(cn / static_cast<long double>(sn));
        c = Stored(static_cast<long double>(a) * c);
        for (int j = steps - 1; j >= 0; --j) {
            const double e = as[j];
            a = Stored(static_cast<long double>(c) * a);
            c = Stored(static_cast<long double>(dn) * c);
            dn = Stored((bs[j] + static_cast<long double>(a)) / (e + static_cast<long double>(a)));
            a = Stored(c / static_cast<long double>(e));
        }
        a = Stored(1.0L / std::sqrt(static_cast<long double>(c) * c + 1.0L));
        // The root gives only the size of sn; its sign comes from the sine taken before the way
        // back.
        sn = sn < 0.0 ? -a : a;
        cn = Stored(static_cast<long double>(c) * sn);
    }

    if (reciprocal) {
        std::swap(cn, dn);
        sn = Stored(sn / static_cast<long double>(d));
    }
}

}  // namespace sonderfunktionen
