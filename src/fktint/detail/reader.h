// SPDX-License-Identifier: GPL-3.0-or-later
// The expression reader: a precedence climber over one evaluation state.
//
// The reader is written once over a backend. The direct backend computes
// every step on the spot (EvalFormula); the recording backend writes the
// same steps down as a program (CompiledFormula). The reader's control flow
// depends on the text alone, never on a value, so both see the same steps
// in the same order.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "diagnosis.h"
#include "fktint.h"
#include "functions.h"
#include "normalise.h"
#include "operators.h"

namespace fktint::detail {

// Open brackets and function arguments around the reading point, counted
// across nested evaluations (F1 ... F5). One more does not open: it reads
// as a character that cannot start an operand.
inline constexpr int MaxNesting = 256;

inline constexpr unsigned char LetterE = 201;    // the number e

struct EvalState {
    std::string_view Text;    // the normalised formula
    std::size_t Pos = 1;      // 1-based; may pass Length()
    unsigned char OpChar = 0;
    std::uint8_t OpLevel = 0;
    std::uint8_t Level = 0;
    int Depth = 0;

    std::size_t Length() const { return Text.size(); }

    // Everything behind the text reads as NUL.
    unsigned char At(std::size_t i) const {
        return i >= 1 && i <= Length() ? static_cast<unsigned char>(Text[i - 1]) : 0;
    }
};

using fktint::OperatorLevel;

constexpr bool StartsFunctionName(unsigned char c) {
    return (c >= 'A' && c <= 'J') || (c >= 'L' && c <= 'O') || c == 'S' || c == 'T' ||
           c == 'V' || c == 'W';
}

constexpr bool IsNumberChar(unsigned char c) { return c == '.' || (c >= '0' && c <= '9'); }

// What the reader tells a backend about the step it is about to take, for
// the explanation of a result. The computing backends ignore it. Each site
// that reports a cause has that cause's value.
enum class Site : std::uint8_t {
    Stop = static_cast<std::uint8_t>(Cause::None),  // reading of an expression ends before this position
    NotAnOperator = static_cast<std::uint8_t>(Cause::NotAnOperator),  // a character where an operator was due
    CannotStart = static_cast<std::uint8_t>(Cause::CannotStart),      // a character that cannot start an operand
    UnknownName = static_cast<std::uint8_t>(Cause::UnknownName),      // a function name that selects nothing
    TooDeep = static_cast<std::uint8_t>(Cause::TooDeep),  // one bracket or function more than MaxNesting
    NumberTooLong = static_cast<std::uint8_t>(Cause::NumberTooLong),  // a number too large for a double
    Operator = static_cast<std::uint8_t>(Cause::Operator),  // the operator at this position is applied next
    Function = static_cast<std::uint8_t>(Cause::Function),  // the function named here is called next
};

// The cause a site stands for.
constexpr Cause CauseOf(Site site) { return static_cast<Cause>(site); }

// Every reading cause but the empty text has its site.
static_assert(IsReadingCause(CauseOf(Site::NotAnOperator)) && IsReadingCause(CauseOf(Site::CannotStart)) &&
              IsReadingCause(CauseOf(Site::UnknownName)) && IsReadingCause(CauseOf(Site::TooDeep)) &&
              IsReadingCause(CauseOf(Site::NumberTooLong)) && !IsReadingCause(CauseOf(Site::Stop)) &&
              !IsReadingCause(CauseOf(Site::Operator)) && !IsReadingCause(CauseOf(Site::Function)));

// Converts a run of digits and points. A run with two or more points reads
// up to its second point. Sets overflow when the number is too large for a
// double.
double ConvertNumber(std::string_view run, bool& overflow);

// What the reader asks of a backend. Value is what a step gives (double
// for the computing backends); the reader holds it in locals, so it must be
// default-constructible and copyable. Error records a status code, Note the
// step about to be taken.
template <class B>
concept ReaderBackend = std::semiregular<typename B::Value> &&
    requires(B& b, const typename B::Value v, double d, unsigned char op, CalcStatus code,
             const FunctionEntry& f, Site site, std::size_t n, int depth) {
        { b.Constant(d) } -> std::same_as<typename B::Value>;
        { b.VarX() } -> std::same_as<typename B::Value>;
        { b.ParamP() } -> std::same_as<typename B::Value>;
        { b.ParamQ() } -> std::same_as<typename B::Value>;
        { b.ParamR() } -> std::same_as<typename B::Value>;
        { b.Error(code) } -> std::same_as<void>;
        { b.Negate(v) } -> std::same_as<typename B::Value>;
        { b.Apply(op, v, v) } -> std::same_as<typename B::Value>;
        { b.Floor(v) } -> std::same_as<typename B::Value>;
        { b.Abs(v) } -> std::same_as<typename B::Value>;
        { b.Call(f, v, depth) } -> std::same_as<typename B::Value>;
        { b.Note(site, n, n, depth) } -> std::same_as<void>;
    };

template <ReaderBackend Backend>
class Reader {
public:
    using Value = typename Backend::Value;

