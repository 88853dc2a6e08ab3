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

// Upper bound for results, and also the value of several refused operations: 1/0, 7%0, 5~0 and
// 100~50 give it with Domain. The bound works on one side. X*1000000 at 20000 would be 2e10 and
// comes back as E10 with Limited, while at -20000 it stays -2e10 with Ok. A factor of 10000000000
// is already refused with Domain, whereas 9999999999 still multiplies.
constexpr double E10 = 1e10;
// Expected for K before a 0, before a character that is not a digit, and at the end of the text.
// The row K0Plus writes its sum 3.506628274631 out as a literal, so a change here has to be
// carried over there.
constexpr double K0 = 2.506628274631;

// The rows fix the grouping with texts where another grouping gives another number. 2^3^2 must be
// (2^3)^2 = 64, not 2^9 = 512, and 8/2/2 must be 2, not 8. A minus after an operator belongs to
// its operand, so 2*-X^2 at 3 is 2*(-3)^2 = 18. Right after an opening bracket a minus before a
// power of X negates the whole power, so 2*(-X^2) is -18, but the same text with Q gives 18.
class Operators : public fktint_test::InterpreterParamTest<EvalCase> {};
// GoogleTest runs this body once for each row of the table, and the row arrives through
// GetParam(). The suites need fixture classes of their own although the classes are empty: TEST_P
// and the instantiation meet through the class name, so with one shared class each body would run
// on each table.
TEST_P(Operators, ValueAndStatus) { fktint_test::ExpectCase(GetParam()); }

