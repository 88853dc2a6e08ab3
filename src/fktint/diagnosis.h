// SPDX-License-Identifier: GPL-3.0-or-later
// Why a formula gave what it gave: how far its text was read, and which step
// wrote the final status code. Kept apart from the evaluation roads: the
// direct road computes it on request, the compiled form keeps the reading
// part from its one reading, and neither pays for it per value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fktint.h"

namespace fktint {

class CompiledFormula;

enum class Cause : std::uint8_t {
    None,           // no step wrote a status code
    EmptyText,      // nothing to read
    NotAnOperator,  // a character stood where an operator was due
    CannotStart,    // a character, or the end of the text, where an operand was due
    UnknownName,    // a function name that selects nothing
    TooDeep,        // brackets and functions nested too deep
    NumberTooLong,  // a number too large to hold
    Operator,       // an operator's step
    Function,       // a function's step
    Limited,        // the result above 1e10, given as 1e10
};

// Whether reading the text gave the cause (the others come from the steps).
constexpr bool IsReadingCause(Cause c) {
    switch (c) {
        case Cause::EmptyText:
        case Cause::NotAnOperator:
        case Cause::CannotStart:
        case Cause::UnknownName:
        case Cause::TooDeep:
        case Cause::NumberTooLong:
            return true;
        case Cause::None:
        case Cause::Operator:
        case Cause::Function:
        case Cause::Limited:
            return false;
    }
    return false;
}

// Characters of the caller's text, 0-based.
struct TextSpan {
    std::size_t begin = 0;
    std::size_t length = 0;
    bool operator==(const TextSpan&) const = default;
};

// Depends on the text alone.
struct ReadingReport {
    std::size_t readLength = 0;  // the formula is text[0, readLength)
    bool restIgnored = false;    // something other than blanks follows
    Cause firstError = Cause::None;  // the first reading error, a reading Cause or None
    TextSpan errorAt;
    bool operator==(const ReadingReport&) const = default;
};

// The step that wrote the final status code.
struct StatusReport {
    CalcStatus status = CalcStatus::Ok;
    Cause cause = Cause::None;
    TextSpan at;                        // the operator, the function name, the reading error
    unsigned char op = 0;               // Operator: its character
    std::string_view function;          // Function: the name as listed
    double stepValue = 0.0;             // the value that step gave
    double left = 0.0;                  // Operator: its operands; Function: right is the argument
    double right = 0.0;
};

struct Explanation {
    double value = 0.0;
    ReadingReport reading;
    StatusReport status;
};

// A text prepared once for explanations at many X.
class Explainer {
public:
    explicit Explainer(std::string_view text);
    // EvalFormula(text, x) with the same value and effects, and why.
    Explanation At(double x) const;
    // How many characters one explanation reads at most.
    std::size_t Size() const { return normalised_.size(); }

private:
    std::string text_;
    std::string normalised_;
    std::vector<std::size_t> origins_;  // for each normalised character, its index in text_
};

// Explainer(text).At(x).
Explanation Explain(std::string_view text, double x);

// The reading part of Explain for the text a formula was compiled from.
const ReadingReport& Reading(const CompiledFormula& formula);

// Keeps the program-wide values a formula may change (the status, P, the
// random generator) and puts them back when it goes, so that an explanation
// after a drawing leaves the next drawing as it would have been.
class InterpreterStateKeeper {
public:
    InterpreterStateKeeper();
    ~InterpreterStateKeeper();
    InterpreterStateKeeper(const InterpreterStateKeeper&) = delete;
    InterpreterStateKeeper& operator=(const InterpreterStateKeeper&) = delete;

private:
    CalcStatus status_;
    double p_;
    std::uint64_t random_;
};

}  // namespace fktint
