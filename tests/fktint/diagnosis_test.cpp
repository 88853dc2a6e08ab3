// SPDX-License-Identifier: GPL-3.0-or-later
// The explanation of a result: how far the text was read, the first reading
// error, and the step that wrote the final status, in positions of the
// caller's text. Explain must change nothing that EvalFormula gives, and the
// compiled form must report the same reading.
#include <string>
#include <vector>

#include "compiled.h"
#include "diagnosis.h"
#include "differential.h"
#include "eval_case.h"
#include "formula_generator.h"

namespace fktint {
// Readable failures.
inline void PrintTo(Cause c, std::ostream* os) { *os << "Cause " << static_cast<int>(c); }
// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of the type it prints. The pair is start and length, not start and end: {6, 1} is the single
// character at offset 6.
inline void PrintTo(const TextSpan& s, std::ostream* os) { *os << "{" << s.begin << ", " << s.length << "}"; }
}  // namespace fktint

namespace {

using fktint::Cause;
using fktint::TextSpan;
using enum fktint::CalcStatus;

// One row of the table. The text and x go in; readLength to errorAt are expected of the reading,
// status to at of the evaluation. The two halves may name different places: SINUS(X) first fails
// on the name at {0, 5}, but the final status comes from the bracket at {6, 1}.
struct ExplainCase {
    const char* name;
    std::string text;
    double x;
    // Counted in characters of the caller's text, blanks included, so "  X  +  1 " reads to 10.
    std::size_t readLength;
    // True in the rows exactly where readLength falls short of the text's length. It can be true
    // with status Ok, as for 2X.
    bool restIgnored;
    Cause firstError;
    TextSpan errorAt;
    fktint::CalcStatus status;
    Cause cause;
    // Stays empty when nothing wrote a status and for the empty text. A clamped result has no
    // single character to blame, so its span is the whole text.
    TextSpan at;
};

std::ostream& operator<<(std::ostream& os, const ExplainCase& c) { return os << c.name; }

using ExplainTable = fktint_test::InterpreterParamTest<ExplainCase>;

// The compiled reading is held against the same expectations through e.reading. Compile is given
// no x, so what is reported about the reading has to follow from the text alone.
TEST_P(ExplainTable, ReadingAndStatusWriter) {
    const ExplainCase& c = GetParam();
    const fktint::Explanation e = fktint::Explain(c.text, c.x);
    EXPECT_EQ(e.reading.readLength, c.readLength);
    EXPECT_EQ(e.reading.restIgnored, c.restIgnored);
    EXPECT_EQ(e.reading.firstError, c.firstError);
    EXPECT_EQ(e.reading.errorAt, c.errorAt);
    EXPECT_EQ(fktint::StatusCode(e.status.status), fktint::StatusCode(c.status));
    EXPECT_EQ(e.status.cause, c.cause);
    EXPECT_EQ(e.status.at, c.at);
    EXPECT_EQ(fktint::Reading(fktint::Compile(c.text)), e.reading);
}

constexpr TextSpan None{0, 0};
// Four hundred digits lie beyond the largest double, about 1.8e308.
const std::string Nines(400, '9');
// Three hundred opening brackets at offsets 0 to 299 and an X at 300, with nothing closed. 256
// levels open, so the bracket at offset 256 is the first refused. It and those after it are then
// taken for operators as the levels unwind, the last at 299. X is the last character and stays
// unread, hence a readLength of 300.
const std::string Deep = std::string(300, '(') + "X";

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits. Offsets count from 0 in the text as written: in (-X^2)*LN(X) the name LN begins at 7,
// whatever zero was inserted before it.
INSTANTIATE_TEST_SUITE_P(
    Rows, ExplainTable,
    ::testing::Values(
        ExplainCase{"Clean", "SIN(X+P)", 1, 8, false, Cause::None, None, Ok, Cause::None, None},
        ExplainCase{"BlanksAround", "  X  +  1 ", 1, 10, false, Cause::None, None, Ok, Cause::None, None},
        ExplainCase{"MissingBracketAtEnd", "SIN(X", 1, 5, false, Cause::None, None, Ok, Cause::None, None},
        // The last character is never an operator: the rest goes unread without a status.
        ExplainCase{"DigitThenLetter", "2X", 1, 1, true, Cause::None, None, Ok, Cause::None, None},
        ExplainCase{"SuperscriptTwo", "X\xB2", 1, 1, true, Cause::None, None, Ok, Cause::None, None},
        ExplainCase{"TrailingPlus", "SIN(X)+", 1, 6, true, Cause::None, None, Ok, Cause::None, None},
        ExplainCase{"TrailingTimes", "X+1*", 1, 3, true, Cause::None, None, Ok, Cause::None, None},
        ExplainCase{"ClosingBracketEnds", "X)+1", 1, 1, true, Cause::None, None, Ok, Cause::None, None},
        ExplainCase{"LetterAsOperator", "2X+1", 1, 1, true, Cause::NotAnOperator, {1, 1}, Unreadable,
                    Cause::NotAnOperator, {1, 1}},
        ExplainCase{"NoExponent", "1E5", 1, 1, true, Cause::NotAnOperator, {1, 1}, Unreadable, Cause::NotAnOperator,
                    {1, 1}},
        // The unknown name comes first; its argument is then misread as an operator.
        ExplainCase{"UnknownName", "SINUS(X)", 1, 6, true, Cause::UnknownName, {0, 5}, Unreadable,
                    Cause::NotAnOperator, {6, 1}},
        ExplainCase{"NameRunsToBracket", "E*SIN(X)", 1, 6, true, Cause::UnknownName, {0, 5}, Unreadable,
                    Cause::NotAnOperator, {6, 1}},
        ExplainCase{"OperandMissing", "(X+)", 1, 4, false, Cause::CannotStart, {3, 1}, Unreadable, Cause::CannotStart,
                    {3, 1}},
        ExplainCase{"SmallLetter", "x+1", 1, 0, true, Cause::CannotStart, {0, 1}, Unreadable, Cause::NotAnOperator,
                    {0, 1}},
        ExplainCase{"EmptyText", "", 1, 0, false, Cause::EmptyText, None, Unreadable, Cause::EmptyText, None},
        // Each unopened bracket is then misread as an operator, one per level back out.
        ExplainCase{"TooDeep", Deep, 1, 300, true, Cause::TooDeep, {256, 1}, Unreadable, Cause::NotAnOperator,
                    {299, 1}},
        ExplainCase{"NumberTooLong", Nines, 1, 400, false, Cause::NumberTooLong, {0, 400}, Domain,
                    Cause::NumberTooLong, {0, 400}},
        // Status writers.
        ExplainCase{"LogOfNegative", "LN(X)", -1, 5, false, Cause::None, None, Domain, Cause::Function, {0, 2}},
        ExplainCase{"DivisionByZero", "1/X", 0, 3, false, Cause::None, None, Domain, Cause::Operator, {1, 1}},
        ExplainCase{"ClampedResult", "EXP(X*40)", 1, 9, false, Cause::None, None, Limited, Cause::Limited, {0, 9}},
        ExplainCase{"LaterSameCodeWins", "LN(0)+1/0", 1, 9, false, Cause::None, None, Domain, Cause::Operator, {7, 1}},
        ExplainCase{"LaterSameFunctionWins", "LN(0)+LN(0)", 1, 11, false, Cause::None, None, Domain, Cause::Function,
                    {6, 2}},
        ExplainCase{"PowerAfterFailure", "LN(0)+X^2", 1, 9, false, Cause::None, None, Domain, Cause::Operator, {7, 1}},
        ExplainCase{"PowerLimited", "2^40", 1, 4, false, Cause::None, None, Limited, Cause::Operator, {1, 1}},
        ExplainCase{"SignClears", "SGN(LN(0))", 1, 10, false, Cause::None, None, Ok, Cause::Function, {0, 3}},
        ExplainCase{"StepFunction", "X+INT(X)", 1, 8, false, Cause::None, None, StepFunction, Cause::Function, {2, 3}},
        // Positions survive the normalisation: blanks, a leading 0, the 0 of "(-X^".
        ExplainCase{"LeadingMinus", "-LN(X)", -1, 6, false, Cause::None, None, Domain, Cause::Function, {1, 2}},
        ExplainCase{"InsertedZero", "(-X^2)*LN(X)", -1, 12, false, Cause::None, None, Domain, Cause::Function, {7, 2}},
        ExplainCase{"BlanksInside", "1 / ( X - X ) - 1", 1, 17, false, Cause::None, None, Domain, Cause::Operator,
                    {2, 1}},
        ExplainCase{"ClampAfterFailure", "1+1/(X-X)", 1, 9, false, Cause::None, None, Limited, Cause::Limited, {0, 9}},
        ExplainCase{"ClosingAtEndCloses", "SIN(COS(X))", 1, 11, false, Cause::None, None, Ok, Cause::None, None},
        ExplainCase{"ClosingAtEndClosesNothing", "SIN(X))", 1, 6, true, Cause::None, None, Ok, Cause::None, None},
        ExplainCase{"DecimalComma", "1,5/0", 1, 5, false, Cause::None, None, Domain, Cause::Operator, {3, 1}}),
    [](const testing::TestParamInfo<ExplainCase>& row) { return std::string(row.param.name); });

using ExplainRoads = fktint_test::InterpreterTest;

// Explain is EvalFormula plus the report: same value bits, status, P and
// random draws; its status writer names the final status; the compiled form
// read the text to the same place.
TEST_F(ExplainRoads, SameOutcomeAsEvalFormulaAndCompiledReading) {
    std::vector<std::string> texts = {"", "   ", "2X", "SINUS(X)", "LN(X)", "1/X", "EXP(X*40)", "P;5+P",
                                      "MCARLO(0)+MCARLO(6)", "F1(X)+F2(X)", "X~X+(X+1)~X", "2^40+4\\2",
                                      "LN(0)+X^2+(X+1)~X", "(0-2)^X", "X\\0", Deep, Nines};
    // The seed is fixed so that a failing text can be met again in the next run.
    fktint_test::FormulaGenerator generator(18);
    for (int k = 0; k < 3000; ++k) texts.push_back(generator.Next());
    // Values are in the order X, P, Q. X 0 makes 1/X divide by zero and X -3 takes LN below zero,
    // so the same text is seen both succeeding and failing.
    const std::vector<fktint_test::Inputs> inputs = {{0, 0, 0}, {1.5, 2, 0.5}, {-3, -1, 2}, {20000, 3, -0.5}};
    for (const bool userFunctions : {false, true}) {
        fktint_test::SetUserFunctions(userFunctions);
        for (const std::string& t : texts) {
            // Compiled once per text and compared under each of the inputs below: the reading must
            // not vary with X, P or Q.
            const fktint::ReadingReport compiled = fktint::Reading(fktint::Compile(t));
            for (const fktint_test::Inputs& in : inputs) {
                const fktint_test::Outcome direct = fktint_test::Direct(t, in);
                // Observe takes a callback that returns just the value, so the full explanation
                // leaves the lambda through this captured variable. It must be declared before the
                // call and is filled by the time Observe returns.
                fktint::Explanation e;
                const fktint_test::Outcome explained =
                    fktint_test::Observe(in, [&](double x) { return (e = fktint::Explain(t, x)).value; });
                ASSERT_TRUE(direct == explained) << "\"" << t << "\" at X " << in.x;
                ASSERT_EQ(fktint::StatusCode(e.status.status), direct.status) << t;
                // The check runs one way. A failing status must have a cause, but an Ok status may
                // have one too: SGN(LN(0)) ends Ok because SGN wrote that, and its cause is
                // Function.
                if (direct.status != fktint::StatusCode(Ok)) {
                    ASSERT_NE(e.status.cause, Cause::None) << "\"" << t << "\"";
                }
                ASSERT_EQ(compiled, e.reading) << "\"" << t << "\"";
                // Reading works on a normalised text that may be longer than the caller's, since a
                // leading minus gains a 0. A position not mapped back could pass the end: -LN(X)
                // has 6 characters, its normalised form 7.
                ASSERT_LE(e.reading.readLength, t.size()) << t;
                // Equality is allowed because a span may reach the end, as the clamped EXP(X*40)
                // does with {0, 9} in 9 characters.
                ASSERT_LE(e.status.at.begin + e.status.at.length, t.size()) << t;
            }
        }
    }
}

}  // namespace