    // normalised must outlive the reader.
    Reader(std::string_view normalised, int depth, Backend& backend)
        : s_{.Text = normalised, .Depth = depth}, b_(backend) {}

    Value ReadExpression() {
        Value v = ReadTerm();
        while (s_.OpLevel > 0) v = Climb(v);
        return v;
    }

private:
    Value ReadTerm() {
        Value v;
        if (s_.At(s_.Pos) == '-') {
            ++s_.Pos;
            v = b_.Negate(ReadPrimary());
        } else {
            v = ReadPrimary();
        }
        ReadOperator();
        while (s_.OpLevel > s_.Level) v = Climb(v);
        return v;
    }

    // The enclosing climb's level lives in this frame while the climb runs.
    Value Climb(Value v) {
        const std::uint8_t savedLevel = s_.Level;
        do {
            const unsigned char op = s_.OpChar;
            const std::size_t opPos = s_.Pos - 1;
            s_.Level = s_.OpLevel;
            const Value r = ReadTerm();
            b_.Note(Site::Operator, opPos, 1, s_.Depth);
            v = b_.Apply(op, v, r);
        } while (s_.OpLevel >= s_.Level);
        s_.Level = savedLevel;
        return v;
    }

    // The last character of the text is never read as an operator.
    void ReadOperator() {
        if (s_.Pos < s_.Length()) {
            const unsigned char c = s_.At(s_.Pos);
            s_.OpChar = c;
            ++s_.Pos;
            const int level = OperatorLevel(c);
            if (level <= 0) b_.Note(Site::Stop, s_.Pos - 1, 1, s_.Depth);
            if (level < 0) {
                s_.OpLevel = 0;
                b_.Note(Site::NotAnOperator, s_.Pos - 1, 1, s_.Depth);
                b_.Error(CalcStatus::Unreadable);
            } else {
                s_.OpLevel = static_cast<std::uint8_t>(level);
            }
        } else {
            // Length 1: a closing character is left at the end; it closes
            // the innermost bracket.
            const bool closing = s_.Pos == s_.Length() && OperatorLevel(s_.At(s_.Pos)) == 0;
            b_.Note(Site::Stop, s_.Pos, closing ? 1 : 0, s_.Depth);
            s_.OpLevel = 0;
        }
    }

    Value ReadPrimary() {
        const unsigned char c = s_.At(s_.Pos);
        const bool opens = c == '(' || c == '[' || c == '|' || StartsFunctionName(c);
        if (opens && s_.Depth >= MaxNesting) return Unreadable(Site::TooDeep, 1);
        switch (c) {
            case '(':
                ++s_.Pos;
                return ReadNested();
            case '[':
                ++s_.Pos;
                return b_.Floor(ReadNested());
            case '|':
                ++s_.Pos;
                return b_.Abs(ReadNested());
            case 'X':
                ++s_.Pos;
                return b_.VarX();
            case 'Q':
                ++s_.Pos;
                return b_.ParamQ();
            case 'R':
                ++s_.Pos;
                return b_.ParamR();
            case 'P':
                return ReadLetterP();
            case 'K':
                return ReadConstantK();
            case LetterE:
                ++s_.Pos;
                return b_.Constant(Euler);
            default:
                break;
        }
        if (IsNumberChar(c)) return ReadNumber();
        if (StartsFunctionName(c)) return CallFunction();
        return Unreadable(Site::CannotStart, 1);
    }

    // Noted at the reading point, or length characters before it.
    Value Unreadable(Site site, std::size_t length) {
        const std::size_t at = site == Site::UnknownName ? s_.Pos - length - 1 : s_.Pos;
        b_.Note(site, at, length, s_.Depth);
        b_.Error(CalcStatus::Unreadable);
        return b_.Constant(0.0);
    }

