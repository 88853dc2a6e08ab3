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

constexpr double Pi = 3.141592653589793;
constexpr double E10 = 1e10;
constexpr double Near = 1e-9;

struct Position {
    const char* name;
    int position;
};

// Every name with the position at which it begins; this pins the exact
// name string.
TEST(FunctionNames, EveryNameAtItsPosition) {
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
    EXPECT_EQ(fktint::detail::FunctionNames.size(), 369u);
    std::set<fktint::detail::Computation> computations;
    for (const Position& p : table) {
        EXPECT_EQ(fktint::detail::FunctionPosition(p.name), p.position) << p.name;
        const fktint::detail::FunctionEntry* f = fktint::detail::FindFunction(p.name);
        ASSERT_NE(f, nullptr) << p.name;
        EXPECT_EQ(f->name, p.name);
        computations.insert(f->compute);
    }
    // The table holds every name the interpreter knows, in its order.
    std::vector<std::string> held;
    for (std::string_view rest = fktint::detail::FunctionNames; !rest.empty();) {
        const std::size_t blank = std::min(rest.find(' '), rest.size());
        held.emplace_back(rest.substr(0, blank));
        rest.remove_prefix(std::min(blank + 1, rest.size()));
    }
    std::vector<std::string> listed;
    for (const Position& p : table) listed.emplace_back(p.name);
    EXPECT_EQ(listed, held);
    EXPECT_EQ(computations.size(), 67u);  // five aliases share a computation
}

struct Lookup {
    const char* name;
    const char* selects;  // nullptr: nothing selected
};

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
    for (const Lookup& l : table) {
        const fktint::detail::FunctionEntry* f = fktint::detail::FindFunction(l.name);
        if (l.selects == nullptr) {
            EXPECT_EQ(f, nullptr) << l.name << " selects " << (f ? f->name : "");
        } else {
            ASSERT_NE(f, nullptr) << l.name;
            EXPECT_EQ(f->name, l.selects) << l.name;
        }
    }
}

class Calls : public fktint_test::InterpreterParamTest<EvalCase> {};
TEST_P(Calls, ValueAndStatus) { fktint_test::ExpectCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Lookup, Calls,
    testing::Values(
        EvalCase{"ShortSIsSqr", "S(3)", 0, 9, Ok},
        EvalCase{"ShortWIsSquareRoot", "W(16)", 0, 4, Ok},
        EvalCase{"InnerNameNotFound", "IN(1)", 0, 0, Unreadable},
        EvalCase{"NameRunsToBracket", "E*SIN(X)", 1, 0, Unreadable},
        EvalCase{"ArgumentOfUnknownNotRead", "1+IN(2)", 0, 1, Unreadable},
        EvalCase{"NameWithoutBracketAtEnd", "X*SIN", 2, 0, Unreadable},
        EvalCase{"ShortNameWithoutBracketAtEnd", "2+E", 0, 2, Unreadable},
        EvalCase{"MissingCloseAtEnd", "SQRT(X", 16, 4, Ok},
        EvalCase{"ArgumentEndsAtAnyCloser", "SQR(X]+1", 3, 10, Ok},
        EvalCase{"NestedCalls", "SQRT(SQR(X))", -3, 3, Ok},
        EvalCase{"SmallLettersUnknown", "sin(X)", 0, 0, Unreadable},
        EvalCase{"UserFunctionOfEmptyText", "F3(X)", 1, 0, Unreadable},
        EvalCase{"AllUserFunctions", "F1(X)+F2(X)+F4(X)+F5(X)", 1, 0, Unreadable}),
    fktint_test::CaseName);

