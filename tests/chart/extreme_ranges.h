// SPDX-License-Identifier: GPL-3.0-or-later
// Range pairs at the ends of the double range, for the model's tests and the
// widget's.
#pragma once

#include <cfloat>
#include <cmath>

struct RangeCase {
    const char* name;
    double low;
    double high;
};

// Pairs the window can hand over: finite, but their width may be subnormal
// (300 / width overflows), the largest possible, or lost in rounding.
inline const RangeCase kCases[] = {
    {"subnormal width at zero", 0.0, 1e-321},
    {"smallest width", 0.0, DBL_TRUE_MIN},
    {"tiny width below zero", -1e-310, -1e-311},
    {"crossed subnormal width", 1e-321, 0.0},
    {"widest pair", -DBL_MAX, DBL_MAX},
    {"equal far out", 1e300, 1e300},
    {"one unit in the last place at 1", 1.0, std::nextafter(1.0, 2.0)},
    {"neighbours far out", 1e300, std::nextafter(1e300, HUGE_VAL)},
};