// The middle dot rows split the text into two literals because a hex escape takes in all hex
// digits that follow and would swallow the 4. Some values show the steps of a loop. (0-2)^41 is
// Limited because it passes (-2)^34 = 17179869184, which is above E10, while (0-3)^21 steps from
// 3486784401 to -10460353203 and escapes the bound. 4.5~1.5 is 4.5/1.5 * 3.5/0.5 = 3 * 7 = 21, and
// 5~(0-2) stops after its first factor, 5/-2 = -2.5.
INSTANTIATE_TEST_SUITE_P(
    Table, Operators,
    testing::Values(
        // Precedence: three levels, every one left-associative.
        EvalCase{.name = "PlusTimes", .text = "2+3*4", .x = 0, .expected = 14, .status = Ok},
        EvalCase{.name = "TimesPlus", .text = "2*3+4", .x = 0, .expected = 10, .status = Ok},
        EvalCase{.name = "PowerLeftAssociative", .text = "2^3^2", .x = 0, .expected = 64, .status = Ok},
        EvalCase{.name = "MinusLeftAssociative", .text = "2-3-4", .x = 0, .expected = -5, .status = Ok},
        EvalCase{.name = "DivideLeftAssociative", .text = "8/2/2", .x = 0, .expected = 2, .status = Ok},
        EvalCase{.name = "PowerBeforeTimesInBracket", .text = "2*(3+4^2)", .x = 0, .expected = 38, .status = Ok},
        EvalCase{.name = "BracketInsideHighLevel", .text = "2^(3*4+1)", .x = 0, .expected = 8192, .status = Ok},
        EvalCase{.name = "MiddleDotMultiplies", .text = "3\xB7" "4", .x = 0, .expected = 12, .status = Ok},
        EvalCase{.name = "MiddleDotLevelTwo", .text = "2+3\xB7" "4", .x = 0, .expected = 14, .status = Ok},
        // The level-1 operators besides + and -.
        EvalCase{.name = "Smaller", .text = "5<2", .x = 0, .expected = 2, .status = Ok},
        EvalCase{.name = "Larger", .text = "1>2", .x = 0, .expected = 2, .status = Ok},
        EvalCase{.name = "Mean", .text = "7&9", .x = 0, .expected = 8, .status = Ok},
        EvalCase{.name = "GeometricMean", .text = "4#9", .x = 0, .expected = 6, .status = Ok},
        EvalCase{.name = "GeometricMeanOfNegatives", .text = "(0-4)#(0-9)", .x = 0, .expected = 6, .status = Ok},
        EvalCase{.name = "GeometricMeanNegativeProduct", .text = "4#(0-9)", .x = 0, .expected = 0, .status = Domain},
        // Remainder of the rounded operands (halves to even).
        EvalCase{.name = "Remainder", .text = "7%3", .x = 0, .expected = 1, .status = Ok},
        EvalCase{.name = "RemainderRoundsHalfToEven", .text = "7.5%2", .x = 0, .expected = 0, .status = Ok},
        EvalCase{.name = "RemainderRoundsDown", .text = "6.5%4", .x = 0, .expected = 2, .status = Ok},
        EvalCase{.name = "RemainderLeadingMinus", .text = "-7%3", .x = 0, .expected = -1, .status = Ok},
        EvalCase{.name = "RemainderSignOfLeft", .text = "(0-7)%3", .x = 0, .expected = -1, .status = Ok},
        EvalCase{.name = "RemainderNoNegativeZero", .text = "(0-6)%3", .x = 0, .expected = 0, .status = Ok},
        EvalCase{.name = "RemainderByZero", .text = "7%0", .x = 0, .expected = E10, .status = Domain},
        // Division and multiplication failures.
        EvalCase{.name = "DivideByZero", .text = "1/0", .x = 0, .expected = E10, .status = Domain},
        EvalCase{.name = "TimesLargeOperand", .text = "10000000000*0.5", .x = 0, .expected = E10, .status = Domain},
        EvalCase{.name = "TimesJustBelowBound", .text = "9999999999*0.5", .x = 0, .expected = 4999999999.5, .status = Ok},
        EvalCase{.name = "ClampAbove", .text = "X*1000000", .x = 20000, .expected = E10, .status = Limited},
        EvalCase{.name = "NoClampBelow", .text = "X*1000000", .x = -20000, .expected = -2e10, .status = Ok},
        // Unary minus binds to its operand alone, before any operator.
        EvalCase{.name = "MinusExponent", .text = "2^-X", .x = 3, .expected = 0.125, .status = Ok},
        EvalCase{.name = "MinusBeforePower", .text = "2*-X^2", .x = 3, .expected = 18, .status = Ok},
        EvalCase{.name = "MinusQBeforePower", .text = "2*(-Q^2)", .x = 0, .expected = 18, .status = Ok, .tolerance = Exact, .p = 0, .q = 3},
        EvalCase{.name = "LeadingMinusPower", .text = "-X^2", .x = 3, .expected = -9, .status = Ok},
        EvalCase{.name = "BracketMinusXPower", .text = "2*(-X^2)", .x = 3, .expected = -18, .status = Ok},
        EvalCase{.name = "DoubledMinus", .text = "X*--X", .x = 2, .expected = -2, .status = Unreadable},
        EvalCase{.name = "DoubledMinusZeroSign", .text = "X*--X", .x = 0, .expected = -0.0, .status = Unreadable},
        EvalCase{.name = "PlusAfterOperator", .text = "X*+2", .x = 5, .expected = 2, .status = Unreadable},
        // Powers.
        EvalCase{.name = "PowerLoop", .text = "2^10", .x = 0, .expected = 1024, .status = Ok},
        EvalCase{.name = "PowerLoopLimited", .text = "2^40", .x = 0, .expected = E10, .status = Limited},
        EvalCase{.name = "OddPowerLimited", .text = "3^21", .x = 0, .expected = E10, .status = Limited},
        EvalCase{.name = "NegativeOddPowerEscapes", .text = "(0-3)^21", .x = 0, .expected = -10460353203, .status = Ok},
        EvalCase{.name = "NegativePowerEvenStepLimited", .text = "(0-2)^41", .x = 0, .expected = E10, .status = Limited},
        EvalCase{.name = "PowerLogTooLarge", .text = "2^24.5", .x = 0, .expected = 0, .status = Domain},
        EvalCase{.name = "FractionalPower", .text = "2^20.5", .x = 0, .expected = 1482910.4003789306, .status = Ok, .tolerance = 1e-6},
        EvalCase{.name = "ZeroToNegative", .text = "0^(0-1)", .x = 0, .expected = 0, .status = Ok},
        EvalCase{.name = "ZeroToZero", .text = "0^0", .x = 0, .expected = 1, .status = Ok},
        EvalCase{.name = "NegativeCube", .text = "(0-2)^3", .x = 0, .expected = -8, .status = Ok},
        EvalCase{.name = "NegativeBaseNegativeExponent", .text = "(0-2)^(0-3)", .x = 0, .expected = -0.125, .status = Ok},
        EvalCase{.name = "NegativeBaseFraction", .text = "(0-2)^0.5", .x = 0, .expected = 0, .status = Domain},
        EvalCase{.name = "FourthPower", .text = "(0-3)^4", .x = 0, .expected = 81, .status = Ok},
        // Roots.
        EvalCase{.name = "SquareRoot", .text = "X\\2", .x = 9, .expected = 3, .status = Ok},
        EvalCase{.name = "CubeRoot", .text = "8\\3", .x = 0, .expected = 2, .status = Ok},
        EvalCase{.name = "RootOfZeroDegree", .text = "X\\0", .x = 9, .expected = 0, .status = Domain},
        EvalCase{.name = "RootOfNegative", .text = "(0-8)\\3", .x = 0, .expected = 0, .status = Domain},
        EvalCase{.name = "RootHalfIsSquare", .text = "X\\0.5", .x = 3, .expected = 9, .status = Ok},
        EvalCase{.name = "RootFifthIsLoop", .text = "X\\0.2", .x = 2, .expected = 32, .status = Ok},
        EvalCase{.name = "NegativeRootWholeInverse", .text = "(0-8)\\(0-1)", .x = 0, .expected = -0.125, .status = Ok},
        // A power refuses to compute while the status is 2, 3 or 4, but not 1.
        EvalCase{.name = "PowerAfterDomainFailure", .text = "(0-2)^0.5+2^2", .x = 0, .expected = 0, .status = Domain},
        EvalCase{.name = "PowerAfterClampedDivide", .text = "1/0+X^2", .x = 3, .expected = E10, .status = Domain},
        EvalCase{.name = "PowerAfterUnreadable", .text = "X*+2^2", .x = 0, .expected = 4, .status = Unreadable},
        EvalCase{.name = "RootAfterLimit", .text = "2^40+4\\2", .x = 0, .expected = E10, .status = Domain},
        // The product "~".
        EvalCase{.name = "Binomial", .text = "5~2", .x = 0, .expected = 10, .status = Ok},
        EvalCase{.name = "BinomialFull", .text = "4~4", .x = 0, .expected = 1, .status = Ok},
        EvalCase{.name = "ProductByZero", .text = "5~0", .x = 0, .expected = E10, .status = Domain},
        EvalCase{.name = "ProductFractional", .text = "4.5~1.5", .x = 0, .expected = 21, .status = Ok},
        EvalCase{.name = "ProductNegativeCount", .text = "5~(0-2)", .x = 0, .expected = -2.5, .status = Ok},
        EvalCase{.name = "ProductTooLarge", .text = "100~50", .x = 0, .expected = E10, .status = Domain},
        EvalCase{.name = "ProductAfterEarlierCode", .text = "X*+5~2", .x = 0, .expected = E10, .status = Unreadable}),
    fktint_test::CaseName);