INSTANTIATE_TEST_SUITE_P(
    PowersAndLogarithms, Calls,
    testing::Values(
        EvalCase{"Sqr", "SQR(0-3)", 0, 9, Ok},
        EvalCase{"SqrZero", "SQR(0)", 0, 0, Ok},
        EvalCase{"SqrGuardKeepsCode", "SQR(20000000000)", 0, E10, Ok},
        EvalCase{"Sqrt", "SQRT(9)", 0, 3, Ok},
        EvalCase{"WurzelAlias", "WURZEL(9)", 0, 3, Ok},
        EvalCase{"SqrtNegative", "SQRT(0-1)", 0, 0, Domain},
        EvalCase{"CubeRootKeepsSign", "WURZEL3(0-8)", 0, -2, Ok},
        EvalCase{"CubeRootAlias", "W3(27)", 0, 3, Ok},
        EvalCase{"CubeRootZero", "W3(0)", 0, 0, Ok},
        EvalCase{"FourthRoot", "WURZEL4(16)", 0, 2, Ok},
        EvalCase{"FourthRootNegative", "W4(0-16)", 0, 0, Domain},
        EvalCase{"FifthRoot", "W5(32)", 0, 2, Ok},
        EvalCase{"FifthRootNegative", "W5(0-32)", 0, -2, Ok},
        EvalCase{"PthRoot", "WP(9)", 0, 3, Ok, Exact, 2},
        EvalCase{"PthRootOfZeroDegree", "WP(9)", 0, 0, Domain, Exact, 0},
        EvalCase{"PthRootTooLarge", "WP(10000000000)", 0, 0, Domain, Exact, 0.1},
        EvalCase{"PthRootNonPositive", "WP(0)", 0, 0, Domain, Exact, 2},
        EvalCase{"Exp", "EXP(1)", 0, 2.718281828459045, Ok},
        EvalCase{"EhochAlias", "EHOCH(0)", 0, 1, Ok},
        EvalCase{"ExpLimited", "0-EXP(200)", 0, -2.6881171418161356e43, Ok},
        EvalCase{"ExpLimitedBelow", "EXP(0-200)", 0, 3.720075976020836e-44, Ok},
        EvalCase{"PowerOfP", "EXPP(3)", 0, 8, Ok, Exact, 2},
        EvalCase{"PowerOfNegativeP", "EXPP(2)", 0, 0, Domain, Exact, -2},
        EvalCase{"PowerOfPTooLarge", "EXPP(60)", 0, 0, Domain, Exact, 2.718281828459045},
        EvalCase{"PowerOfZeroPositive", "EXPP(2)", 0, 0, Ok, Exact, 0},
        EvalCase{"PowerOfZeroZero", "EXPP(0)", 0, 1, Ok, Exact, 0},
        EvalCase{"PowerOfZeroNegative", "EXPP(0-1)", 0, 0, Domain, Exact, 0},
        EvalCase{"Ln", "LN(1)", 0, 0, Ok},
        EvalCase{"LnZero", "LN(0)", 0, 0, Domain},
        EvalCase{"Lg", "LG(1000)", 0, 3, Ok, Near},
        EvalCase{"LgNegative", "LG(0-1)", 0, 0, Domain},
        EvalCase{"Ld", "LD(8)", 0, 3, Ok, Near},
        EvalCase{"LdZero", "LD(0)", 0, 0, Domain},
        EvalCase{"LogBaseP", "LOG(8)", 0, 3, Ok, Exact, 2},
        EvalCase{"LogBaseFromSemicolon", "LOG(8;2)", 0, 3, Ok, Exact, 10, 0, 2},
        EvalCase{"LogSemicolonBindsLikePlus", "LOG(X;1+1)", 8, 0, Domain, Exact, 10, 0, 1},
        EvalCase{"LogBaseOne", "LOG(8)", 0, 0, Domain, Exact, 1},
        EvalCase{"LogBaseNegative", "LOG(8)", 0, 0, Domain, Exact, -2}),
    fktint_test::CaseName);

