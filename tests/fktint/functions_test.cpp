// SPDX-License-Identifier: GPL-3.0-or-later
// The function library: finding names, and each family's values, guards
// and status codes.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "eval_case.h"
#include "functions.h"

namespace {

using fktint_test::EvalCase;
using enum fktint::CalcStatus;
using fktint_test::Exact;

// Checks the formula interpreter's named functions at two levels. Name lookup is tested directly
// on the blank-separated name string and its entry table; values, guards and status codes are
// tested by evaluating whole formula texts. The value rows feed one parameterised test, which
// presets P and Q, evaluates the text at X and compares value, status and sometimes P afterwards.
// Interpreter state is global, so the fixtures reset it before each formula test. The random-draw
// tests depend on that reset and on the order of their evaluations, since successive formulas
// continue one sequence.
constexpr double Pi = 3.141592653589793;
// The value several guards return in place of a result. The status beside it differs by function:
// the rows below expect Ok from SQR, SINH and BI, Domain from COSH, and Unreadable from TANH and
// COTH, so a row must pin both.
constexpr double E10 = 1e10;
// Absolute tolerance for results that pass through rounded steps. Being nonzero, it makes
// ExpectCase use EXPECT_NEAR; a row that gives no tolerance has Exact, which compares bits and so
// tells +0 from -0.
constexpr double Near = 1e-9;

struct Position {
    const char* name;
    // Counted from 1, not 0. SQR begins at 1 and takes three letters and a blank, so SQRT begins
    // at 5.
    int position;
};

// Every name with the position at which it begins; this pins the exact
// name string.
TEST(FunctionNames, EveryNameAtItsPosition) {
    // The rows must stay in the order of the name string, because the list is compared with it in
    // sequence further down. Lengthening a name or inserting one in the middle shifts the position
    // of each name after it.
    const Position table[] = {
        {"SQR", 1},        {"SQRT", 5},      {"EXP", 10},      {"LN", 14},        {"ABS", 17},
        {"SI", 21},        {"SIN", 24},      {"COS", 28},      {"TAN", 32},       {"ARCCOS", 36},
        {"LG", 43},        {"ARCTAN", 46},   {"SINH", 53},     {"COSH", 58},      {"TANH", 63},
        {"INT", 68},       {"SGN", 72},      {"F1", 76},       {"F2", 79},        {"F3", 82},
        {"F4", 85},        {"COT", 88},      {"LD", 92},       {"ARCSIN", 95},    {"ARSINH", 102},
        {"ARCOSH", 109},   {"ARTANH", 116},  {"SEC", 123},     {"GAMMA", 127},    {"GAUSS", 133},
        {"MCARLO", 139},   {"CI", 146},      {"EI", 149},      {"BETA", 152},     {"BESSJ0", 157},
        {"BESSJ1", 164},   {"WURZEL", 171},  {"WURZEL3", 178}, {"EHOCH", 186},    {"WURZEL4", 192},
        {"W3", 200},       {"W4", 203},      {"LOG", 206},     {"CSC", 210},      {"WP", 214},
        {"F5", 217},       {"VORZEICHEN", 220}, {"FRAC", 231}, {"EXPP", 236},     {"GAMMALN", 241},
        {"HEAVISIDE", 249}, {"SINW", 259},   {"COSW", 264},    {"TANW", 269},     {"COTW", 274},
        {"ARCTANW", 279},  {"ARCSINW", 287}, {"GSUMME", 295},  {"SN", 302},       {"CN", 305},
        {"DN", 308},       {"EULERPHI", 311}, {"AI", 320},     {"BI", 323},       {"ARCCOT", 326},
        {"ARCSEC", 333},   {"DIGAMMA", 340}, {"TIME", 348},    {"ARCCSC", 353},   {"COTH", 360},
        {"SZ", 365},       {"W5", 368},
    };
    // The last name, W5, begins at 368 and has two letters, so the string ends at 369 with no
    // trailing blank. A name appended at the end would leave all the positions in the table right
    // but change this size.
    EXPECT_EQ(fktint::detail::FunctionNames.size(), 369u);
    // Collects the distinct computations, so that two names wrongly wired to the same one show up
    // as a smaller set at the end.
    std::set<fktint::detail::Computation> computations;
    for (const Position& p : table) {
        EXPECT_EQ(fktint::detail::FunctionPosition(p.name), p.position) << p.name;
        const fktint::detail::FunctionEntry* f = fktint::detail::FindFunction(p.name);
        // The entry is dereferenced next, so a missing name has to stop the test here rather than
        // merely be recorded.
        ASSERT_NE(f, nullptr) << p.name;
        // The position and the entry are found through separate calls. This ties them together: a
        // full name must select its own entry and not an earlier one that merely contains or
        // begins with the same letters, such as SINH against SIN.
        EXPECT_EQ(f->name, p.name);
        computations.insert(f->compute);
    }
    // The table holds every name the interpreter knows, in its order.
    std::vector<std::string> held;
    // Splits the string independently of the lookup code. The loop above can only notice names
    // that are in the table; this one also finds names that were added to the string but not
    // listed.
    for (std::string_view rest = fktint::detail::FunctionNames; !rest.empty();) {
        // For the last name find returns npos, and the minimum turns that into the remaining
        // length, so the name runs to the end of the string.
        const std::size_t blank = std::min(rest.find(' '), rest.size());
        held.emplace_back(rest.substr(0, blank));
        // Drops the name and its blank. At the last name, W5, the remaining size is 2 and blank +
        // 1 is 3; removing more than the view holds is undefined, hence the clamp to 2, which
        // empties the view and ends the loop.
        rest.remove_prefix(std::min(blank + 1, rest.size()));
    }
    std::vector<std::string> listed;
    for (const Position& p : table) listed.emplace_back(p.name);
    // Comparing as vectors checks content, order and number at once. A set would hide a swapped
    // pair or a duplicate.
    EXPECT_EQ(listed, held);
    // The table has 72 names, and 72 less the five aliases leaves 67. A new function raises this
    // number by one, while a new alias leaves it as it is.
    EXPECT_EQ(computations.size(), 67u);  // five aliases share a computation
}

// A text handed to the lookup and the full name of the entry it should reach. The text need not be
// a proper name: parts of names and texts with operators or blanks are allowed.
struct Lookup {
    const char* name;
    const char* selects;  // nullptr: nothing selected
};

// The outcome depends on where the text first occurs in the name string, and that place must be
// the start of a name. L first occurs at 14, where LN starts, so it selects LN. IN first occurs at
// 25, inside SIN, so it selects nothing, although INT begins with it further on. Reordering names
// or inserting one early can therefore change what a short name means in existing formulas.
TEST(FunctionNames, ShortenedAndInnerNames) {
    const Lookup table[] = {
        // A shortened name acts as the first name that begins with it ...
        {"S", "SQR"},   {"SQ", "SQR"},   {"E", "EXP"},     {"EX", "EXP"},       {"A", "ABS"},
        {"C", "COS"},   {"CO", "COS"},   {"L", "LN"},      {"F", "F1"},         {"V", "VORZEICHEN"},
        {"W", "WURZEL"}, {"AR", "ARCCOS"}, {"ARC", "ARCCOS"}, {"GA", "GAMMA"},  {"TA", "TAN"},
        {"SIN", "SIN"}, {"SINH", "SINH"}, {"SI", "SI"},    {"GAMMALN", "GAMMALN"}, {"W3", "W3"},
        // ... unless it occurs earlier inside another name.
        {"IN", nullptr}, {"T", nullptr}, {"G", nullptr},   {"D", nullptr},      {"H", nullptr},
        {"B", nullptr},  {"M", nullptr}, {"N", nullptr},   {"O", nullptr},      {"QR", nullptr},
        // Not in the string at all, or across a blank.
        {"E*SIN", nullptr}, {"SINUS", nullptr}, {"SINCOS", nullptr},
        // The first occurrence decides, whatever the name holds.
        {"SQR SQRT", "SQR"}, {"S LN", nullptr},
    };
    // These lookups read the name table and evaluate no formula, so the test needs no interpreter
    // fixture and the order of the rows does not matter.
    for (const Lookup& l : table) {
        const fktint::detail::FunctionEntry* f = fktint::detail::FindFunction(l.name);
        if (l.selects == nullptr) {
            EXPECT_EQ(f, nullptr) << l.name << " selects " << (f ? f->name : "");
        } else {
            // Fatal because the entry is read on the next line; the remaining rows are then not
            // tried.
            ASSERT_NE(f, nullptr) << l.name;
            EXPECT_EQ(f->name, l.selects) << l.name;
        }
    }
}

// One fixture serves all the tables below. Each row is a test of its own with a fresh reset, so a
// status or a P left behind by one row cannot reach the next.
class Calls : public fktint_test::InterpreterParamTest<EvalCase> {};
// ExpectCase stores the row's P and Q after the reset and before evaluating. A row that leaves
// them out runs with both at 0, which matters for functions that read them, such as WP, LOG, BETA
// and SN. P afterwards is compared only where the row gives pAfter.
TEST_P(Calls, ValueAndStatus) { fktint_test::ExpectCase(GetParam()); }

// How a name is cut out of a formula and what remains when that fails. The name runs up to the
// bracket, so E*SIN(X) looks up "E*SIN" and finds nothing. A failure keeps what was already
// computed: 1+IN(2) gives 1 with Unreadable. Closers are interchangeable, so SQR(X]+1 at 3 is 9 +
// 1 = 10, and a closer missing at the end is no error. The user functions yield 0 with Unreadable
// here because their texts are empty.
INSTANTIATE_TEST_SUITE_P(
    Lookup, Calls,
    testing::Values(
        EvalCase{.name = "ShortSIsSqr", .text = "S(3)", .x = 0, .expected = 9, .status = Ok},
        EvalCase{.name = "ShortWIsSquareRoot", .text = "W(16)", .x = 0, .expected = 4, .status = Ok},
        EvalCase{.name = "InnerNameNotFound", .text = "IN(1)", .x = 0, .expected = 0, .status = Unreadable},
        EvalCase{.name = "NameRunsToBracket", .text = "E*SIN(X)", .x = 1, .expected = 0, .status = Unreadable},
        EvalCase{.name = "ArgumentOfUnknownNotRead", .text = "1+IN(2)", .x = 0, .expected = 1, .status = Unreadable},
        EvalCase{.name = "NameWithoutBracketAtEnd", .text = "X*SIN", .x = 2, .expected = 0, .status = Unreadable},
        EvalCase{.name = "ShortNameWithoutBracketAtEnd", .text = "2+E", .x = 0, .expected = 2, .status = Unreadable},
        EvalCase{.name = "MissingCloseAtEnd", .text = "SQRT(X", .x = 16, .expected = 4, .status = Ok},
        EvalCase{.name = "ArgumentEndsAtAnyCloser", .text = "SQR(X]+1", .x = 3, .expected = 10, .status = Ok},
        EvalCase{.name = "NestedCalls", .text = "SQRT(SQR(X))", .x = -3, .expected = 3, .status = Ok},
        EvalCase{.name = "SmallLettersUnknown", .text = "sin(X)", .x = 0, .expected = 0, .status = Unreadable},
        EvalCase{.name = "UserFunctionOfEmptyText", .text = "F3(X)", .x = 1, .expected = 0, .status = Unreadable},
        EvalCase{.name = "AllUserFunctions", .text = "F1(X)+F2(X)+F4(X)+F5(X)", .x = 1, .expected = 0, .status = Unreadable}),
    fktint_test::CaseName);

// Guards differ in how they answer. SQR of 2e10 returns E10 and stays Ok, while EXP clamps its
// argument: EXP(200) gives e^100, about 2.69e43, also Ok. Odd roots keep the sign, and the even
// fourth root refuses a negative with Domain. WP, EXPP and LOG read P. In LOG(8;2) the semicolon
// stores 2 over the preset 10, giving 3. In LOG(X;1+1) it stores just the first 1, because it
// binds like plus, so the base is 1 and is refused.
INSTANTIATE_TEST_SUITE_P(
    PowersAndLogarithms, Calls,
    testing::Values(
        EvalCase{.name = "Sqr", .text = "SQR(0-3)", .x = 0, .expected = 9, .status = Ok},
        EvalCase{.name = "SqrZero", .text = "SQR(0)", .x = 0, .expected = 0, .status = Ok},
        EvalCase{.name = "SqrGuardKeepsCode", .text = "SQR(20000000000)", .x = 0, .expected = E10, .status = Ok},
        EvalCase{.name = "Sqrt", .text = "SQRT(9)", .x = 0, .expected = 3, .status = Ok},
        EvalCase{.name = "WurzelAlias", .text = "WURZEL(9)", .x = 0, .expected = 3, .status = Ok},
        EvalCase{.name = "SqrtNegative", .text = "SQRT(0-1)", .x = 0, .expected = 0, .status = Domain},
        EvalCase{.name = "CubeRootKeepsSign", .text = "WURZEL3(0-8)", .x = 0, .expected = -2, .status = Ok},
        EvalCase{.name = "CubeRootAlias", .text = "W3(27)", .x = 0, .expected = 3, .status = Ok},
        EvalCase{.name = "CubeRootZero", .text = "W3(0)", .x = 0, .expected = 0, .status = Ok},
        EvalCase{.name = "FourthRoot", .text = "WURZEL4(16)", .x = 0, .expected = 2, .status = Ok},
        EvalCase{.name = "FourthRootNegative", .text = "W4(0-16)", .x = 0, .expected = 0, .status = Domain},
        EvalCase{.name = "FifthRoot", .text = "W5(32)", .x = 0, .expected = 2, .status = Ok},
        EvalCase{.name = "FifthRootNegative", .text = "W5(0-32)", .x = 0, .expected = -2, .status = Ok},
        EvalCase{.name = "PthRoot", .text = "WP(9)", .x = 0, .expected = 3, .status = Ok, .tolerance = Exact, .p = 2},
        EvalCase{.name = "PthRootOfZeroDegree", .text = "WP(9)", .x = 0, .expected = 0, .status = Domain, .tolerance = Exact, .p = 0},
        EvalCase{.name = "PthRootTooLarge", .text = "WP(10000000000)", .x = 0, .expected = 0, .status = Domain, .tolerance = Exact, .p = 0.1},
        EvalCase{.name = "PthRootNonPositive", .text = "WP(0)", .x = 0, .expected = 0, .status = Domain, .tolerance = Exact, .p = 2},
        EvalCase{.name = "Exp", .text = "EXP(1)", .x = 0, .expected = 2.718281828459045, .status = Ok},
        EvalCase{.name = "EhochAlias", .text = "EHOCH(0)", .x = 0, .expected = 1, .status = Ok},
        EvalCase{.name = "ExpLimited", .text = "0-EXP(200)", .x = 0, .expected = -2.6881171418161356e43, .status = Ok},
        EvalCase{.name = "ExpLimitedBelow", .text = "EXP(0-200)", .x = 0, .expected = 3.720075976020836e-44, .status = Ok},
        EvalCase{.name = "PowerOfP", .text = "EXPP(3)", .x = 0, .expected = 8, .status = Ok, .tolerance = Exact, .p = 2},
        EvalCase{.name = "PowerOfNegativeP", .text = "EXPP(2)", .x = 0, .expected = 0, .status = Domain, .tolerance = Exact, .p = -2},
        EvalCase{.name = "PowerOfPTooLarge", .text = "EXPP(60)", .x = 0, .expected = 0, .status = Domain, .tolerance = Exact, .p = 2.718281828459045},
        EvalCase{.name = "PowerOfZeroPositive", .text = "EXPP(2)", .x = 0, .expected = 0, .status = Ok, .tolerance = Exact, .p = 0},
        EvalCase{.name = "PowerOfZeroZero", .text = "EXPP(0)", .x = 0, .expected = 1, .status = Ok, .tolerance = Exact, .p = 0},
        EvalCase{.name = "PowerOfZeroNegative", .text = "EXPP(0-1)", .x = 0, .expected = 0, .status = Domain, .tolerance = Exact, .p = 0},
        EvalCase{.name = "Ln", .text = "LN(1)", .x = 0, .expected = 0, .status = Ok},
        EvalCase{.name = "LnZero", .text = "LN(0)", .x = 0, .expected = 0, .status = Domain},
        EvalCase{.name = "Lg", .text = "LG(1000)", .x = 0, .expected = 3, .status = Ok, .tolerance = Near},
        EvalCase{.name = "LgNegative", .text = "LG(0-1)", .x = 0, .expected = 0, .status = Domain},
        EvalCase{.name = "Ld", .text = "LD(8)", .x = 0, .expected = 3, .status = Ok, .tolerance = Near},
        EvalCase{.name = "LdZero", .text = "LD(0)", .x = 0, .expected = 0, .status = Domain},
        EvalCase{.name = "LogBaseP", .text = "LOG(8)", .x = 0, .expected = 3, .status = Ok, .tolerance = Exact, .p = 2},
        EvalCase{.name = "LogBaseFromSemicolon", .text = "LOG(8;2)", .x = 0, .expected = 3, .status = Ok, .tolerance = Exact, .p = 10, .q = 0, .pAfter = 2},
        EvalCase{.name = "LogSemicolonBindsLikePlus", .text = "LOG(X;1+1)", .x = 8, .expected = 0, .status = Domain, .tolerance = Exact, .p = 10, .q = 0, .pAfter = 1},
        EvalCase{.name = "LogBaseOne", .text = "LOG(8)", .x = 0, .expected = 0, .status = Domain, .tolerance = Exact, .p = 1},
        EvalCase{.name = "LogBaseNegative", .text = "LOG(8)", .x = 0, .expected = 0, .status = Domain, .tolerance = Exact, .p = -2}),
    fktint_test::CaseName);

// COT(0) returns 0 without writing a status, shown by LN(0)+COT(0) still ending in Domain; CSC(0)
// does report Domain. The W variants SINW, COSW, TANW and COTW take degrees, but ARCTANW and
// ARCSINW are expected in radians, and positive for negative arguments: ARCTANW(-1) is -Pi/4 + Pi
// = 3*Pi/4. ARCCOT(-1) is -Pi/4, so it is not moved into the range from 0 to Pi.
INSTANTIATE_TEST_SUITE_P(
    Trigonometry, Calls,
    testing::Values(
        EvalCase{.name = "Sin", .text = "SIN(PI/2)", .x = 0, .expected = 1, .status = Ok},
        EvalCase{.name = "Cos", .text = "COS(0)", .x = 0, .expected = 1, .status = Ok},
        EvalCase{.name = "Tan", .text = "TAN(0)", .x = 0, .expected = 0, .status = Ok},
        EvalCase{.name = "TanQuarter", .text = "TAN(PI/4)", .x = 0, .expected = 1, .status = Ok, .tolerance = Near},
        EvalCase{.name = "CotZero", .text = "COT(0)", .x = 0, .expected = 0, .status = Ok},
        EvalCase{.name = "CotZeroKeepsCode", .text = "LN(0)+COT(0)", .x = 0, .expected = 0, .status = Domain},
        EvalCase{.name = "Cot", .text = "COT(PI/4)", .x = 0, .expected = 1, .status = Ok, .tolerance = Near},
        EvalCase{.name = "SecZeroIsOne", .text = "SEC(0)", .x = 0, .expected = 1, .status = Ok},
        EvalCase{.name = "CscZero", .text = "CSC(0)", .x = 0, .expected = 0, .status = Domain},
        EvalCase{.name = "Csc", .text = "CSC(PI/2)", .x = 0, .expected = 1, .status = Ok},
        EvalCase{.name = "SinDegrees", .text = "SINW(90)", .x = 0, .expected = 1, .status = Ok},
        EvalCase{.name = "CosDegrees", .text = "COSW(180)", .x = 0, .expected = -1, .status = Ok},
        EvalCase{.name = "TanDegrees", .text = "TANW(45)", .x = 0, .expected = 1, .status = Ok, .tolerance = Near},
        EvalCase{.name = "CotDegreesZero", .text = "COTW(0)", .x = 0, .expected = 0, .status = Ok},
        EvalCase{.name = "ArcSinOne", .text = "ARCSIN(1)", .x = 0, .expected = Pi / 2, .status = Ok},
        EvalCase{.name = "ArcSinMinusOne", .text = "ARCSIN(0-1)", .x = 0, .expected = -Pi / 2, .status = Ok},
        EvalCase{.name = "ArcSinOutside", .text = "ARCSIN(1.5)", .x = 0, .expected = 0, .status = Domain},
        EvalCase{.name = "ArcCos", .text = "ARCCOS(0-1)", .x = 0, .expected = Pi, .status = Ok},
        EvalCase{.name = "ArcCosOutside", .text = "ARCCOS(2)", .x = 0, .expected = 0, .status = Domain},
        EvalCase{.name = "ArcTan", .text = "ARCTAN(1)", .x = 0, .expected = Pi / 4, .status = Ok},
        EvalCase{.name = "ArcCotZero", .text = "ARCCOT(0)", .x = 0, .expected = Pi / 2, .status = Ok},
        EvalCase{.name = "ArcCotNegative", .text = "ARCCOT(0-1)", .x = 0, .expected = -Pi / 4, .status = Ok},
        EvalCase{.name = "ArcSecNegative", .text = "ARCSEC(0-2)", .x = 0, .expected = 2 * Pi / 3, .status = Ok, .tolerance = Near},
        EvalCase{.name = "ArcSecOne", .text = "ARCSEC(1)", .x = 0, .expected = 0, .status = Ok},
        EvalCase{.name = "ArcSecInside", .text = "ARCSEC(0.5)", .x = 0, .expected = 0, .status = Domain},
        EvalCase{.name = "ArcCsc", .text = "ARCCSC(2)", .x = 0, .expected = Pi / 6, .status = Ok, .tolerance = Near},
        EvalCase{.name = "ArcCscInside", .text = "ARCCSC(0.5)", .x = 0, .expected = 0, .status = Domain},
        EvalCase{.name = "ArcTanDegreesNegative", .text = "ARCTANW(0-1)", .x = 0, .expected = 3 * Pi / 4, .status = Ok},
        EvalCase{.name = "ArcSinDegreesMinusOne", .text = "ARCSINW(0-1)", .x = 0, .expected = Pi / 2, .status = Ok},
        EvalCase{.name = "ArcSinDegreesNegative", .text = "ARCSINW(0-0.5)", .x = 0, .expected = 2 * Pi / 3, .status = Ok, .tolerance = Near},
        EvalCase{.name = "ArcSinDegreesOutside", .text = "ARCSINW(2)", .x = 0, .expected = 0, .status = Domain}),
    fktint_test::CaseName);

// The guards act at 50 in size: TANH(49) is computed and rounds to 1, while TANH(50) gives E10.
// SINH(-50) gives plus E10, losing the sign. ARSINH of 300 nines is about ln 2 + 300 ln 10 =
// 691.47, although the square of its argument exceeds double. The tight tolerances are close to
// the spacing of doubles: near 0.88 neighbours lie 1.1e-16 apart, so 1e-16 demands the very same
// double, and near 22.8, with a spacing of 3.6e-15, 1e-14 allows two steps.
INSTANTIATE_TEST_SUITE_P(
    Hyperbolic, Calls,
    testing::Values(
        EvalCase{.name = "Sinh", .text = "SINH(1)", .x = 0, .expected = 1.1752011936438014, .status = Ok},
        EvalCase{.name = "SinhGuardKeepsCode", .text = "SINH(50)", .x = 0, .expected = E10, .status = Ok},
        EvalCase{.name = "SinhGuardNegative", .text = "SINH(0-50)", .x = 0, .expected = E10, .status = Ok},
        EvalCase{.name = "CoshGuard", .text = "COSH(50)", .x = 0, .expected = E10, .status = Domain},
        EvalCase{.name = "Cosh", .text = "COSH(0)", .x = 0, .expected = 1, .status = Ok},
        EvalCase{.name = "TanhGuard", .text = "TANH(50)", .x = 0, .expected = E10, .status = Unreadable},
        EvalCase{.name = "TanhBelowGuard", .text = "TANH(49)", .x = 0, .expected = 1, .status = Ok},
        EvalCase{.name = "CothZero", .text = "COTH(0)", .x = 0, .expected = E10, .status = Unreadable},
        EvalCase{.name = "CothGuard", .text = "COTH(0-50)", .x = 0, .expected = E10, .status = Unreadable},
        EvalCase{.name = "Coth", .text = "COTH(1)", .x = 0, .expected = 1.3130352854993312, .status = Ok, .tolerance = Near},
        EvalCase{.name = "ArSinh", .text = "ARSINH(1)", .x = 0, .expected = 0.881373587019543, .status = Ok, .tolerance = Near},
        EvalCase{.name = "ArSinhFarBelowZero", .text = "ARSINH(0-1000000000000000000000000000000)", .x = 0, .expected = -69.77069997038132, .status = Ok, .tolerance = Near},
        EvalCase{.name = "ArSinhLarge", .text = "ARSINH(" + std::string(300, '9') + ")", .x = 0, .expected = 691.4686750787736, .status = Ok, .tolerance = Near},
        // Reference values from python3-mpmath 1.3.0 (Debian), mpmath.asinh
        // at 40 digits. Below 0 the sum a + sqrt(a^2 + 1) cancels; the odd
        // symmetry keeps every digit (-22.1807 came out for the first row).
        EvalCase{.name = "ArSinhLargeNegative", .text = "ARSINH(0-4168693834.703415)", .x = 0,
                 .expected = -22.844015775162679, .status = Ok, .tolerance = 1e-14},
        EvalCase{.name = "ArSinhNegativeOfTheOrderOf1e7", .text = "ARSINH(0-14000000)", .x = 0,
                 .expected = -17.147715068139479, .status = Ok, .tolerance = 1e-14},
        EvalCase{.name = "ArSinhMinusAThousand", .text = "ARSINH(0-1000)", .x = 0,
                 .expected = -7.6009027095419886, .status = Ok, .tolerance = 1e-15},
        EvalCase{.name = "ArSinhMinusOne", .text = "ARSINH(0-1)", .x = 0,
                 .expected = -0.88137358701954303, .status = Ok, .tolerance = 1e-16},
        EvalCase{.name = "ArSinhMinusAHalf", .text = "ARSINH(0-0.5)", .x = 0,
                 .expected = -0.48121182505960345, .status = Ok, .tolerance = 1e-16},
        EvalCase{.name = "ArSinhIsOdd", .text = "ARSINH(0-X)+ARSINH(X)", .x = 123456.789,
                 .expected = 0, .status = Ok},
        EvalCase{.name = "ArCosh", .text = "ARCOSH(1)", .x = 0, .expected = 0, .status = Ok},
        EvalCase{.name = "ArCoshBelowOne", .text = "ARCOSH(0.5)", .x = 0, .expected = 0, .status = Domain},
        EvalCase{.name = "ArTanh", .text = "ARTANH(0.5)", .x = 0, .expected = 0.5493061443340549, .status = Ok, .tolerance = Near},
        EvalCase{.name = "ArTanhOne", .text = "ARTANH(1)", .x = 0, .expected = 0, .status = Domain}),
    fktint_test::CaseName);

// INT lowers negative arguments by one after cutting, even whole ones, so INT(-2) is -3. It also
// leaves the StepFunction code, which a later power refuses: INT(X)+X^2 at 1.5 is 1 + 0 with
// Domain, while X^2+INT(X) is 2.25 + 1. SGN writes Ok and so wipes out an earlier error. TIME maps
// a positive multiple of 24 to 24 but -24 to 0, so the two ends of the day are told apart.
INSTANTIATE_TEST_SUITE_P(
    StepsAndParts, Calls,
    testing::Values(
        EvalCase{.name = "Abs", .text = "ABS(0-2)", .x = 0, .expected = 2, .status = Ok},
        EvalCase{.name = "Int", .text = "INT(2.7)", .x = 0, .expected = 2, .status = StepFunction},
        EvalCase{.name = "IntNegativeWhole", .text = "INT(0-2)", .x = 0, .expected = -3, .status = StepFunction},
        EvalCase{.name = "IntNegative", .text = "INT(0-2.5)", .x = 0, .expected = -3, .status = StepFunction},
        EvalCase{.name = "FracNegative", .text = "FRAC(0-2.25)", .x = 0, .expected = -0.25, .status = Ok},
        EvalCase{.name = "FracTooLarge", .text = "FRAC(10000000000)", .x = 0, .expected = 0, .status = Domain},
        EvalCase{.name = "SgnNegative", .text = "SGN(0-5)", .x = 0, .expected = -1, .status = Ok},
        EvalCase{.name = "SgnZero", .text = "VORZEICHEN(0)", .x = 0, .expected = 0, .status = Ok},
        EvalCase{.name = "SgnErasesCode", .text = "SGN(LN(0))", .x = 0, .expected = 0, .status = Ok},
        EvalCase{.name = "SgnErasesEarlierCode", .text = "LN(0)+SGN(3)", .x = 0, .expected = 1, .status = Ok},
        EvalCase{.name = "HeavisideZero", .text = "HEAVISIDE(0)", .x = 0, .expected = 0.5, .status = StepFunction},
        EvalCase{.name = "HeavisideNegative", .text = "HEAVISIDE(0-2)", .x = 0, .expected = 0, .status = StepFunction},
        EvalCase{.name = "HeavisidePositive", .text = "HEAVISIDE(2)", .x = 0, .expected = 1, .status = StepFunction},
        EvalCase{.name = "StepCodeOverwritesDomainCode", .text = "LN(0)+INT(2.5)", .x = 0, .expected = 2, .status = StepFunction},
        EvalCase{.name = "StepCodeBlocksLaterPower", .text = "INT(X)+X^2", .x = 1.5, .expected = 1, .status = Domain},
        EvalCase{.name = "StepCodeAfterPower", .text = "X^2+INT(X)", .x = 1.5, .expected = 3.25, .status = StepFunction},
        EvalCase{.name = "Time48", .text = "TIME(48)", .x = 0, .expected = 24, .status = Ok},
        EvalCase{.name = "TimeMinusOne", .text = "TIME(0-1)", .x = 0, .expected = 23, .status = Ok},
        EvalCase{.name = "Time25", .text = "TIME(25)", .x = 0, .expected = 1, .status = Ok},
        EvalCase{.name = "TimeMinus24", .text = "TIME(0-24)", .x = 0, .expected = 0, .status = Ok},
        EvalCase{.name = "Time24", .text = "TIME(24)", .x = 0, .expected = 24, .status = Ok},
        EvalCase{.name = "SawtoothZero", .text = "SZ(0)", .x = 0, .expected = 0, .status = Ok},
        EvalCase{.name = "SawtoothPi", .text = "SZ(PI)", .x = 0, .expected = Pi, .status = Ok},
        EvalCase{.name = "SawtoothPeriodic", .text = "SZ(3*PI)", .x = 0, .expected = Pi, .status = Ok, .tolerance = Near},
        EvalCase{.name = "SawtoothIsAbs", .text = "SZ(0-1)", .x = 0, .expected = 1, .status = Ok, .tolerance = Near}),
    fktint_test::CaseName);

// Far arguments of GAUSS give 0 with Limited, a code distinct from Domain. GSUMME is tested twice
// at 1 and -1: within 1e-6 of what its approximation yields, so a changed formula is noticed, and
// within 5e-5 of the true value, so the pinned number itself stays plausible. With 200 nines the
// square exceeds double, yet the result must be exactly 1 and Ok.
INSTANTIATE_TEST_SUITE_P(
    Distributions, Calls,
    testing::Values(
        EvalCase{.name = "GaussZero", .text = "GAUSS(0)", .x = 0, .expected = 0.3989422804014328, .status = Ok, .tolerance = 1e-16},
        EvalCase{.name = "GaussLimitedAbove", .text = "GAUSS(60)", .x = 0, .expected = 0, .status = Limited},
        EvalCase{.name = "GaussLimitedBelow", .text = "GAUSS(0-60)", .x = 0, .expected = 0, .status = Limited},
        EvalCase{.name = "GaussOne", .text = "GAUSS(1)", .x = 0, .expected = 0.24197072451914337, .status = Ok, .tolerance = Near},
        EvalCase{.name = "NormalZero", .text = "GSUMME(0)", .x = 0, .expected = 0.5, .status = Ok},
        // 1/2 +- 1/2 sqrt(1 - (7 e^(-a^2/2) + 16 e^(-(2 - sqrt 2) a^2) + (pi a^2/4 + 7) e^(-a^2)) / 30)
        // at a = 1 (python3), the approximation's form; it stands 1.9e-5 from
        // the true 0.8413447 and 0.1586553 (python3's math.erf).
        EvalCase{.name = "NormalOne", .text = "GSUMME(1)", .x = 0, .expected = 0.841364, .status = Ok, .tolerance = 1e-6},
        EvalCase{.name = "NormalMinusOne", .text = "GSUMME(0-1)", .x = 0, .expected = 0.158636, .status = Ok, .tolerance = 1e-6},
        EvalCase{.name = "NormalOneNearTheTrueValue", .text = "GSUMME(1)", .x = 0, .expected = 0.8413447460685429, .status = Ok, .tolerance = 5e-5},
        EvalCase{.name = "NormalMinusOneNearTheTrueValue", .text = "GSUMME(0-1)", .x = 0, .expected = 0.15865525393145707, .status = Ok, .tolerance = 5e-5},
        EvalCase{.name = "NormalFar", .text = "GSUMME(" + std::string(200, '9') + ")", .x = 0, .expected = 1, .status = Ok}),
    fktint_test::CaseName);

// BETA takes its second argument from P: with 2 and 2 it is 1*1/6, and BETA(2;3) is 1*2/24 = 1/12
// and leaves 3 in P. BESSJ0(LN(0)) shows the Domain code erased by the outer call. SN, CN and DN
// read the modulus from Q, whose sign does not matter. At 0 SN is the sine, at 1 CN is 1/cosh, and
// above 1 the modulus is inverted: DN(0.5) with Q = 2 equals CN(1) with 0.5.
INSTANTIATE_TEST_SUITE_P(
    SpecialFunctions, Calls,
    testing::Values(
        EvalCase{.name = "Gamma", .text = "GAMMA(5)", .x = 0, .expected = 24, .status = Ok, .tolerance = 1e-9},
        EvalCase{.name = "GammaPole", .text = "GAMMA(0)", .x = 0, .expected = 0, .status = Limited},
        EvalCase{.name = "Beta", .text = "BETA(2)", .x = 0, .expected = 1.0 / 6, .status = Ok, .tolerance = 1e-6, .p = 2},
        EvalCase{.name = "BetaZeroDenominator", .text = "BETA(0-1)", .x = 0, .expected = 0, .status = Limited, .tolerance = Exact, .p = 1},
        EvalCase{.name = "BetaFromSemicolon", .text = "BETA(2;3)", .x = 0, .expected = 1.0 / 12, .status = Ok, .tolerance = 1e-6, .p = 0, .q = 0, .pAfter = 3},
        EvalCase{.name = "LnGamma", .text = "GAMMALN(3)", .x = 0, .expected = 0.6931472, .status = Ok, .tolerance = 1e-6},
        EvalCase{.name = "LnGammaFails", .text = "GAMMALN(20.6)", .x = 0, .expected = 0, .status = Limited},
        EvalCase{.name = "DigammaOne", .text = "DIGAMMA(1)", .x = 0, .expected = -0.5772156649015329, .status = Ok},
        EvalCase{.name = "DigammaPole", .text = "DIGAMMA(0)", .x = 0, .expected = 0, .status = Limited},
        EvalCase{.name = "BesselErasesCode", .text = "BESSJ0(LN(0))", .x = 0, .expected = 1.0000000028, .status = Ok, .tolerance = 1e-9},
        EvalCase{.name = "BesselJ1", .text = "BESSJ1(1)", .x = 0, .expected = 0.4400506, .status = Ok, .tolerance = 1e-6},
        EvalCase{.name = "SinIntegral", .text = "SI(1)", .x = 0, .expected = 0.9460828, .status = Ok, .tolerance = 1e-6},
        EvalCase{.name = "SinIntegralOutside", .text = "SI(0)", .x = 0, .expected = 0, .status = Domain},
        // The routines' partial sums at 1 (worked out in their own tests),
        // within 1e-5 of the true Ci(1) = 0.3374039 and Ei(1) = 1.8951178.
        EvalCase{.name = "CosIntegral", .text = "CI(1)", .x = 0, .expected = 0.3374083, .status = Ok, .tolerance = 1e-6},
        EvalCase{.name = "ExpIntegral", .text = "EI(1)", .x = 0, .expected = 1.8951203, .status = Ok, .tolerance = 1e-6},
        EvalCase{.name = "CosIntegralNearTheTrueValue", .text = "CI(1)", .x = 0, .expected = 0.3374039229, .status = Ok, .tolerance = 1e-5},
        EvalCase{.name = "ExpIntegralNearTheTrueValue", .text = "EI(1)", .x = 0, .expected = 1.8951178164, .status = Ok, .tolerance = 1e-5},
        EvalCase{.name = "ExpIntegralOutside", .text = "EI(40)", .x = 0, .expected = 0, .status = Domain},
        EvalCase{.name = "Totient", .text = "EULERPHI(36)", .x = 0, .expected = 12, .status = Ok},
        EvalCase{.name = "TotientOutside", .text = "EULERPHI(0.5)", .x = 0, .expected = 0, .status = Unreadable},
        EvalCase{.name = "AiryAi", .text = "AI(0)", .x = 0, .expected = 0.3550280539, .status = Ok, .tolerance = 1e-9},
        EvalCase{.name = "AiryBi", .text = "BI(0)", .x = 0, .expected = 0.6149266274, .status = Ok, .tolerance = 1e-9},
        EvalCase{.name = "AiryBiFixedAboveLimit", .text = "BI(25.78)", .x = 0, .expected = E10, .status = Ok},
        EvalCase{.name = "JacobiSn", .text = "SN(1)", .x = 0, .expected = 0.8226356, .status = Ok, .tolerance = 1e-6, .p = 0, .q = 0.5},
        EvalCase{.name = "JacobiCn", .text = "CN(1)", .x = 0, .expected = 0.5685690, .status = Ok, .tolerance = 1e-6, .p = 0, .q = -0.5},
        EvalCase{.name = "JacobiDn", .text = "DN(1)", .x = 0, .expected = 0.9114920, .status = Ok, .tolerance = 1e-6, .p = 0, .q = 0.5},
        EvalCase{.name = "JacobiModulusZero", .text = "SN(1)", .x = 0, .expected = 0.8414709848078965, .status = Ok, .tolerance = 1e-12, .p = 0, .q = 0},
        EvalCase{.name = "JacobiModulusOne", .text = "CN(1)", .x = 0, .expected = 0.6480542736638853, .status = Ok, .tolerance = 1e-12, .p = 0, .q = 1},
        EvalCase{.name = "JacobiModulusAboveOne", .text = "DN(0.5)", .x = 0, .expected = 0.5685690, .status = Ok, .tolerance = 1e-6, .p = 0, .q = 2}),
    fktint_test::CaseName);

using MonteCarlo = fktint_test::InterpreterTest;

// Runs n separate evaluations and does not reset in between or beforehand, so the result depends
// on how many draws were made earlier. A caller that needs a known sequence must reset first.
std::vector<double> Draws(const std::string& formula, int n) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i) v.push_back(fktint::EvalFormula(formula, 0));
    return v;
}

