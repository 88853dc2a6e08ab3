// The fourteen binary operators and the arithmetic they share with the
// function library.
#pragma once

#include <cstdint>

namespace fktint::detail {

inline constexpr unsigned char MiddleDot = 183;  // a multiplication sign

inline constexpr double Pi = 3.141592653589793;
inline constexpr double GoldenRatio = 1.618033988749895;  // (sqrt(5) + 1) / 2
inline constexpr double Euler = 2.718281828459045;        // exp(1)

// "~" multiplies at most this many factors; a product that needs more fails.
inline constexpr std::uint64_t MaxProductSteps = 1'000'000;

// Status 2 with its replacement value.
double Fail(double value);

// A step whose result is no finite number fails with status 2: an infinite
// result gives 1e10 with its sign, an undefined one 0. Every operator and
// function result passes through here, so a value in flight is always finite.
double Finite(double v);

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