INSTANTIATE_TEST_SUITE_P(
    Trigonometry, Calls,
    testing::Values(
        EvalCase{"Sin", "SIN(PI/2)", 0, 1, Ok},
        EvalCase{"Cos", "COS(0)", 0, 1, Ok},
        EvalCase{"Tan", "TAN(0)", 0, 0, Ok},
        EvalCase{"TanQuarter", "TAN(PI/4)", 0, 1, Ok, Near},
        EvalCase{"CotZero", "COT(0)", 0, 0, Ok},
        EvalCase{"CotZeroKeepsCode", "LN(0)+COT(0)", 0, 0, Domain},
        EvalCase{"Cot", "COT(PI/4)", 0, 1, Ok, Near},
        EvalCase{"SecZeroIsOne", "SEC(0)", 0, 1, Ok},
        EvalCase{"CscZero", "CSC(0)", 0, 0, Domain},
        EvalCase{"Csc", "CSC(PI/2)", 0, 1, Ok},
        EvalCase{"SinDegrees", "SINW(90)", 0, 1, Ok},
        EvalCase{"CosDegrees", "COSW(180)", 0, -1, Ok},
        EvalCase{"TanDegrees", "TANW(45)", 0, 1, Ok, Near},
        EvalCase{"CotDegreesZero", "COTW(0)", 0, 0, Ok},
        EvalCase{"ArcSinOne", "ARCSIN(1)", 0, Pi / 2, Ok},
        EvalCase{"ArcSinMinusOne", "ARCSIN(0-1)", 0, -Pi / 2, Ok},
        EvalCase{"ArcSinOutside", "ARCSIN(1.5)", 0, 0, Domain},
        EvalCase{"ArcCos", "ARCCOS(0-1)", 0, Pi, Ok},
        EvalCase{"ArcCosOutside", "ARCCOS(2)", 0, 0, Domain},
        EvalCase{"ArcTan", "ARCTAN(1)", 0, Pi / 4, Ok},
        EvalCase{"ArcCotZero", "ARCCOT(0)", 0, Pi / 2, Ok},
        EvalCase{"ArcCotNegative", "ARCCOT(0-1)", 0, -Pi / 4, Ok},
        EvalCase{"ArcSecNegative", "ARCSEC(0-2)", 0, 2 * Pi / 3, Ok, Near},
        EvalCase{"ArcSecOne", "ARCSEC(1)", 0, 0, Ok},
        EvalCase{"ArcSecInside", "ARCSEC(0.5)", 0, 0, Domain},
        EvalCase{"ArcCsc", "ARCCSC(2)", 0, Pi / 6, Ok, Near},
        EvalCase{"ArcCscInside", "ARCCSC(0.5)", 0, 0, Domain},
        EvalCase{"ArcTanDegreesNegative", "ARCTANW(0-1)", 0, 3 * Pi / 4, Ok},
        EvalCase{"ArcSinDegreesMinusOne", "ARCSINW(0-1)", 0, Pi / 2, Ok},
        EvalCase{"ArcSinDegreesNegative", "ARCSINW(0-0.5)", 0, 2 * Pi / 3, Ok, Near},
        EvalCase{"ArcSinDegreesOutside", "ARCSINW(2)", 0, 0, Domain}),
    fktint_test::CaseName);