TEST_F(MonteCarlo, SameSequenceAfterEveryStart) {
    // The fixture has just reset the interpreter, so these are the first 50 draws from the start
    // state.
    const std::vector<double> first = Draws("MCARLO(0)", 50);
    // Puts the generator back to its start; without this the next 50 draws would be numbers 51 to
    // 100 of the sequence.
    fktint::ResetInterpreterState();
    EXPECT_EQ(Draws("MCARLO(0)", 50), first);
    EXPECT_NE(Draws("MCARLO(0)", 50), first);  // not re-seeded between evaluations
    // All 50 values differ, which rules out a generator that stands still or falls into a short
    // cycle.
    EXPECT_EQ(std::set<double>(first.begin(), first.end()).size(), first.size());
}

TEST_F(MonteCarlo, RangesOfTheDraws) {
    for (const double v : Draws("MCARLO(0)", 2000)) {
        EXPECT_GE(v, 0.0);
        EXPECT_LT(v, 1.0);
    }
    // The argument is cut to 6, so the draws are the whole numbers 0 to 5 and each gets a counter.
    std::vector<int> counts(6, 0);
    for (const double v : Draws("MCARLO(6.9)", 6000)) {
        ASSERT_EQ(v, std::trunc(v));
        // These two range checks, like the one for wholeness, are fatal because the value becomes
        // an index into the six counters just after.
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 6.0);
        ++counts[static_cast<std::size_t>(v)];
    }
    // Even shares would be 6000 / 6 = 1000 with a standard deviation of about 29, so 800 lies far
    // outside chance while still catching a badly uneven draw. The start state is fixed, so the
    // counts repeat from run to run.
    for (const int c : counts) EXPECT_GT(c, 800);
    // A negative argument mirrors the range: whole numbers from -5 up to 0, with -6 itself
    // excluded.
    for (const double v : Draws("MCARLO(0-6)", 600)) {
        EXPECT_EQ(v, std::trunc(v));
        EXPECT_GT(v, -6.0);
        EXPECT_LE(v, 0.0);
        // A negative zero compares equal to 0 and would pass the range checks above, so the sign
        // bit has to be looked at separately. It could arise from giving a draw of 0 the
        // argument's sign.
        if (v == 0) {
            EXPECT_FALSE(std::signbit(v));  // no negative zero
        }
    }
    // Thirty nines are about 1e30, far beyond a 64-bit integer's 9.2e18, so this covers a range
    // that such an integer could not hold.
    for (const double v : Draws("MCARLO(" + std::string(30, '9') + ")", 200)) {
        EXPECT_EQ(v, std::trunc(v));
        EXPECT_LT(v, 1e30);
    }
}

