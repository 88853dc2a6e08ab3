// SPDX-License-Identifier: GPL-3.0-or-later
#include "powerloop.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "extended_math.h"
#include "fktint.h"

namespace fktint::detail {
namespace {

__extension__ using Int128 = __int128;

constexpr std::int64_t Two51 = std::int64_t{1} << 51;
constexpr std::int64_t Two52 = std::int64_t{1} << 52;
constexpr std::int64_t Two53 = std::int64_t{1} << 53;

// A normal positive double as M * 2^q with M in [2^52, 2^53).
struct Scaled {
    std::int64_t M;
    int q;
};

Scaled Split(double m) {
    int e = 0;
    const double f = std::frexp(m, &e);
    return {static_cast<std::int64_t>(std::ldexp(f, 53)), e - 53};
}

// Bases near 1 change the magnitude by nearly the same number of grid steps
// in every pass: M -> M + c for a base in (1, 2), M -> M - c for a base in
// (0.5, 1). While the exact product stays strictly inside the rounding
// interval of c and inside the binade, every pass adds the same c, so a run
// of such passes can be taken at once.
class NearOneJumps {
public:
    explicit NearOneJumps(double a) {
        if (a > 1.0 && a < 2.0) {
            grow_ = true;
            d_ = static_cast<std::int64_t>(std::ldexp(a, 52)) - Two52;  // a = 1 + d / 2^52
        } else if (a > 0.5 && a < 1.0) {
            d_ = Two53 - static_cast<std::int64_t>(std::ldexp(a, 53));  // a = 1 - d / 2^53
        }
    }

    bool Usable() const { return d_ > 0; }

    // The magnitude after j more passes with the step of prev -> next.
    static double After(double prev, double next, std::int64_t j) {
        if (j == 0) return next;
        const Scaled p = Split(prev);
        const Scaled n = Split(next);
        return std::ldexp(static_cast<double>(n.M + j * (n.M - p.M)), n.q);
    }

    // prev -> next was one pass within one binade. Returns how many further
    // passes keep the same step c from next on, at most maxPasses.
    std::int64_t Passes(double prev, double next, std::int64_t maxPasses) const {
        const Scaled p = Split(prev);
        const Scaled n = Split(next);
        if (p.q != n.q) return 0;
        return grow_ ? Growing(n, n.M - p.M, maxPasses) : Shrinking(n, p.M - n.M, maxPasses);
    }

private:
    // M_j = M1 + (j - 1) c needs M_j d < (2c + 1) 2^51 (below the rounding
    // boundary), M_j + c <= 2^53 - 1 (same binade) and M_j + c <= T (no
    // magnitude above 1e10, so the limit test cannot fire).
    std::int64_t Growing(Scaled n, std::int64_t c, std::int64_t maxPasses) const {
        if (c <= 0) return 0;
        const Int128 x = Int128{2 * c + 1} * Two51 - Int128{n.M} * d_;
        if (x <= 0) return 0;
        std::int64_t j = static_cast<std::int64_t>((x - 1) / (Int128{c} * d_)) + 1;
        j = std::min(j, (Two53 - 1 - n.M) / c);
        const double t = std::floor(std::ldexp(fktint::MaxMagnitude, -n.q));
        const std::int64_t limit = t >= static_cast<double>(Two53) ? Two53 : static_cast<std::int64_t>(t);
        j = std::min(j, limit >= n.M ? (limit - n.M) / c : 0);
        return std::min(j, maxPasses);
    }

    // M_j = M1 - (j - 1) c needs M_j d > (2c - 1) 2^52 (above the rounding
    // boundary) and M_j - c >= 2^52 + 1 (same binade).
    std::int64_t Shrinking(Scaled n, std::int64_t c, std::int64_t maxPasses) const {
        if (c <= 0) return 0;
        const Int128 x = Int128{n.M} * d_ - Int128{2 * c - 1} * Two52;
        if (x <= 0) return 0;
        std::int64_t j = static_cast<std::int64_t>((x - 1) / (Int128{c} * d_)) + 1;
        j = std::min(j, n.M - Two52 - 1 >= 0 ? (n.M - Two52 - 1) / c : 0);
        return std::min(j, maxPasses);
    }

    bool grow_ = false;
    std::int64_t d_ = 0;
};

// Once the rounds are spent the remaining n - k passes are one step in extended
// precision. The magnitude moves one way only, so the limit test needs only
// the last pass that it applies to.
PowerLoopResult RestInOneStep(bool negative, double a, double m, std::int64_t k, std::int64_t n) {
    const long double rest = static_cast<long double>(n - k);
    const long double last = m * ExtendedExp(rest * ExtendedLog(static_cast<long double>(a)));
    if (a > 1.0) {
        // A negative base is tested on even passes only: n itself, or n - 1.
        const long double tested = !negative || n % 2 == 0 ? last : last / a;
        if (tested > MaxMagnitude) return {MaxMagnitude, true};
    }
    const auto v = static_cast<double>(last);
    return {negative && n % 2 != 0 ? -v : v, false};
}

}  // namespace

// The sign of t only alternates (negative base) and rounding is symmetric,
// so the loop runs on the magnitude. A positive t is t_k for a positive base
// or an even k. The magnitude moves one way only (up for a base above 1,
// down below 1), so a block of passes can be checked at its end: if its last
// magnitude is not above 1e10, none was; if it equals the first, all did.
PowerLoopResult WholePowerLoop(double base, std::int64_t n, std::int64_t& rounds) {
    const bool negative = std::signbit(base);
    const double a = std::fabs(base);
    const NearOneJumps jumps(a);
    double m = a;
    std::int64_t k = 1;
    std::int64_t nextJump = 64;
    while (k < n) {
        if (rounds <= 0) return RestInOneStep(negative, a, m, k, n);
        --rounds;
        if (n - k >= 8) {
            const double x1 = m * a, x2 = x1 * a, x3 = x2 * a, x4 = x3 * a;
            const double x5 = x4 * a, x6 = x5 * a, x7 = x6 * a, x8 = x7 * a;
            if (x8 == m) break;  // settled: no later pass changes the magnitude
            if (!(x8 > MaxMagnitude)) {
                m = x8;
                k += 8;
                if (jumps.Usable() && k >= nextJump && x7 >= DBL_MIN) {
                    const std::int64_t j = jumps.Passes(x7, x8, n - k);
                    m = jumps.After(x7, x8, j);
                    k += j;
                    nextJump = k + (j >= 64 ? 8 : 64);
                }
                continue;
            }
        }
        const double next = m * a;
        ++k;
        if (next > MaxMagnitude && (!negative || k % 2 == 0)) return {MaxMagnitude, true};
        if (next == m) break;
        m = next;
    }
    return {negative && n % 2 != 0 ? -m : m, false};
}

}  // namespace fktint::detail
