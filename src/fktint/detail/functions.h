// SPDX-License-Identifier: GPL-3.0-or-later
// The function library: names, their lookup and their computations.
#pragma once

#include <string_view>

#include "operators.h"

namespace fktint::detail {

// The names, separated by single blanks. A function is selected by the
// 1-based position at which its name begins here.
inline constexpr std::string_view FunctionNames =
    "SQR SQRT EXP LN ABS SI SIN COS TAN ARCCOS LG ARCTAN SINH COSH TANH INT SGN F1 F2 F3 F4 "
    "COT LD ARCSIN ARSINH ARCOSH ARTANH SEC GAMMA GAUSS MCARLO CI EI BETA BESSJ0 BESSJ1 "
    "WURZEL WURZEL3 EHOCH WURZEL4 W3 W4 LOG CSC WP F5 VORZEICHEN FRAC EXPP GAMMALN HEAVISIDE "
    "SINW COSW TANW COTW ARCTANW ARCSINW GSUMME SN CN DN EULERPHI AI BI ARCCOT ARCSEC DIGAMMA "
    "TIME ARCCSC COTH SZ W5";

// a is the argument; depth is the nesting at which it was read (the start
// of a nested evaluation for F1 ... F5).
using Computation = double (*)(double a, int depth);

// What a computation reads beyond its argument.
enum class Reads : unsigned char {
    // Nothing: the value and the status codes written depend on the argument
    // alone (no P, Q, random draw or nested formula, and CalcError is never
    // read). Such a call may be answered from an earlier one.
    Argument,
    // P or Q as well, which each point of a grid has its own of.
    PointState,
    // What one point leaves for the next: the random generator, or a stored
    // text whose evaluation may do anything a formula does.
    SharedState,
};

struct FunctionEntry {
    std::string_view name;
    Computation compute;
    Reads reads;

    constexpr bool ArgumentOnly() const { return reads == Reads::Argument; }
};

// Position of the first occurrence of name in FunctionNames, 0 if none.
int FunctionPosition(std::string_view name);

// The function selected by name, or nullptr when its first occurrence is
// not the start of a name with a computation.
const FunctionEntry* FindFunction(std::string_view name);

// Computes f(a); a result that is no finite number fails like any step.
inline double ComputeFunction(const FunctionEntry& f, double a, int depth) { return Finite(f.compute(a, depth)); }

}  // namespace fktint::detail