// After an operand the reader wants an operator, and what stands there decides the status. In 2X
// the X is the last character and is not examined, so the result is 2 with Ok. In 2X+1 it is
// examined, is no operator and stops the reading with Unreadable. A closer without an opener ends
// the whole text with Ok, so X)+1 at 4 is 4. Closers need not match their opener: (X+1]*2 is 10
// and (X|*2 is 8.
class Reading : public fktint_test::InterpreterParamTest<EvalCase> {};
// A failed reading still returns a number, so the rows pin the value next to the status: PH+1
// returns P and 1E5 returns 1. The status can change on the way. In 1/0+2 the division writes
// Domain, then E10 + 2 passes the bound and Limited replaces it. In 1/0+X^2 from the operator
// table the refused power adds 0, the sum stays at E10 and Domain remains.
TEST_P(Reading, ValueAndStatus) { fktint_test::ExpectCase(GetParam()); }

// K takes the next character with it, digit or not, so KX+1 at 5 is K0 + 1 and X is not read. The
// floor bracket gives -3 for -2.5 and also for -2, so a negative whole number goes down by one as
// well. The NulByte text is built with an explicit length of 3 because the constructor without a
// length would stop at the NUL. The NUL stands where an operand belongs and counts as 0, which
// leaves 1 with Unreadable.
INSTANTIATE_TEST_SUITE_P(
    Table, Reading,
    testing::Values(
        // Where an expression ends.
        EvalCase{.name = "UnmatchedCloseEndsAll", .text = "X)+1", .x = 4, .expected = 4, .status = Ok},
        EvalCase{.name = "LastCharacterNotExamined", .text = "2X", .x = 0, .expected = 2, .status = Ok},
        EvalCase{.name = "NoOperatorStops", .text = "2X+1", .x = 0, .expected = 2, .status = Unreadable},
        EvalCase{.name = "TrailingOperatorIgnored", .text = "X+1*", .x = 4, .expected = 5, .status = Ok},
        EvalCase{.name = "AnyCloserClosesAnyBracket", .text = "(X+1]*2", .x = 4, .expected = 10, .status = Ok},
        EvalCase{.name = "MissingCloseAtEnd", .text = "2*(X+1", .x = 4, .expected = 10, .status = Ok},
        EvalCase{.name = "EqualsIsNoOperator", .text = "X=1", .x = 4, .expected = 4, .status = Unreadable},
        EvalCase{.name = "BarClosesRoundBracket", .text = "(X|*2", .x = 4, .expected = 8, .status = Ok},
        // Letters.
        EvalCase{.name = "Pi", .text = "PI", .x = 0, .expected = 3.141592653589793, .status = Ok},
        EvalCase{.name = "GoldenRatio", .text = "PHI", .x = 0, .expected = 1.618033988749895, .status = Ok},
        EvalCase{.name = "PAsLastCharacter", .text = "2*P", .x = 0, .expected = 6, .status = Ok, .tolerance = Exact, .p = 3},
        EvalCase{.name = "PAlone", .text = "P", .x = 0, .expected = 7, .status = Ok, .tolerance = Exact, .p = 7},
        EvalCase{.name = "PFollowedByH", .text = "PH+1", .x = 0, .expected = 7, .status = Unreadable, .tolerance = Exact, .p = 7},
        EvalCase{.name = "PBeforeOperator", .text = "P+1", .x = 0, .expected = 8, .status = Ok, .tolerance = Exact, .p = 7},
        EvalCase{.name = "K2", .text = "K2", .x = 0, .expected = 9.869604401089358, .status = Ok},
        EvalCase{.name = "K6", .text = "K6", .x = 0, .expected = 1.6487212707, .status = Ok},
        EvalCase{.name = "K7IsZero", .text = "K7", .x = 0, .expected = 0, .status = Ok},
        EvalCase{.name = "KConsumesNonDigit", .text = "KX", .x = 5, .expected = K0, .status = Ok},
        EvalCase{.name = "KConsumesNonDigitThenOperator", .text = "KX+1", .x = 5, .expected = K0 + 1, .status = Ok},
        EvalCase{.name = "KAsLastCharacter", .text = "K", .x = 0, .expected = K0, .status = Ok},
        EvalCase{.name = "K0Plus", .text = "K0+1", .x = 0, .expected = 3.506628274631, .status = Ok},
        EvalCase{.name = "LetterE", .text = "\xC9", .x = 0, .expected = 2.718281828459045, .status = Ok},
        EvalCase{.name = "RIsZero", .text = "R", .x = 0, .expected = 0, .status = Ok},
        EvalCase{.name = "Q", .text = "Q*2", .x = 0, .expected = -5, .status = Ok, .tolerance = Exact, .p = 0, .q = -2.5},
        // Brackets.
        EvalCase{.name = "FloorBracket", .text = "[2.7]", .x = 0, .expected = 2, .status = Ok},
        EvalCase{.name = "FloorBracketNegative", .text = "[0-2.5]", .x = 0, .expected = -3, .status = Ok},
        EvalCase{.name = "FloorBracketNegativeWhole", .text = "[0-2]", .x = 0, .expected = -3, .status = Ok},
        EvalCase{.name = "AbsoluteBracket", .text = "|0-3|", .x = 0, .expected = 3, .status = Ok},
        EvalCase{.name = "AbsoluteThenOperator", .text = "|X|*2", .x = -3, .expected = 6, .status = Ok},
        // Numbers.
        EvalCase{.name = "LeadingPoint", .text = ".5", .x = 0, .expected = 0.5, .status = Ok},
        EvalCase{.name = "TrailingPoint", .text = "5.", .x = 0, .expected = 5, .status = Ok},
        EvalCase{.name = "LonePoint", .text = ".+1", .x = 0, .expected = 1, .status = Ok},
        EvalCase{.name = "LeadingZeros", .text = "0-00012.500", .x = 0, .expected = -12.5, .status = Ok},
        EvalCase{.name = "NoExponentPart", .text = "1E5", .x = 0, .expected = 1, .status = Unreadable},
        EvalCase{.name = "TwoPointsReadToSecond", .text = "1.2.3", .x = 0, .expected = 1.2, .status = Ok},
        EvalCase{.name = "LongDigitRunRoundsCorrectly", .text = "0-123456789012345678901234567890", .x = 0, .expected = -1.2345678901234568e29, .status = Ok},
        EvalCase{.name = "LongFraction", .text = "0.1000000000000000055511151231257827021181583404541015625", .x = 0, .expected = 0.1, .status = Ok},
        // Characters that start nothing.
        EvalCase{.name = "YNotReplaced", .text = "Y", .x = 0, .expected = 0, .status = Unreadable},
        EvalCase{.name = "SmallLetter", .text = "x", .x = 0, .expected = 0, .status = Unreadable},
        EvalCase{.name = "LetterU", .text = "U(2)", .x = 0, .expected = 0, .status = Unreadable},
        EvalCase{.name = "Empty", .text = "", .x = 0, .expected = 0, .status = Unreadable},
        EvalCase{.name = "BlanksOnly", .text = "   ", .x = 0, .expected = 0, .status = Unreadable},
        EvalCase{.name = "NulByte", .text = std::string("1+\0", 3) + "2", .x = 0, .expected = 1, .status = Unreadable},
        EvalCase{.name = "HighByte", .text = "\xFF", .x = 0, .expected = 0, .status = Unreadable},
        // Status codes: the last one written counts.
        EvalCase{.name = "ClampOverwritesDomainCode", .text = "1/0+2", .x = 0, .expected = E10, .status = Limited},
        EvalCase{.name = "LaterErrorOverwrites", .text = "4#(0-1)+Z", .x = 0, .expected = 0, .status = Unreadable}),
    fktint_test::CaseName);

