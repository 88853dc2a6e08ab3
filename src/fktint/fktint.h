// SPDX-License-Identifier: GPL-3.0-or-later
// The formula interpreter: evaluates one formula text for one X.
// Texts are single-byte Windows-1252 strings. Trouble is reported only
// through CalcError; evaluation never throws.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace fktint {

inline constexpr double MaxMagnitude = 1e10;

// The status of an evaluation. The byte values are part of the program's
// face: fplot3d-eval prints them and the value table writes them.
enum class CalcStatus : std::uint8_t {
    Ok = 0,            // nothing noticed
    Unreadable = 1,    // the text cannot be read (and a few guards)
    Domain = 2,        // a value outside an operation's domain, or an arithmetic failure
    StepFunction = 3,  // INT or HEAVISIDE was used
    Limited = 4,       // a value was limited (the clamp at 1e10 and a few functions)
};

// The code's number, as printed and written to tables.
constexpr int StatusCode(CalcStatus s) { return static_cast<int>(s); }

// The formula language's characters beyond ASCII.
inline constexpr unsigned char MiddleDot = 183;  // a multiplication sign

// Precedence of an operator character (1, 2 or 3); 0 for the closing
// characters; -1 for a character that is no operator.
constexpr int OperatorLevel(unsigned char c) {
    switch (c) {
        case '#': case '&': case '+': case '-': case ';': case '<': case '>':
            return 1;
        case '%': case '*': case '/': case '~': case MiddleDot:
            return 2;
        case '\\': case '^':
            return 3;
        case ')': case ']': case '|':
            return 0;
        default:
            return -1;
    }
}

// Program-wide state read and written by formulas (one copy each).
extern CalcStatus CalcError;    // the last status written during an evaluation
extern double ParamP;           // P; the sampler stores the cell's Y here, ";" overwrites it
extern double ParamQ;           // Q; written by the window
extern double ParamR;           // R; nothing writes it, so it reads 0
extern std::array<std::string, 5> UserFunctionText;  // F1 ... F5, empty in this program
extern const std::array<double, 8> ConstantTable;    // K0 ... K6, then MaxMagnitude

// Evaluates text with X = x. The caller's text is not changed.
double EvalFormula(std::string_view text, double x);

// Puts every program-wide value (and the random generator) back to its
// state at program start, and forgets the special functions' last calls.
// For tests and tools that need a clean start.
void ResetInterpreterState();

}  // namespace fktint