INSTANTIATE_TEST_SUITE_P(
    Hyperbolic, Calls,
    testing::Values(
        EvalCase{"Sinh", "SINH(1)", 0, 1.1752011936438014, Ok},
        EvalCase{"SinhGuardKeepsCode", "SINH(50)", 0, E10, Ok},
        EvalCase{"SinhGuardNegative", "SINH(0-50)", 0, E10, Ok},
        EvalCase{"CoshGuard", "COSH(50)", 0, E10, Domain},
        EvalCase{"Cosh", "COSH(0)", 0, 1, Ok},
        EvalCase{"TanhGuard", "TANH(50)", 0, E10, Unreadable},
        EvalCase{"TanhBelowGuard", "TANH(49)", 0, 1, Ok},
        EvalCase{"CothZero", "COTH(0)", 0, E10, Unreadable},
        EvalCase{"CothGuard", "COTH(0-50)", 0, E10, Unreadable},
        EvalCase{"Coth", "COTH(1)", 0, 1.3130352854993312, Ok, Near},
        EvalCase{"ArSinh", "ARSINH(1)", 0, 0.881373587019543, Ok, Near},
        EvalCase{"ArSinhFarBelowZero", "ARSINH(0-1000000000000000000000000000000)", 0, -69.77069997038132, Ok, Near},
        EvalCase{"ArSinhLarge", "ARSINH(" + std::string(300, '9') + ")", 0, 691.4686750787736, Ok, Near},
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
        EvalCase{"ArCosh", "ARCOSH(1)", 0, 0, Ok},
        EvalCase{"ArCoshBelowOne", "ARCOSH(0.5)", 0, 0, Domain},
        EvalCase{"ArTanh", "ARTANH(0.5)", 0, 0.5493061443340549, Ok, Near},
        EvalCase{"ArTanhOne", "ARTANH(1)", 0, 0, Domain}),
    fktint_test::CaseName);

INSTANTIATE_TEST_SUITE_P(
    StepsAndParts, Calls,
    testing::Values(
        EvalCase{"Abs", "ABS(0-2)", 0, 2, Ok},
        EvalCase{"Int", "INT(2.7)", 0, 2, StepFunction},
        EvalCase{"IntNegativeWhole", "INT(0-2)", 0, -3, StepFunction},
        EvalCase{"IntNegative", "INT(0-2.5)", 0, -3, StepFunction},
        EvalCase{"FracNegative", "FRAC(0-2.25)", 0, -0.25, Ok},
        EvalCase{"FracTooLarge", "FRAC(10000000000)", 0, 0, Domain},
        EvalCase{"SgnNegative", "SGN(0-5)", 0, -1, Ok},
        EvalCase{"SgnZero", "VORZEICHEN(0)", 0, 0, Ok},
        EvalCase{"SgnErasesCode", "SGN(LN(0))", 0, 0, Ok},
        EvalCase{"SgnErasesEarlierCode", "LN(0)+SGN(3)", 0, 1, Ok},
        EvalCase{"HeavisideZero", "HEAVISIDE(0)", 0, 0.5, StepFunction},
        EvalCase{"HeavisideNegative", "HEAVISIDE(0-2)", 0, 0, StepFunction},
        EvalCase{"HeavisidePositive", "HEAVISIDE(2)", 0, 1, StepFunction},
        EvalCase{"StepCodeOverwritesDomainCode", "LN(0)+INT(2.5)", 0, 2, StepFunction},
        EvalCase{"StepCodeBlocksLaterPower", "INT(X)+X^2", 1.5, 1, Domain},
        EvalCase{"StepCodeAfterPower", "X^2+INT(X)", 1.5, 3.25, StepFunction},
        EvalCase{"Time48", "TIME(48)", 0, 24, Ok},
        EvalCase{"TimeMinusOne", "TIME(0-1)", 0, 23, Ok},
        EvalCase{"Time25", "TIME(25)", 0, 1, Ok},
        EvalCase{"TimeMinus24", "TIME(0-24)", 0, 0, Ok},
        EvalCase{"Time24", "TIME(24)", 0, 24, Ok},
        EvalCase{"SawtoothZero", "SZ(0)", 0, 0, Ok},
        EvalCase{"SawtoothPi", "SZ(PI)", 0, Pi, Ok},
        EvalCase{"SawtoothPeriodic", "SZ(3*PI)", 0, Pi, Ok, Near},
        EvalCase{"SawtoothIsAbs", "SZ(0-1)", 0, 1, Ok, Near}),
    fktint_test::CaseName);