// These rows fix how commas, blanks and signs are treated. (-X^2)+(-X^3) at 2 must be -4 - 8 =
// -12. With the minus bound to X alone it would be 4 - 8 = -4, and with just the first bracket
// treated the sum would still be -12, so 1+(-X^2) and this row belong together. Q has no such
// rule: 1+(-Q^2) with Q at 3 is 1 + 9 = 10.
class Normalisation : public fktint_test::InterpreterParamTest<EvalCase> {};
TEST_P(Normalisation, ValueAndStatus) { fktint_test::ExpectCase(GetParam()); }

// The blank in front of -X^2 must not hide that the minus leads the text, or the minus would bind
// to X and give 9 instead of -9. (-X*2) is -6 under either binding, so that row guards the value
// but cannot tell which binding was used.
INSTANTIATE_TEST_SUITE_P(
    Table, Normalisation,
    testing::Values(
        EvalCase{.name = "DecimalComma", .text = "1,5*2", .x = 0, .expected = 3, .status = Ok},
        EvalCase{.name = "LeadingPlus", .text = "+X", .x = 6, .expected = 6, .status = Ok},
        EvalCase{.name = "LeadingMinus", .text = "-X", .x = 6, .expected = -6, .status = Ok},
        EvalCase{.name = "BlanksRemoved", .text = " 2 + 3 * 4 ", .x = 0, .expected = 14, .status = Ok},
        EvalCase{.name = "BlankBeforeLeadingMinus", .text = " -X^2", .x = 3, .expected = -9, .status = Ok},
        EvalCase{.name = "MinusXPowerInBracket", .text = "1+(-X^2)", .x = 3, .expected = -8, .status = Ok},
        EvalCase{.name = "MinusXPowerTwice", .text = "(-X^2)+(-X^3)", .x = 2, .expected = -12, .status = Ok},
        EvalCase{.name = "MinusQPowerNotRewritten", .text = "1+(-Q^2)", .x = 0, .expected = 10, .status = Ok, .tolerance = Exact, .p = 0, .q = 3},
        EvalCase{.name = "MinusXTimesNotRewritten", .text = "(-X*2)", .x = 3, .expected = -6, .status = Ok}),
    fktint_test::CaseName);