// Every call draws, also when the result is 0 for sure.
TEST_F(MonteCarlo, EveryCallDraws) {
    // The first three draws from the start state serve as a ruler: after another reset, the value
    // that comes next tells how many draws the formulas in between have used.
    const std::vector<double> plain = Draws("MCARLO(0)", 3);
    fktint::ResetInterpreterState();
    // 0.5 is cut to a range of 0, so the result can only be 0. It is not treated like MCARLO(0),
    // which gives a fraction.
    EXPECT_EQ(fktint::EvalFormula("MCARLO(0.5)", 0), 0);
    // The second value of the sequence shows that the call before used up the first; had it
    // skipped the draw, plain[0] would come here.
    EXPECT_EQ(fktint::EvalFormula("MCARLO(0)", 0), plain[1]);
    fktint::ResetInterpreterState();
    // The second call is multiplied by 0 and leaves the sum at plain[0], but it must still be
    // carried out. Dropping it as a useless term would shift the random values of whatever is
    // evaluated afterwards.
    EXPECT_EQ(fktint::EvalFormula("MCARLO(0)+0*MCARLO(0)", 0), plain[0]);
    // Two draws are gone by now, so the third value is due; plain[1] would mean that the term
    // multiplied by 0 was never drawn.
    EXPECT_EQ(fktint::EvalFormula("MCARLO(0)", 0), plain[2]);
}

}  // namespace
