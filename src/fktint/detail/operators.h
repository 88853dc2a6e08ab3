// SPDX-License-Identifier: GPL-3.0-or-later
// The fourteen binary operators and the arithmetic they share with the
// function library.
#pragma once

#include <cmath>
#include <cstdint>

#include "fktint.h"

namespace fktint::detail {

using fktint::MiddleDot;

inline constexpr double Pi = 3.141592653589793;
inline constexpr double GoldenRatio = 1.618033988749895;  // (sqrt(5) + 1) / 2
inline constexpr double Euler = 2.718281828459045;        // exp(1)

// The loops of "^", "\" and "~" draw on allowances per evaluation, shared
// with the F1 ... F5 it calls. A surface pays them in each of its 1,296
// cells, so each is kept to about 0.1 ms. Past its allowance a power computes
// its rest in one step and a product fails. They are apart so that a long
// power does not make a short product fail.
struct LoopAllowance {
    std::int64_t powerRounds;    // of up to eight multiplications
    std::int64_t productPasses;  // beyond the first of each product
};
inline constexpr LoopAllowance AllowancePerEvaluation{.powerRounds = 10'000, .productPasses = 20'000};
extern LoopAllowance WorkLeft;
inline void StartEvaluation() { WorkLeft = AllowancePerEvaluation; }

// Status 2 (Domain) with the value that stands in for the result.
double DomainError(double replacement);

// Status 2 for a result that is no finite number: 1e10 with its sign for an
// infinite one, 0 for an undefined one.
double FailNotFinite(double v);

// A step whose result is no finite number fails. Every operator and function
// result passes through here, so a value in flight is always finite.
inline double Finite(double v) { return std::isfinite(v) ? v : FailNotFinite(v); }

// The four common operators, inline for the compiled form's steps.
inline double Add(double l, double r) { return Finite(l + r); }
inline double Subtract(double l, double r) { return Finite(l - r); }
inline double Multiply(double l, double r) {
    // Operands below 1e10 cannot overflow.
    if (std::fabs(l) >= MaxMagnitude || std::fabs(r) >= MaxMagnitude) return DomainError(MaxMagnitude);
    return l * r;
}
inline double Divide(double l, double r) { return r == 0 ? DomainError(MaxMagnitude) : Finite(l / r); }

// "^", "\" and "~" read the status that earlier steps left (they refuse or
// stop on a code); every other operator only ever writes one.
constexpr bool ReadsStatus(unsigned char op) { return op == '^' || op == '\\' || op == '~'; }

// op L R for any operator character (the reader only hands over operators).
double ApplyOperator(unsigned char op, double l, double r);

double Power(double l, double r);        // "^"
double Root(double l, double r);         // "\"
double Product(double l, double r);      // "~"
double Remainder(double l, double r);    // "%"
double NegativeBasePower(double l, double r);

// The sign of a product that became 0 after the remaining passes of "~",
// which go on while r > 0, each multiplying by l and dividing by r, then
// lowering both by 1. Returns +0 where those passes would never end.
double ZeroProductTail(double zero, double l, double r);

}  // namespace fktint::detail