// A semicolon keeps the value on its left and puts the operand on its right into P as a side
// effect. In X;3+P at 1 the 3 goes into P, the value stays 1, and the later P reads 3, which makes
// 4. Reading runs from left to right, so in P;5+P with P at 2 the first P still gives 2 and the
// second gives 5, together 7.
class Semicolon : public fktint_test::InterpreterParamTest<EvalCase> {};
// These rows also set pAfter, the value P must hold afterwards, because the result alone can miss
// a store. X;1;2 at 4 is 4 whatever was stored, and it takes P = 2 to show that the second store
// came last. X+1 starts with P at 9 and must leave it at 9.
TEST_P(Semicolon, ValueStatusAndP) { fktint_test::ExpectCase(GetParam()); }

// X;1+1 shows how far a store reaches: just the 1 goes into P, and the +1 is added to X, giving 2.
// Had the store taken the whole rest, the value would be 1 and P would be 2. In (X;3)*P the store
// inside the bracket is seen outside it, so at 2 the result is 2*3 = 6.
INSTANTIATE_TEST_SUITE_P(
    Table, Semicolon,
    testing::Values(
        EvalCase{.name = "StoresAndLaterPReads", .text = "X;3+P", .x = 1, .expected = 4, .status = Ok, .tolerance = Exact, .p = 0, .q = 0, .pAfter = 3},
        EvalCase{.name = "TakesOnlyNextOperand", .text = "X;1+1", .x = 1, .expected = 2, .status = Ok, .tolerance = Exact, .p = 0, .q = 0, .pAfter = 1},
        EvalCase{.name = "EarlierPReadsOldValue", .text = "P;5+P", .x = 0, .expected = 7, .status = Ok, .tolerance = Exact, .p = 2, .q = 0, .pAfter = 5},
        EvalCase{.name = "LastStoreStays", .text = "X;1;2", .x = 4, .expected = 4, .status = Ok, .tolerance = Exact, .p = 0, .q = 0, .pAfter = 2},
        EvalCase{.name = "NoStoreKeepsP", .text = "X+1", .x = 4, .expected = 5, .status = Ok, .tolerance = Exact, .p = 9, .q = 0, .pAfter = 9},
        EvalCase{.name = "StoreInsideBracket", .text = "(X;3)*P", .x = 2, .expected = 6, .status = Ok, .tolerance = Exact, .p = 0, .q = 0, .pAfter = 3}),
    fktint_test::CaseName);