INSTANTIATE_TEST_SUITE_P(
    Distributions, Calls,
    testing::Values(
        EvalCase{"GaussZero", "GAUSS(0)", 0, 0.3989422804014328, Ok, 1e-16},
        EvalCase{"GaussLimitedAbove", "GAUSS(60)", 0, 0, Limited},
        EvalCase{"GaussLimitedBelow", "GAUSS(0-60)", 0, 0, Limited},
        EvalCase{"GaussOne", "GAUSS(1)", 0, 0.24197072451914337, Ok, Near},
        EvalCase{"NormalZero", "GSUMME(0)", 0, 0.5, Ok},
        // 1/2 +- 1/2 sqrt(1 - (7 e^(-a^2/2) + 16 e^(-(2 - sqrt 2) a^2) + (pi a^2/4 + 7) e^(-a^2)) / 30)
        // at a = 1 (python3), the approximation's form; it stands 1.9e-5 from
        // the true 0.8413447 and 0.1586553 (python3's math.erf).
        EvalCase{"NormalOne", "GSUMME(1)", 0, 0.841364, Ok, 1e-6},
        EvalCase{"NormalMinusOne", "GSUMME(0-1)", 0, 0.158636, Ok, 1e-6},
        EvalCase{"NormalOneNearTheTrueValue", "GSUMME(1)", 0, 0.8413447460685429, Ok, 5e-5},
        EvalCase{"NormalMinusOneNearTheTrueValue", "GSUMME(0-1)", 0, 0.15865525393145707, Ok, 5e-5},
        EvalCase{"NormalFar", "GSUMME(" + std::string(200, '9') + ")", 0, 1, Ok}),
    fktint_test::CaseName);

INSTANTIATE_TEST_SUITE_P(
    SpecialFunctions, Calls,
    testing::Values(
        EvalCase{"Gamma", "GAMMA(5)", 0, 24, Ok, 1e-9},
        EvalCase{"GammaPole", "GAMMA(0)", 0, 0, Limited},
        EvalCase{"Beta", "BETA(2)", 0, 1.0 / 6, Ok, 1e-6, 2},
        EvalCase{"BetaZeroDenominator", "BETA(0-1)", 0, 0, Limited, Exact, 1},
        EvalCase{"BetaFromSemicolon", "BETA(2;3)", 0, 1.0 / 12, Ok, 1e-6, 0, 0, 3},
        EvalCase{"LnGamma", "GAMMALN(3)", 0, 0.6931472, Ok, 1e-6},
        EvalCase{"LnGammaFails", "GAMMALN(20.6)", 0, 0, Limited},
        EvalCase{"DigammaOne", "DIGAMMA(1)", 0, -0.5772156649015329, Ok},
        EvalCase{"DigammaPole", "DIGAMMA(0)", 0, 0, Limited},
        EvalCase{"BesselErasesCode", "BESSJ0(LN(0))", 0, 1.0000000028, Ok, 1e-9},
        EvalCase{"BesselJ1", "BESSJ1(1)", 0, 0.4400506, Ok, 1e-6},
        EvalCase{"SinIntegral", "SI(1)", 0, 0.9460828, Ok, 1e-6},
        EvalCase{"SinIntegralOutside", "SI(0)", 0, 0, Domain},
        // The routines' partial sums at 1 (worked out in their own tests),
        // within 1e-5 of the true Ci(1) = 0.3374039 and Ei(1) = 1.8951178.
        EvalCase{"CosIntegral", "CI(1)", 0, 0.3374083, Ok, 1e-6},
        EvalCase{"ExpIntegral", "EI(1)", 0, 1.8951203, Ok, 1e-6},
        EvalCase{"CosIntegralNearTheTrueValue", "CI(1)", 0, 0.3374039229, Ok, 1e-5},
        EvalCase{"ExpIntegralNearTheTrueValue", "EI(1)", 0, 1.8951178164, Ok, 1e-5},
        EvalCase{"ExpIntegralOutside", "EI(40)", 0, 0, Domain},
        EvalCase{"Totient", "EULERPHI(36)", 0, 12, Ok},
        EvalCase{"TotientOutside", "EULERPHI(0.5)", 0, 0, Unreadable},
        EvalCase{"AiryAi", "AI(0)", 0, 0.3550280539, Ok, 1e-9},
        EvalCase{"AiryBi", "BI(0)", 0, 0.6149266274, Ok, 1e-9},
        EvalCase{"AiryBiFixedAboveLimit", "BI(25.78)", 0, E10, Ok},
        EvalCase{"JacobiSn", "SN(1)", 0, 0.8226356, Ok, 1e-6, 0, 0.5},
        EvalCase{"JacobiCn", "CN(1)", 0, 0.5685690, Ok, 1e-6, 0, -0.5},
        EvalCase{"JacobiDn", "DN(1)", 0, 0.9114920, Ok, 1e-6, 0, 0.5},
        EvalCase{"JacobiModulusZero", "SN(1)", 0, 0.8414709848078965, Ok, 1e-12, 0, 0},
        EvalCase{"JacobiModulusOne", "CN(1)", 0, 0.6480542736638853, Ok, 1e-12, 0, 1},
        EvalCase{"JacobiModulusAboveOne", "DN(0.5)", 0, 0.5685690, Ok, 1e-6, 0, 2}),
    fktint_test::CaseName);

