// SPDX-License-Identifier: GPL-3.0-or-later
#include "operators.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "extended_math.h"
#include "fktint.h"
#include "powerloop.h"

namespace fktint::detail {

LoopAllowance WorkLeft = AllowancePerEvaluation;

double DomainError(double replacement) {
    CalcError = CalcStatus::Domain;
    return replacement;
}

double FailNotFinite(double v) {
    CalcError = CalcStatus::Domain;
    return std::isnan(v) ? 0.0 : std::copysign(MaxMagnitude, v);
}

namespace {

// Steps 2 to 4 of a power, shared by "^" (bound 16) and "\" (bound 15).
// e^(e ln|l|) is one step in extended precision, rounded once.
double PowerSteps(double l, double e, double bound) {
    if (e == 0) return 1.0;
    if (e == 1) return l;
    if (e == 2) return l * l;
    if (e == 3) return l * l * l;
    if (e == 4) {
        const double s = l * l;
        return s * s;
    }
    if (e > 4 && e < 2147483647.0 && e == std::trunc(e)) {
        const PowerLoopResult r = WholePowerLoop(l, static_cast<std::int64_t>(e), WorkLeft.powerRounds);
        if (r.limited) {
            CalcError = CalcStatus::Limited;
            return MaxMagnitude;
        }
        return r.value;
    }
    if (l == 0) return 0.0;
    const long double p = e * ExtendedLog(std::fabs(static_cast<long double>(l)));
    if (std::fabs(p) > bound) return DomainError(0.0);
    if (l < 0) return NegativeBasePower(l, e);
    return static_cast<double>(ExtendedExp(p));
}

}  // namespace

double NegativeBasePower(double l, double r) {
    if (std::trunc(r) != r) return DomainError(0.0);
    const long double p = r * ExtendedLog(std::fabs(static_cast<long double>(l)));
    if (std::fabs(p) > 15) return DomainError(0.0);
    const auto v = static_cast<double>(ExtendedExp(p));
    return std::fmod(std::trunc(r), 2.0) != 0 ? -v : v;
}

double Power(double l, double r) {
    if (CalcError > CalcStatus::Unreadable) return DomainError(0.0);
    return PowerSteps(l, r, 16);
}

double Root(double l, double r) {
    if (r == 0) return DomainError(0.0);
    const double e = 1.0 / r;
    if (CalcError > CalcStatus::Unreadable || !std::isfinite(e)) return DomainError(0.0);
    return PowerSteps(l, e, 15);
}

// Remainder of the rounded operands, with the sign of the left one. fmod is
// exact, so this is the integer remainder also beyond the 64-bit range.
double Remainder(double l, double r) {
    if (r == 0) return DomainError(MaxMagnitude);
    const double a = std::nearbyint(l);
    const double b = std::nearbyint(r);
    if (b == 0) return DomainError(MaxMagnitude);
    return std::fmod(a, b) + 0.0;  // an integer remainder has no negative zero
}

double Product(double l, double r) {
    // L ~ L: every pass multiplies by L / L = 1.
    if (l == r && r != 0 && CalcError == CalcStatus::Ok) return 1.0;
    double p = 1.0;
    do {
        if (r == 0) {
            CalcError = CalcStatus::Domain;
        } else {
            p = p * l / r;
        }
        if (p > MaxMagnitude) CalcError = CalcStatus::Domain;
        l -= 1;
        r -= 1;
        if (r > 0 && CalcError == CalcStatus::Ok) {
            if (p == 0) return ZeroProductTail(p, l, r);
            if (WorkLeft.productPasses > 0) {
                --WorkLeft.productPasses;
            } else {
                CalcError = CalcStatus::Domain;
            }
        }
    } while (r > 0 && CalcError == CalcStatus::Ok);
    return CalcError != CalcStatus::Ok ? MaxMagnitude : p;
}

// A zero stays zero; a pass flips its sign exactly when its l is negative.
// Below 2^53 the decrements of r are exact, so the passes see r, r - 1, ...
// down to the last positive one (ceil(r) passes), and l, l - 1, ... are
// exact as long as they are not negative.
double ZeroProductTail(double zero, double l, double r) {
    double z = zero;
    constexpr double Exact = 0x1p53;
    while (r >= Exact) {
        const double lower = r - 1;
        if (lower == r) return 0.0;  // r no longer moves: the passes never end
        if (l < 0) z = -z;
        l -= 1;
        r = lower;
    }
    const auto passes = static_cast<std::uint64_t>(std::ceil(r));
    std::uint64_t nonNegative = passes;
    if (l < 0) {
        nonNegative = 0;
    } else if (l < Exact) {
        nonNegative = std::min(passes, static_cast<std::uint64_t>(std::floor(l)) + 1);
    }
    return (passes - nonNegative) % 2 != 0 ? -z : z;
}

double ApplyOperator(unsigned char op, double l, double r) {
    switch (op) {
        case '+':
            return Add(l, r);
        case '-':
            return Subtract(l, r);
        case '*':
        case MiddleDot:
            return Multiply(l, r);
        case '/':
            return Divide(l, r);
        case '%':
            return Remainder(l, r);
        case '&':
            return Finite((l + r) / 2);
        case '#': {
            const double p = l * r;
            return p < 0 ? DomainError(0.0) : Finite(std::sqrt(p));
        }
        case '<':
            return l > r ? r : l;
        case '>':
            return l > r ? l : r;
        case ';':
            ParamP = r;
            return l;
        case '~':
            return Finite(Product(l, r));
        case '^':
            return Finite(Power(l, r));
        case '\\':
            return Finite(Root(l, r));
        default:
            return l;  // the reader hands over operator characters only
    }
}

}  // namespace fktint::detail