using Entry = fktint_test::InterpreterTest;

// The text is read through a view, so the caller's text cannot change:
// the comma and the blank are dealt with while reading.
static_assert(std::is_same_v<decltype(&fktint::EvalFormula), double (*)(std::string_view, double)>);

// The text reads as 1.5*2. Both factors and the product 3 are exact in binary, so EXPECT_EQ needs
// no tolerance.
TEST_F(Entry, CommaReadAsPointAndBlankSkipped) {
    const std::string text = "1,5* 2";
    EXPECT_EQ(fktint::EvalFormula(text, 0), 3);
}

// CalcError is shared state that outlives a call, so an evaluation that succeeds has to clear the
// code left by an earlier failure.
TEST_F(Entry, StatusResetForEveryNonEmptyText) {
    fktint::EvalFormula("Z", 0);
    // An ASSERT, because the last check proves nothing unless a failure code was really there
    // before the second call.
    ASSERT_EQ(fktint::CalcError, fktint::CalcStatus::Unreadable);
    EXPECT_EQ(fktint::EvalFormula("1+1", 0), 2);
    EXPECT_EQ(fktint::CalcError, fktint::CalcStatus::Ok);
}

// P and Q outlive a call. Q is set from outside and P by the store in the first text, and the
// second text reads both: 4 + 1.5 = 5.5. A reset at the start of an evaluation would break
// formulas that rely on a value stored earlier.
TEST_F(Entry, ParametersKeptBetweenEvaluations) {
    fktint::ParamQ = 1.5;
    // Called for its store alone; the returned value of X is dropped.
    fktint::EvalFormula("X;4", 0);
    EXPECT_EQ(fktint::EvalFormula("P+Q", 0), 5.5);
}

}  // namespace