using MonteCarlo = fktint_test::InterpreterTest;

std::vector<double> Draws(const std::string& formula, int n) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i) v.push_back(fktint::EvalFormula(formula, 0));
    return v;
}

TEST_F(MonteCarlo, SameSequenceAfterEveryStart) {
    const std::vector<double> first = Draws("MCARLO(0)", 50);
    fktint::ResetInterpreterState();
    EXPECT_EQ(Draws("MCARLO(0)", 50), first);
    EXPECT_NE(Draws("MCARLO(0)", 50), first);  // not re-seeded between evaluations
    EXPECT_EQ(std::set<double>(first.begin(), first.end()).size(), first.size());
}

TEST_F(MonteCarlo, RangesOfTheDraws) {
    for (const double v : Draws("MCARLO(0)", 2000)) {
        EXPECT_GE(v, 0.0);
        EXPECT_LT(v, 1.0);
    }
    std::vector<int> counts(6, 0);
    for (const double v : Draws("MCARLO(6.9)", 6000)) {
        ASSERT_EQ(v, std::trunc(v));
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 6.0);
        ++counts[static_cast<std::size_t>(v)];
    }
    for (const int c : counts) EXPECT_GT(c, 800);
    for (const double v : Draws("MCARLO(0-6)", 600)) {
        EXPECT_EQ(v, std::trunc(v));
        EXPECT_GT(v, -6.0);
        EXPECT_LE(v, 0.0);
        if (v == 0) {
            EXPECT_FALSE(std::signbit(v));  // no negative zero
        }
    }
    for (const double v : Draws("MCARLO(" + std::string(30, '9') + ")", 200)) {
        EXPECT_EQ(v, std::trunc(v));
        EXPECT_LT(v, 1e30);
    }
}

// Every call draws, also when the result is 0 for sure.
TEST_F(MonteCarlo, EveryCallDraws) {
    const std::vector<double> plain = Draws("MCARLO(0)", 3);
    fktint::ResetInterpreterState();
    EXPECT_EQ(fktint::EvalFormula("MCARLO(0.5)", 0), 0);
    EXPECT_EQ(fktint::EvalFormula("MCARLO(0)", 0), plain[1]);
    fktint::ResetInterpreterState();
    EXPECT_EQ(fktint::EvalFormula("MCARLO(0)+0*MCARLO(0)", 0), plain[0]);
    EXPECT_EQ(fktint::EvalFormula("MCARLO(0)", 0), plain[2]);
}

}  // namespace