    Value ReadNested() {
        ++s_.Depth;
        const Value v = ReadExpression();
        --s_.Depth;
        return v;
    }

    Value ReadLetterP() {
        if (s_.Pos == s_.Length()) {
            ++s_.Pos;
            return b_.ParamP();
        }
        if (s_.At(s_.Pos + 1) == 'I') {
            s_.Pos += 2;
            return b_.Constant(Pi);
        }
        if (s_.At(s_.Pos + 1) == 'H' && s_.At(s_.Pos + 2) == 'I') {
            s_.Pos += 3;
            return b_.Constant(GoldenRatio);
        }
        ++s_.Pos;
        return b_.ParamP();
    }

    // The character behind K is always consumed; a non-digit counts as 0.
    Value ReadConstantK() {
        const unsigned char d = s_.At(s_.Pos + 1);
        const int n = d >= '0' && d <= '9' ? d - '0' : 0;
        s_.Pos += 2;
        return b_.Constant(n <= 6 ? ConstantTable[static_cast<std::size_t>(n)] : 0.0);
    }

    Value ReadNumber() {
        const std::size_t start = s_.Pos;
        std::size_t j = start + 1;
        while (IsNumberChar(s_.At(j))) ++j;
        bool overflow = false;
        const double v = ConvertNumber(s_.Text.substr(start - 1, j - start), overflow);
        s_.Pos = j;
        if (overflow) {
            b_.Note(Site::NumberTooLong, start, j - start, s_.Depth);
            b_.Error(CalcStatus::Domain);
            return b_.Constant(MaxMagnitude);
        }
        return b_.Constant(v);
    }

    // The name runs from the first letter to the next "(", whatever lies
    // between; Pos moves behind the "(". A name that reaches the end of the
    // text without a bracket selects nothing.
    const FunctionEntry* LookupFunction() {
        std::size_t j = s_.Pos + 1;
        while (j <= s_.Length() && s_.At(j) != '(') ++j;
        const std::string_view name = s_.Text.substr(s_.Pos - 1, j - s_.Pos);
        s_.Pos = j + 1;
        return j <= s_.Length() ? FindFunction(name) : nullptr;
    }

    // An unknown name leaves its argument unread.
    Value CallFunction() {
        const std::size_t start = s_.Pos;
        const FunctionEntry* f = LookupFunction();
        const std::size_t nameLength = s_.Pos - 1 - start;
        if (f == nullptr) return Unreadable(Site::UnknownName, nameLength);
        ++s_.Depth;
        const Value a = ReadExpression();
        b_.Note(Site::Function, start, nameLength, s_.Depth);
        const Value v = b_.Call(*f, a, s_.Depth);
        --s_.Depth;
        return v;
    }

    EvalState s_;
    Backend& b_;
};

// Normalises text and reads it over backend, starting at the given nesting.
template <ReaderBackend Backend>
typename Backend::Value ReadFormula(std::string_view text, int depth, Backend& backend) {
    const std::string normalised = NormaliseFormula(text);
    return Reader<Backend>(normalised, depth, backend).ReadExpression();
}

}  // namespace fktint::detail

namespace fktint::detail {

// Where the reading of a text ended and its first reading error, gathered
// from the Notes of one reading. Positions are 1-based in the normalised text.
struct ReadingTracker {
    int startDepth = 0;
    std::size_t stop = 0;  // first unread position; 0 until the outermost expression ends
    Site error = Site::Stop;  // Stop: none
    std::size_t errorPos = 0;
    std::size_t errorLength = 0;

    std::size_t closedAtEnd = 0;  // a last closing character that closed a bracket

    void Note(Site site, std::size_t pos, std::size_t length, int depth) {
        if (site == Site::Stop) {
            if (depth > startDepth && length == 1) closedAtEnd = pos;
            if (depth == startDepth && stop == 0) stop = length == 1 && closedAtEnd == pos ? pos + 1 : pos;
            return;
        }
        const bool readingError = site != Site::Operator && site != Site::Function;
        if (readingError && error == Site::Stop) {
            error = site;
            errorPos = pos;
            errorLength = length;
        }
    }
};

// The tracker's findings in positions of the caller's text, the one that
// was normalised for the reading (origins from NormalisedOrigins).
ReadingReport ReportReading(const ReadingTracker& tracker, const std::vector<std::size_t>& origins,
                            std::size_t callerSize);

}  // namespace fktint::detail
