// SPDX-License-Identifier: GPL-3.0-or-later
#include "functions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "extended_math.h"
#include "fktint.h"
#include "gammafunc.h"
#include "operators.h"
#include "random.h"
#include "remembered_calls.h"
#include "shared_steps.h"
#include "sonderfunktionen.h"
#include "specialfunc.h"
#include "timeofday.h"

namespace fktint::detail {
namespace {

using Extended = long double;

// ---- Powers, roots, exponentials and logarithms -------------------------
// e^(ln a / n) and the like are one step each, in extended precision
// (extended_math.h).

double Sqr(double a) {
    if (a == 0) return 0.0;
    // Cuts off by the argument, not by the square, and writes no status: 1e6 still gives 1e12,
    // which is left to the final clamp.
    if (std::fabs(a) >= MaxMagnitude) return MaxMagnitude;
    return a * a;
}

double Sqrt(double a) { return a < 0 ? DomainError(0.0) : std::sqrt(a); }

// Takes the root of |a| as e^(ln|a| / n) and puts the sign back: -8 with n = 3 gives ln 8 / 3 =
// 0.693, then 2, then -2. Zero is answered first because it has no logarithm. A caller with an
// even n must keep negative arguments out, as FourthRoot does.
double RootKeepingSign(double a, int n) {
    if (a == 0) return 0.0;
    const auto r = static_cast<double>(ExtendedExp(ExtendedLog(std::fabs(Extended{a})) / n));
    return a > 0 ? r : -r;
}

double CubeRoot(double a) { return RootKeepingSign(a, 3); }
double FourthRoot(double a) { return a < 0 ? DomainError(0.0) : RootKeepingSign(a, 4); }
double FifthRoot(double a) { return RootKeepingSign(a, 5); }

// Computes a^(1/P) as e^(ln a / P). A negative P is allowed: a = 4 and P = -2 give 0.5. The bound
// of 50 holds for both signs of the exponent, so very small results are refused as well as very
// large ones.
double PthRoot(double a) {
    const double p = ParamP;
    if (a <= 0 || p == 0) return DomainError(0.0);
    const Extended q = ExtendedLog(Extended{a}) / p;
    if (std::fabs(q) >= 50) return DomainError(0.0);
    return static_cast<double>(ExtendedExp(q));
}

// The clamp keeps the exponential finite and above 0 and writes no status. An argument of 1000
// gives e^100, about 2.7e43, which the final clamp then limits.
double Exp(double a) { return std::exp(std::clamp(a, -100.0, 100.0)); }

// P to the power a. For P = 0 the logarithm does not exist; 0^a is taken
// as 0 for a > 0 and 1 for a = 0, and a < 0 stays a domain error.
double PowerOfP(double a) {
    const double p = ParamP;
    if (p < 0) return DomainError(0.0);
    if (p == 0) return a > 0 ? 0.0 : a == 0 ? 1.0 : DomainError(0.0);
    const Extended e = a * ExtendedLog(Extended{p});
    // Bounded on the upper side alone, unlike PthRoot: an exponent of -60 is computed and gives a
    // value near 0.
    if (e >= 50) return DomainError(0.0);
    return static_cast<double>(ExtendedExp(e));
}

double Ln(double a) { return a <= 0 ? DomainError(0.0) : std::log(a); }

double Lg(double a) {
    return a <= 0 ? DomainError(0.0) : static_cast<double>(ExtendedLog(Extended{a}) * 0.4342944819033L);
}

double Ld(double a) {
    return a <= 0 ? DomainError(0.0) : static_cast<double>(ExtendedLog(Extended{a}) * 1.442695040889L);
}

// The quotient ln a / ln P, so a = 8 and P = 2 give 3. P = 1 is refused because its logarithm is 0
// and would be the divisor; a P between 0 and 1 is a valid base.
double LogBaseP(double a) {
    const double p = ParamP;
    if (a <= 0 || p <= 0 || p == 1) return DomainError(0.0);
    return static_cast<double>(ExtendedLog(Extended{a}) / ExtendedLog(Extended{p}));
}

// ---- Trigonometric functions (radians; the W forms take degrees) --------

double Sin(double a) { return std::sin(a); }
double Cos(double a) { return std::cos(a); }
// Tan and Cot answer a zero divisor with 0 and write no status, while Sec and Csc go through
// DomainError. Cot(0) is therefore a plain 0.
double Tan(double a) { return std::cos(a) == 0 ? 0.0 : std::tan(a); }

double Cot(double a) {
    const double s = std::sin(a);
    return s == 0 ? 0.0 : std::cos(a) / s;
}

double Sec(double a) {
    const double c = std::cos(a);
    return c == 0 ? DomainError(0.0) : 1 / c;
}

double Csc(double a) {
    const double s = std::sin(a);
    return s == 0 ? DomainError(0.0) : 1 / s;
}

// The degree forms convert here and then call their radian partners, so they share those
// functions' guards: CotDegrees(0) gives 0 just as Cot(0) does.
double Radians(double degrees) { return degrees * Pi / 180; }

double SinDegrees(double a) { return Sin(Radians(a)); }
double CosDegrees(double a) { return Cos(Radians(a)); }
double TanDegrees(double a) { return Tan(Radians(a)); }
double CotDegrees(double a) { return Cot(Radians(a)); }

// ---- Inverse trigonometric functions ------------------------------------

double ArcSin(double a) {
    // The comparisons are arranged so that NaN fails all three and ends at DomainError. ArcCos
    // tests the other way round and passes NaN on to acos.
    if (std::fabs(a) < 1) return std::asin(a);
    if (a == 1) return Pi / 2;
    if (a == -1) return -Pi / 2;
    return DomainError(0.0);
}

double ArcCos(double a) { return std::fabs(a) > 1 ? DomainError(0.0) : std::acos(a); }
double ArcTan(double a) { return std::atan(a); }
// Close to 0 the identity pi/2 - atan(a) replaces 1 / a, so 0 gives pi/2 without a division.
// Elsewhere the sign of a carries over: -1 gives -pi/4.
double ArcCot(double a) { return std::fabs(a) > 1e-10 ? std::atan(1 / a) : Pi / 2 - std::atan(a); }

double ArcSec(double a) {
    if (std::fabs(a) < 1) return DomainError(0.0);
    // The tangent of the angle is sqrt(a^2 - 1); the factored form avoids the cancellation of a^2
    // - 1 near 1. For a = 2 the root is sqrt(3) and the angle pi/3. For a = -2 the root is the
    // same, and pi - pi/3 = 2 pi/3 is returned.
    const double t = std::atan(std::sqrt((a - 1) * (a + 1)));
    return a > 0 ? t : Pi - t;
}

double ArcCsc(double a) { return a >= 1 || a <= -1 ? std::asin(1 / a) : DomainError(0.0); }

// Values in [0, pi).
double ArcTanDegrees(double a) {
    // The angle stays in radians: for -1 the arctangent -pi/4 is lifted by pi to 3 pi/4.
    const double t = std::atan(a);
    return t < 0 ? t + Pi : t;
}

double ArcSinDegrees(double a) {
    if (std::fabs(a) < 1) {
        // The arcsine written as an arctangent: 0.5 / sqrt(0.75) = 0.577, whose arctangent is
        // pi/6. The strict test above keeps the divisor from being 0.
        const double t = std::atan(a / std::sqrt(1 - a * a));
        return t < 0 ? Pi / 2 - t : t;
    }
    if (std::fabs(a) == 1) return Pi / 2;
    return DomainError(0.0);
}

// ---- Hyperbolic functions -------------------------------------------------

double Sinh(double a) { return std::fabs(a) >= 50 ? MaxMagnitude : std::sinh(a); }
// From 50 on the limit is reported through DomainError, whereas Sinh returns it without a status.
// Below 50 the value may still exceed 1e10, as cosh(30) = 5.3e12 does, and is left to the final
// clamp.
double Cosh(double a) { return std::fabs(a) >= 50 ? DomainError(MaxMagnitude) : std::cosh(a); }

double Tanh(double a) {
    if (std::fabs(a) >= 50) {
        CalcError = CalcStatus::Unreadable;
        return MaxMagnitude;
    }
    return std::tanh(a);
}

double Coth(double a) {
    // Taken before the test because a tangent of 0, as for a = 0, has to be caught before it
    // becomes the divisor.
    const double t = std::tanh(a);
    if (std::fabs(a) >= 50 || t == 0) {
        CalcError = CalcStatus::Unreadable;
        return MaxMagnitude;
    }
    return 1 / t;
}

// Below 0, a + sqrt(a^2 + 1) cancels (to 0 far below): the function's
// oddness gives the value from the positive side, where nothing cancels.
double ArSinh(double a) {
    // The recursion goes one level deep, since -a is positive then.
    if (a < 0) return -ArSinh(-a);
    const Extended x = a;
    // Where long double has a wider range than double, x * x does not overflow even for an
    // argument such as 1e200.
    return static_cast<double>(ExtendedLog(x + std::sqrt(x * x + 1)));
}

double ArCosh(double a) {
    // From 1 on the root is real and the logarithm's argument is at least 1, so the result is not
    // negative; a = 1 gives ln 1 = 0.
    if (a < 1) return DomainError(0.0);
    const Extended x = a;
    return static_cast<double>(ExtendedLog(x + std::sqrt(x * x - 1)));
}

double ArTanh(double a) {
    // Both ends are excluded: 1 would divide by 0 and -1 would take the logarithm of 0. Inside,
    // 0.5 gives ln(1.5 / 0.5) / 2 = 0.549.
    if (std::fabs(a) >= 1) return DomainError(0.0);
    const Extended x = a;
    return static_cast<double>(ExtendedLog((1 + x) / (1 - x)) / 2);
}

// ---- Steps, parts of numbers and others ---------------------------------

double Abs(double a) { return std::fabs(a); }

double Int(double a) {
    // Replaces whatever code an earlier step left, so a domain error from the argument no longer
    // shows in the final status.
    CalcError = CalcStatus::StepFunction;
    return WholePart(a);
}

// Truncation goes towards 0, so the sign is kept: -2.75 gives -0.75. From 1e10 in magnitude the
// argument is refused.
double Frac(double a) { return std::fabs(a) >= MaxMagnitude ? DomainError(0.0) : a - std::trunc(a); }

double Sgn(double a) {
    // Clears a code left by an earlier step, so the argument's error is gone afterwards. A
    // StatusWatch counts this as a write, which makes the function the reported writer even though
    // the status is Ok.
    CalcError = CalcStatus::Ok;
    return a == 0 ? 0.0 : a / std::fabs(a);
}

double Heaviside(double a) {
    CalcError = CalcStatus::StepFunction;
    // a / |a| is 1 or -1, which the sum and the halving turn into 1 or 0. Zero is taken out first,
    // as it would give 0 / 0.
    return a == 0 ? 0.5 : (a / std::fabs(a) + 1) / 2;
}

// A triangle wave: |a| for |a| <= pi, period 2 pi.
double Sawtooth(double a) { return std::asin(std::cos(a - Pi)) + Pi / 2; }

// An argument of exactly 0 selects RandomReal; other values are handed to RandomWhole. The result
// does not follow from the argument alone, hence SharedState in the table.
double MonteCarlo(double a) { return a == 0 ? RandomReal() : RandomWhole(a); }

// ---- Distributions --------------------------------------------------------

double Gauss(double a) {
    // At 50 the exponential is e^-1250, already 0 in a double, so limiting the argument does not
    // alter the value; what it adds is status 4.
    if (a > 50 || a < -50) {
        a = std::clamp(a, -50.0, 50.0);
        CalcError = CalcStatus::Limited;
    }
    return std::exp(-(a * a) / 2) / 2.506628274631;
}

// An approximation of the standard normal distribution function.
double NormalDistribution(double a) {
    const double a2 = a * a;
    const double s1 = 7 * std::exp(-a2 / 2);
    const double s2 = 16 * std::exp(-(2 - std::sqrt(2.0)) * a2) + s1;
    const double e = std::exp(-a2);
    const double s3 = (e == 0 ? 0.0 : e * (a2 * Pi / 4 + 7)) + s2;  // e = 0 also when a2 overflows
    // The distance from 0.5, which depends on a^2 alone and so serves both signs. For a = 1 the
    // sum s3 is 16.02, h is 0.341 and the result 0.841. For large |a| s3 goes to 0 and h to 0.5,
    // giving 0 or 1. At a = 0 s3 is 7 + 16 + 7 = 30 and the root vanishes.
    const double h = 0.5 * std::sqrt(1 - s3 / 30);
    if (a < 0) return 0.5 - h;
    return a == 0 ? 0.5 : 0.5 + h;
}

// ---- Special functions ------------------------------------------------------

double Gamma(double a) { return static_cast<double>(GammaFunc(a)); }

// Computes GammaFunc(a) * GammaFunc(P) / GammaFunc(a + P); a = 2 and P = 3 give 1 * 2 / 24 = 1/12.
// The divisor comes first and is narrowed to double before the test, so a value too small for a
// double also counts as 0 and ends the call with status 4.
double Beta(double a) {
    const double p = ParamP;
    const auto g = static_cast<double>(GammaFunc(a + p));
    if (g == 0) {
        CalcError = CalcStatus::Limited;
        return 0.0;
    }
    const auto ga = static_cast<double>(GammaFunc(a));
    const auto gp = static_cast<double>(GammaFunc(p));
    return ga * gp / g;
}

template <std::uint8_t Selector>
double Special(double a) {
    bool failed = false;
    const auto v = static_cast<double>(SpecialFunc(Selector, failed, a));
    // Has to follow the call, because SpecialFunc sets CalcError to 0 on entry and would erase a
    // code stored earlier. The flag starts as false, so Limited is written when the routine raises
    // it.
    if (failed) CalcError = CalcStatus::Limited;
    return v;
}

double Si(double a) { return static_cast<double>(SinIntegral(a)); }
double Ci(double a) { return static_cast<double>(CosIntegral(a)); }
double Ei(double a) { return static_cast<double>(ExpIntegral(a)); }
double Totient(double a) { return static_cast<double>(EulerPhi(a)); }

template <bool First>
double AiryValue(double a) {
    // Computes both values whichever is asked for, so AI and BI of the same argument need one Airy
    // call between them. The lambda may depend on nothing but its parameter, since the remembered
    // answer is found by that value.
    const AiryPair& r = LastSpecialCalls.airy.Get(
        [](double v) {
            AiryPair p;
            sonderfunktionen::Airy(v, p.ai, p.bi);
            return p;
        },
        a);
    return First ? r.ai : r.bi;
}

// Q is the modulus: the routine takes the complementary parameter 1 - Q^2.
template <int Which>
double Jacobi(double a) {
    // The complementary parameter is part of the key, so a changed Q is not answered with values
    // of the old one. Q = 0.5 gives 0.75, and so does Q = -0.5.
    const JacobiTriple& r = LastSpecialCalls.jacobi.Get(
        [](double u, double mc) {
            JacobiTriple t;
            sonderfunktionen::JacobiElliptic(u, mc, t.sn, t.cn, t.dn);
            return t;
        },
        a, 1 - ParamQ * ParamQ);
    return Which == 0 ? r.sn : Which == 1 ? r.cn : r.dn;
}

// ---- User functions: a nested evaluation of a stored text ---------------

template <std::size_t K>
double UserFunction(double a, int depth) {
    // The argument becomes X of the stored text. The depth is passed on so that a text calling
    // user functions again is evaluated as nested deeper, not as a fresh start.
    return EvaluateText(UserFunctionText[K], a, depth);
}

// Gives a one-argument function the signature the table needs. As F is a template argument, each
// function gets an instance of its own and the table can stay constexpr.
template <double (*F)(double)>
double Plain(double a, int /*depth*/) {
    return F(a);
}

// The mark has to match what the function's body reads: BETA, LOG, WP and EXPP read P, and SN, CN
// and DN read Q. It does not cover writing CalcError: INT and SGN store a status and are still
// marked ArgumentOnly.
constexpr Reads ArgumentOnly = Reads::Argument;
constexpr Reads PointState = Reads::PointState;    // P or Q
constexpr Reads SharedState = Reads::SharedState;  // the generator or a stored text

// In the order of FunctionNames; aliases share their partner's computation.
constexpr std::array<FunctionEntry, 72> Functions{{
    {"SQR", Plain<Sqr>, ArgumentOnly},
    {"SQRT", Plain<Sqrt>, ArgumentOnly},
    {"EXP", Plain<Exp>, ArgumentOnly},
    {"LN", Plain<Ln>, ArgumentOnly},
    {"ABS", Plain<Abs>, ArgumentOnly},
    {"SI", Plain<Si>, ArgumentOnly},
    {"SIN", Plain<Sin>, ArgumentOnly},
    {"COS", Plain<Cos>, ArgumentOnly},
    {"TAN", Plain<Tan>, ArgumentOnly},
    {"ARCCOS", Plain<ArcCos>, ArgumentOnly},
    {"LG", Plain<Lg>, ArgumentOnly},
    {"ARCTAN", Plain<ArcTan>, ArgumentOnly},
    {"SINH", Plain<Sinh>, ArgumentOnly},
    {"COSH", Plain<Cosh>, ArgumentOnly},
    {"TANH", Plain<Tanh>, ArgumentOnly},
    {"INT", Plain<Int>, ArgumentOnly},
    {"SGN", Plain<Sgn>, ArgumentOnly},
    {"F1", UserFunction<0>, SharedState},
    {"F2", UserFunction<1>, SharedState},
    {"F3", UserFunction<2>, SharedState},
    {"F4", UserFunction<3>, SharedState},
    {"COT", Plain<Cot>, ArgumentOnly},
    {"LD", Plain<Ld>, ArgumentOnly},
    {"ARCSIN", Plain<ArcSin>, ArgumentOnly},
    {"ARSINH", Plain<ArSinh>, ArgumentOnly},
    {"ARCOSH", Plain<ArCosh>, ArgumentOnly},
    {"ARTANH", Plain<ArTanh>, ArgumentOnly},
    {"SEC", Plain<Sec>, ArgumentOnly},
    {"GAMMA", Plain<Gamma>, ArgumentOnly},
    {"GAUSS", Plain<Gauss>, ArgumentOnly},
    {"MCARLO", Plain<MonteCarlo>, SharedState},
    {"CI", Plain<Ci>, ArgumentOnly},
    {"EI", Plain<Ei>, ArgumentOnly},
    {"BETA", Plain<Beta>, PointState},
    {"BESSJ0", Plain<Special<SelBesselJ0>>, ArgumentOnly},
    {"BESSJ1", Plain<Special<SelBesselJ1>>, ArgumentOnly},
    {"WURZEL", Plain<Sqrt>, ArgumentOnly},
    {"WURZEL3", Plain<CubeRoot>, ArgumentOnly},
    {"EHOCH", Plain<Exp>, ArgumentOnly},
    {"WURZEL4", Plain<FourthRoot>, ArgumentOnly},
    {"W3", Plain<CubeRoot>, ArgumentOnly},
    {"W4", Plain<FourthRoot>, ArgumentOnly},
    {"LOG", Plain<LogBaseP>, PointState},
    {"CSC", Plain<Csc>, ArgumentOnly},
    {"WP", Plain<PthRoot>, PointState},
    {"F5", UserFunction<4>, SharedState},
    {"VORZEICHEN", Plain<Sgn>, ArgumentOnly},
    {"FRAC", Plain<Frac>, ArgumentOnly},
    {"EXPP", Plain<PowerOfP>, PointState},
    {"GAMMALN", Plain<Special<SelLnGamma>>, ArgumentOnly},
    {"HEAVISIDE", Plain<Heaviside>, ArgumentOnly},
    {"SINW", Plain<SinDegrees>, ArgumentOnly},
    {"COSW", Plain<CosDegrees>, ArgumentOnly},
    {"TANW", Plain<TanDegrees>, ArgumentOnly},
    {"COTW", Plain<CotDegrees>, ArgumentOnly},
    {"ARCTANW", Plain<ArcTanDegrees>, ArgumentOnly},
    {"ARCSINW", Plain<ArcSinDegrees>, ArgumentOnly},
    {"GSUMME", Plain<NormalDistribution>, ArgumentOnly},
    {"SN", Plain<Jacobi<0>>, PointState},
    {"CN", Plain<Jacobi<1>>, PointState},
    {"DN", Plain<Jacobi<2>>, PointState},
    {"EULERPHI", Plain<Totient>, ArgumentOnly},
    {"AI", Plain<AiryValue<true>>, ArgumentOnly},
    {"BI", Plain<AiryValue<false>>, ArgumentOnly},
    {"ARCCOT", Plain<ArcCot>, ArgumentOnly},
    {"ARCSEC", Plain<ArcSec>, ArgumentOnly},
    {"DIGAMMA", Plain<Special<SelDigamma>>, ArgumentOnly},
    {"TIME", Plain<TimeOfDay>, ArgumentOnly},
    {"ARCCSC", Plain<ArcCsc>, ArgumentOnly},
    {"COTH", Plain<Coth>, ArgumentOnly},
    {"SZ", Plain<Sawtooth>, ArgumentOnly},
    {"W5", Plain<FifthRoot>, ArgumentOnly},
}};

// Index into Functions for each 0-based position in FunctionNames, -1 where
// no name begins.
constexpr std::array<int, FunctionNames.size()> IndexByPosition = [] {
    std::array<int, FunctionNames.size()> index{};
    index.fill(-1);
    // A name that is not in FunctionNames would index the array with npos, which a constant
    // evaluation rejects, so the mistake stops the build.
    for (std::size_t i = 0; i < Functions.size(); ++i) index[FunctionNames.find(Functions[i].name)] = static_cast<int>(i);
    return index;
}();

// Every name is found at its own place: a word of FunctionNames, and no
// earlier name contains it.
constexpr bool NamesFoundInPlace() {
    // The start advances by the name's length plus one separator: SQR at 0, SQRT at 4, EXP at 9.
    // Since find returns the first match, a name contained in another must be listed before it;
    // with SINH ahead of SIN, the search for SIN would end inside SINH.
    std::size_t start = 0;
    for (const FunctionEntry& f : Functions) {
        if (FunctionNames.find(f.name) != start) return false;
        if (FunctionNames.substr(start, f.name.size()) != f.name) return false;
        start += f.name.size() + 1;
    }
    // The last name has no separator behind it, so a complete table ends one past the size. A
    // smaller value means that FunctionNames holds more than the table.
    return start == FunctionNames.size() + 1;
}
static_assert(NamesFoundInPlace(), "the table follows FunctionNames word by word");

}  // namespace

// The result is 1-based so that 0 can stand for not found. The search is for a substring, so a
// position may lie inside a name, and an empty name gives 1.
int FunctionPosition(std::string_view name) {
    const std::size_t p = FunctionNames.find(name);
    return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

// Returns null for a text that does not occur and for one whose first match lies inside a name: IN
// is met first within SIN, so it does not reach INT. A leading part of a name does select it when
// its first match is there, as EX selects EXP. The pointer leads into the static table and needs
// no release.
const FunctionEntry* FindFunction(std::string_view name) {
    const int p = FunctionPosition(name);
    if (p == 0) return nullptr;
    const int i = IndexByPosition[static_cast<std::size_t>(p - 1)];
    return i < 0 ? nullptr : &Functions[static_cast<std::size_t>(i)];
}

}  // namespace fktint::detail
