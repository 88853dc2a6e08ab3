// SPDX-License-Identifier: GPL-3.0-or-later
// TIME: the hour of the day of a count of hours.
#pragma once

namespace fktint::detail {

// What "while v > 24, subtract 24; then while v < 0, add 24" gives, in
// constant time. Beyond 2^58 in magnitude, where subtracting or adding 24
// no longer changes v and the stepping would never end, the result is the
// exact remainder by 24 (in (0, 24] from above, in [0, 24) from below).
double TimeOfDay(double a);

// The first value below 2^56 that w, w - 24, w - 24 - 24, ... reaches in
// doubles, for w in [2^56, 2^58].
double EnterExactRange(double w);

}  // namespace fktint::detail
