// SPDX-License-Identifier: GPL-3.0-or-later
// The expression reader: operators and precedence, reading quirks, status
// codes, normalisation and the parameter P.
#include <string>
#include <string_view>
#include <type_traits>

#include "eval_case.h"

namespace {

using fktint_test::EvalCase;
using enum fktint::CalcStatus;
using fktint_test::Exact;
using fktint_test::NoCheck;

// A division by zero, a power past the limit and a product that grows too large all end at this
// value, so a case needs its status as well to tell them apart: 1/0 carries Domain, 2^40 carries
// Limited. The bound holds upwards only: X*1000000 at X = -20000 stays at -2e10 with Ok.
constexpr double E10 = 1e10;
// Expected for K0, for K as the last character, and for K before a non-digit. K takes that next
// character with it, so KX+1 at X = 5 is K0 + 1 and the 5 never enters.
constexpr double K0 = 2.506628274631;

// The fields of a case go by position: name, text, X, expected value and expected status, then
// optionally the tolerance, P and Q before the evaluation, and P expected afterwards. A row that
// sets Q must therefore fill in the tolerance and P first, as in Exact, 0, 3 for Q = 3.
class Operators : public fktint_test::InterpreterParamTest<EvalCase> {};
// Googletest runs this body once per table row. The suffix that CaseName returns must be unique
// within a table and hold only letters, digits and underscores.
TEST_P(Operators, ValueAndStatus) { fktint_test::ExpectCase(GetParam()); }

// Expected values follow the reader's own rules, not school algebra. 2*-X^2 at 3 squares -3 and
// gives 18, while a minus that leads the text or a bracket applies after the power: -X^2 is -9.
// The power limit tests t > 1e10 without its sign, so (0-3)^21 passes at -10460353203, but
// (0-2)^41 stops at its 34th power, 17179869184. In 1/0+X^2 the refused power adds 0, which leaves
// 1e10 and Domain. The literal "3\xB7" "4" is split because a hex escape would otherwise swallow
// the 4 as another digit.
INSTANTIATE_TEST_SUITE_P(
    Table, Operators,
    testing::Values(
        // Precedence: three levels, every one left-associative.
        EvalCase{"PlusTimes", "2+3*4", 0, 14, Ok},
        EvalCase{"TimesPlus", "2*3+4", 0, 10, Ok},
        EvalCase{"PowerLeftAssociative", "2^3^2", 0, 64, Ok},
        EvalCase{"MinusLeftAssociative", "2-3-4", 0, -5, Ok},
        EvalCase{"DivideLeftAssociative", "8/2/2", 0, 2, Ok},
        EvalCase{"PowerBeforeTimesInBracket", "2*(3+4^2)", 0, 38, Ok},
        EvalCase{"BracketInsideHighLevel", "2^(3*4+1)", 0, 8192, Ok},
        EvalCase{"MiddleDotMultiplies", "3\xB7" "4", 0, 12, Ok},
        EvalCase{"MiddleDotLevelTwo", "2+3\xB7" "4", 0, 14, Ok},
        // The level-1 operators besides + and -.
        EvalCase{"Smaller", "5<2", 0, 2, Ok},
        EvalCase{"Larger", "1>2", 0, 2, Ok},
        EvalCase{"Mean", "7&9", 0, 8, Ok},
        EvalCase{"GeometricMean", "4#9", 0, 6, Ok},
        EvalCase{"GeometricMeanOfNegatives", "(0-4)#(0-9)", 0, 6, Ok},
        EvalCase{"GeometricMeanNegativeProduct", "4#(0-9)", 0, 0, Domain},
        // Remainder of the rounded operands (halves to even).
        EvalCase{"Remainder", "7%3", 0, 1, Ok},
        EvalCase{"RemainderRoundsHalfToEven", "7.5%2", 0, 0, Ok},
        EvalCase{"RemainderRoundsDown", "6.5%4", 0, 2, Ok},
        EvalCase{"RemainderLeadingMinus", "-7%3", 0, -1, Ok},
        EvalCase{"RemainderSignOfLeft", "(0-7)%3", 0, -1, Ok},
        EvalCase{"RemainderNoNegativeZero", "(0-6)%3", 0, 0, Ok},
        EvalCase{"RemainderByZero", "7%0", 0, E10, Domain},
        // Division and multiplication failures.
        EvalCase{"DivideByZero", "1/0", 0, E10, Domain},
        EvalCase{"TimesLargeOperand", "10000000000*0.5", 0, E10, Domain},
        EvalCase{"TimesJustBelowBound", "9999999999*0.5", 0, 4999999999.5, Ok},
        EvalCase{"ClampAbove", "X*1000000", 20000, E10, Limited},
        EvalCase{"NoClampBelow", "X*1000000", -20000, -2e10, Ok},
        // Unary minus binds to its operand alone, before any operator.
        EvalCase{"MinusExponent", "2^-X", 3, 0.125, Ok},
        EvalCase{"MinusBeforePower", "2*-X^2", 3, 18, Ok},
        EvalCase{"MinusQBeforePower", "2*(-Q^2)", 0, 18, Ok, Exact, 0, 3},
        EvalCase{"LeadingMinusPower", "-X^2", 3, -9, Ok},
        EvalCase{"BracketMinusXPower", "2*(-X^2)", 3, -18, Ok},
        EvalCase{"DoubledMinus", "X*--X", 2, -2, Unreadable},
        EvalCase{"DoubledMinusZeroSign", "X*--X", 0, -0.0, Unreadable},
        EvalCase{"PlusAfterOperator", "X*+2", 5, 2, Unreadable},
        // Powers.
        EvalCase{"PowerLoop", "2^10", 0, 1024, Ok},
        EvalCase{"PowerLoopLimited", "2^40", 0, E10, Limited},
        EvalCase{"OddPowerLimited", "3^21", 0, E10, Limited},
        EvalCase{"NegativeOddPowerEscapes", "(0-3)^21", 0, -10460353203, Ok},
        EvalCase{"NegativePowerEvenStepLimited", "(0-2)^41", 0, E10, Limited},
        EvalCase{"PowerLogTooLarge", "2^24.5", 0, 0, Domain},
        EvalCase{"FractionalPower", "2^20.5", 0, 1482910.4003789306, Ok, 1e-6},
        EvalCase{"ZeroToNegative", "0^(0-1)", 0, 0, Ok},
        EvalCase{"ZeroToZero", "0^0", 0, 1, Ok},
        EvalCase{"NegativeCube", "(0-2)^3", 0, -8, Ok},
        EvalCase{"NegativeBaseNegativeExponent", "(0-2)^(0-3)", 0, -0.125, Ok},
        EvalCase{"NegativeBaseFraction", "(0-2)^0.5", 0, 0, Domain},
        EvalCase{"FourthPower", "(0-3)^4", 0, 81, Ok},
        // Roots.
        EvalCase{"SquareRoot", "X\\2", 9, 3, Ok},
        EvalCase{"CubeRoot", "8\\3", 0, 2, Ok},
        EvalCase{"RootOfZeroDegree", "X\\0", 9, 0, Domain},
        EvalCase{"RootOfNegative", "(0-8)\\3", 0, 0, Domain},
        EvalCase{"RootHalfIsSquare", "X\\0.5", 3, 9, Ok},
        EvalCase{"RootFifthIsLoop", "X\\0.2", 2, 32, Ok},
        EvalCase{"NegativeRootWholeInverse", "(0-8)\\(0-1)", 0, -0.125, Ok},
        // A power refuses to compute while the status is 2, 3 or 4, but not 1.
        EvalCase{"PowerAfterDomainFailure", "(0-2)^0.5+2^2", 0, 0, Domain},
        EvalCase{"PowerAfterClampedDivide", "1/0+X^2", 3, E10, Domain},
        EvalCase{"PowerAfterUnreadable", "X*+2^2", 0, 4, Unreadable},
        EvalCase{"RootAfterLimit", "2^40+4\\2", 0, E10, Domain},
        // The product "~".
        EvalCase{"Binomial", "5~2", 0, 10, Ok},
        EvalCase{"BinomialFull", "4~4", 0, 1, Ok},
        EvalCase{"ProductByZero", "5~0", 0, E10, Domain},
        EvalCase{"ProductFractional", "4.5~1.5", 0, 21, Ok},
        EvalCase{"ProductNegativeCount", "5~(0-2)", 0, -2.5, Ok},
        EvalCase{"ProductTooLarge", "100~50", 0, E10, Domain},
        EvalCase{"ProductAfterEarlierCode", "X*+5~2", 0, E10, Unreadable}),
    fktint_test::CaseName);

// A fixture type of its own keeps this table apart: googletest runs every TEST_P of a fixture with
// every table instantiated for it.
class Reading : public fktint_test::InterpreterParamTest<EvalCase> {};
TEST_P(Reading, ValueAndStatus) { fktint_test::ExpectCase(GetParam()); }

// Many rows pin down quirks that stored formulas could depend on, so a change of value here is a
// change of behaviour. 2X is Ok because the last character is not examined once an operand is
// complete, while 2X+1 stops at X as Unreadable. Square brackets take a negative whole number one
// lower, so [0-2] is -3, the same as [0-2.5]. P is the parameter unless PI or PHI follows through:
// PH+1 yields P and then stops at H. NulByte passes the length 3 explicitly, since a plain C
// string would end before the zero byte. 1/0+2 ends as Limited because the sum passes 1e10 and is
// clamped anew.
INSTANTIATE_TEST_SUITE_P(
    Table, Reading,
    testing::Values(
        // Where an expression ends.
        EvalCase{"UnmatchedCloseEndsAll", "X)+1", 4, 4, Ok},
        EvalCase{"LastCharacterNotExamined", "2X", 0, 2, Ok},
        EvalCase{"NoOperatorStops", "2X+1", 0, 2, Unreadable},
        EvalCase{"TrailingOperatorIgnored", "X+1*", 4, 5, Ok},
        EvalCase{"AnyCloserClosesAnyBracket", "(X+1]*2", 4, 10, Ok},
        EvalCase{"MissingCloseAtEnd", "2*(X+1", 4, 10, Ok},
        EvalCase{"EqualsIsNoOperator", "X=1", 4, 4, Unreadable},
        EvalCase{"BarClosesRoundBracket", "(X|*2", 4, 8, Ok},
        // Letters.
        EvalCase{"Pi", "PI", 0, 3.141592653589793, Ok},
        EvalCase{"GoldenRatio", "PHI", 0, 1.618033988749895, Ok},
        EvalCase{"PAsLastCharacter", "2*P", 0, 6, Ok, Exact, 3},
        EvalCase{"PAlone", "P", 0, 7, Ok, Exact, 7},
        EvalCase{"PFollowedByH", "PH+1", 0, 7, Unreadable, Exact, 7},
        EvalCase{"PBeforeOperator", "P+1", 0, 8, Ok, Exact, 7},
        EvalCase{"K2", "K2", 0, 9.869604401089358, Ok},
        EvalCase{"K6", "K6", 0, 1.6487212707, Ok},
        EvalCase{"K7IsZero", "K7", 0, 0, Ok},
        EvalCase{"KConsumesNonDigit", "KX", 5, K0, Ok},
        EvalCase{"KConsumesNonDigitThenOperator", "KX+1", 5, K0 + 1, Ok},
        EvalCase{"KAsLastCharacter", "K", 0, K0, Ok},
        EvalCase{"K0Plus", "K0+1", 0, 3.506628274631, Ok},
        EvalCase{"LetterE", "\xC9", 0, 2.718281828459045, Ok},
        EvalCase{"RIsZero", "R", 0, 0, Ok},
        EvalCase{"Q", "Q*2", 0, -5, Ok, Exact, 0, -2.5},
        // Brackets.
        EvalCase{"FloorBracket", "[2.7]", 0, 2, Ok},
        EvalCase{"FloorBracketNegative", "[0-2.5]", 0, -3, Ok},
        EvalCase{"FloorBracketNegativeWhole", "[0-2]", 0, -3, Ok},
        EvalCase{"AbsoluteBracket", "|0-3|", 0, 3, Ok},
        EvalCase{"AbsoluteThenOperator", "|X|*2", -3, 6, Ok},
        // Numbers.
        EvalCase{"LeadingPoint", ".5", 0, 0.5, Ok},
        EvalCase{"TrailingPoint", "5.", 0, 5, Ok},
        EvalCase{"LonePoint", ".+1", 0, 1, Ok},
        EvalCase{"LeadingZeros", "0-00012.500", 0, -12.5, Ok},
        EvalCase{"NoExponentPart", "1E5", 0, 1, Unreadable},
        EvalCase{"TwoPointsReadToSecond", "1.2.3", 0, 1.2, Ok},
        EvalCase{"LongDigitRunRoundsCorrectly", "0-123456789012345678901234567890", 0,
                 -1.2345678901234568e29, Ok},
        EvalCase{"LongFraction", "0.1000000000000000055511151231257827021181583404541015625", 0, 0.1, Ok},
        // Characters that start nothing.
        EvalCase{"YNotReplaced", "Y", 0, 0, Unreadable},
        EvalCase{"SmallLetter", "x", 0, 0, Unreadable},
        EvalCase{"LetterU", "U(2)", 0, 0, Unreadable},
        EvalCase{"Empty", "", 0, 0, Unreadable},
        EvalCase{"BlanksOnly", "   ", 0, 0, Unreadable},
        EvalCase{"NulByte", std::string("1+\0", 3) + "2", 0, 1, Unreadable},
        EvalCase{"HighByte", "\xFF", 0, 0, Unreadable},
        // Status codes: the last one written counts.
        EvalCase{"ClampOverwritesDomainCode", "1/0+2", 0, E10, Limited},
        EvalCase{"LaterErrorOverwrites", "4#(0-1)+Z", 0, 0, Unreadable}),
    fktint_test::CaseName);

// These rows cover spellings that are evened out before or during reading, so each value must
// equal that of the plain form.
class Normalisation : public fktint_test::InterpreterParamTest<EvalCase> {};
TEST_P(Normalisation, ValueAndStatus) { fktint_test::ExpectCase(GetParam()); }

// Only X gets the bracket rule: 1+(-X^2) at 3 is 1 - 9 = -8, but 1+(-Q^2) with Q = 3 is 1 + 9 =
// 10. The rule must apply at every place in the text: (-X^2)+(-X^3) at 2 is -4 - 8 = -12. A blank
// ahead of a leading minus must not hide it, or -X^2 would turn from -9 into 9.
INSTANTIATE_TEST_SUITE_P(
    Table, Normalisation,
    testing::Values(
        EvalCase{"DecimalComma", "1,5*2", 0, 3, Ok},
        EvalCase{"LeadingPlus", "+X", 6, 6, Ok},
        EvalCase{"LeadingMinus", "-X", 6, -6, Ok},
        EvalCase{"BlanksRemoved", " 2 + 3 * 4 ", 0, 14, Ok},
        EvalCase{"BlankBeforeLeadingMinus", " -X^2", 3, -9, Ok},
        EvalCase{"MinusXPowerInBracket", "1+(-X^2)", 3, -8, Ok},
        EvalCase{"MinusXPowerTwice", "(-X^2)+(-X^3)", 2, -12, Ok},
        EvalCase{"MinusQPowerNotRewritten", "1+(-Q^2)", 0, 10, Ok, Exact, 0, 3},
        EvalCase{"MinusXTimesNotRewritten", "(-X*2)", 3, -6, Ok}),
    fktint_test::CaseName);

// Here the last field matters: it checks the value left in P, which outlives the evaluation.
class Semicolon : public fktint_test::InterpreterParamTest<EvalCase> {};
TEST_P(Semicolon, ValueStatusAndP) { fktint_test::ExpectCase(GetParam()); }

// A semicolon stores the operand behind it in P and passes the left value on unchanged. P;5+P with
// P = 2 reads 2, stores 5, then adds the new P: 7. In X;1+1 only the first 1 is stored, and the
// sum goes on from X to 2.
INSTANTIATE_TEST_SUITE_P(
    Table, Semicolon,
    testing::Values(
        EvalCase{"StoresAndLaterPReads", "X;3+P", 1, 4, Ok, Exact, 0, 0, 3},
        EvalCase{"TakesOnlyNextOperand", "X;1+1", 1, 2, Ok, Exact, 0, 0, 1},
        EvalCase{"EarlierPReadsOldValue", "P;5+P", 0, 7, Ok, Exact, 2, 0, 5},
        EvalCase{"LastStoreStays", "X;1;2", 4, 4, Ok, Exact, 0, 0, 2},
        EvalCase{"NoStoreKeepsP", "X+1", 4, 5, Ok, Exact, 9, 0, 9},
        EvalCase{"StoreInsideBracket", "(X;3)*P", 2, 6, Ok, Exact, 0, 0, 3}),
    fktint_test::CaseName);

using Entry = fktint_test::InterpreterTest;

// The text is read through a view, so the caller's text cannot change:
// the comma and the blank are dealt with while reading.
static_assert(std::is_same_v<decltype(&fktint::EvalFormula), double (*)(std::string_view, double)>);

// Uses a named string rather than a literal, so the text goes through the conversion to a view.
TEST_F(Entry, CommaReadAsPointAndBlankSkipped) {
    const std::string text = "1,5* 2";
    // The blank stands between operator and operand, and the text still reads as 1.5*2.
    EXPECT_EQ(fktint::EvalFormula(text, 0), 3);
}

// The status is a global that outlives a call, so an old error must not leak into the next result.
TEST_F(Entry, StatusResetForEveryNonEmptyText) {
    fktint::EvalFormula("Z", 0);
    // Asserted rather than expected: unless the first call really leaves an error behind, the Ok
    // below proves nothing about the reset.
    ASSERT_EQ(fktint::CalcError, fktint::CalcStatus::Unreadable);
    EXPECT_EQ(fktint::EvalFormula("1+1", 0), 2);
    EXPECT_EQ(fktint::CalcError, fktint::CalcStatus::Ok);
}

// Unlike the status, P and Q carry over from one evaluation to the next.
TEST_F(Entry, ParametersKeptBetweenEvaluations) {
    fktint::ParamQ = 1.5;
    // Run only for its side effect of storing 4 in P; the returned value does not matter.
    fktint::EvalFormula("X;4", 0);
    // 4 from the previous text plus 1.5 set directly gives 5.5, so neither parameter was cleared
    // in between.
    EXPECT_EQ(fktint::EvalFormula("P+Q", 0), 5.5);
}

}  // namespace
