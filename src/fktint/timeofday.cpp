// SPDX-License-Identifier: GPL-3.0-or-later
#include "timeofday.h"

#include <cmath>

namespace fktint::detail {
namespace {

// Below 2^56 the grid spacing is at most 8 and divides 24: every step is
// exact, so the stepping ends where the exact remainder says.
constexpr double ExactBelow = 0x1p56;
// Above 2^58 the spacing is 64 or more and w - 24 rounds back to w.
constexpr double Stuck = 0x1p58;

}  // namespace

// In [2^57, 2^58) the spacing is 32 and w - 24 rounds to w - 32, also from
// 2^57 itself (the tie below it goes to the even 2^57 - 32). In [2^56, 2^57)
// the spacing is 16 and w - 24 is a tie: an even multiple of 16 goes to
// w - 32, an odd one to w - 16 and is even from then on. So every start
// walks down the even multiples to 2^56 and leaves at 2^56 - 24, except
// 2^56 + 16, whose w - 24 is already below 2^56 and exact.
double EnterExactRange(double w) { return w == ExactBelow + 16 ? ExactBelow - 8 : ExactBelow - 24; }

double TimeOfDay(double a) {
    if (a > 24) {
        const double v = a >= ExactBelow && a <= Stuck ? EnterExactRange(a) : a;
        const double r = std::fmod(v, 24.0);
        return r == 0 ? 24.0 : r;
    }
    if (a < 0) {
        const double v = -a >= ExactBelow && -a <= Stuck ? -EnterExactRange(-a) : a;
        const double r = std::fmod(v, 24.0);
        return r == 0 ? 0.0 : r + 24;  // the last step is the one rounding
    }
    return a;
}

}  // namespace fktint::detail
