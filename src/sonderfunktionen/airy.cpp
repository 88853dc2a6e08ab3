// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <cmath>
#include <cstddef>

#include "Stored.h"
#include "sonderfunktionen.h"

namespace sonderfunktionen {
namespace {

constexpr double AiAtZero = 0.3550280538878172;            // Ai(0)
constexpr double MinusAiSlopeAtZero = 0.2588194037928068;  // -Ai'(0)
constexpr double Sqrt3 = 1.7320508075688772;
constexpr double InvSqrtPi = 0.5641895835477563;
constexpr double QuarterPi = 0.7853981633974483;

// Above this the pair (0, 1e10) stands in for the true values.
constexpr double UpperLimit = 25.77;
constexpr double BiAboveLimit = 1e10;
constexpr double SeriesBound = 2.09;            // |x| up to here: power series
constexpr double BiAsymptoticFrom = 8.3203353;  // Bi by its own form above this
constexpr double SeriesTolerance = 0.00000005;  // relative

// Rational approximations, highest power first. A table used through
// HornerMonic has an implicit leading 1 in front of the listed values.
constexpr std::array<double, 8> PosNum{
    0.34653810152562903, 12.007595273964581, 76.279605361523451, 168.08922493463058,
    159.75639135016442,  70.536090684044424, 14.026469116338967, 1.0,
};
constexpr std::array<double, 8> PosDen{
    0.56759453263877024, 14.75625625848472,  84.51389701414746,  177.31808814540045,
    164.23469287152969,  71.477840082557563, 14.095913560783403, 1.0,
};
constexpr std::array<double, 9> NegAmpNum{
    -0.13169632341833179,    -0.62645654443191234,   -0.69315803603693349,
    -0.27977998154511913,    -0.04919001326095003,   -0.0040626592359488539,
    -0.00015927649623926211, -2.7764910815523292e-6, -1.6778769848911465e-8,
};
constexpr std::array<double, 9> NegAmpDen{
    13.356042070655324,    32.682503279522464,    26.736704094149957,
    9.1870740290725958,    1.4752914677166642,    0.11568717379518804,
    0.0044029164161521117, 7.5472034828741425e-5, 4.5185009297058035e-7,
};
constexpr std::array<double, 11> NegPhaseNum{
    0.01973399320916857,     0.39110302961568827,    1.0657989759959559,
    0.93916922981665019,     0.35146565610554764,    0.063388891962892546,
    0.0058580411304838846,   0.00028285160083673701, 6.9879366999726097e-6,
    8.1178923955438924e-8,   3.4155178476592362e-10,
};
constexpr std::array<double, 10> NegPhaseDen{
    9.3089290807744192,     19.835292871831214,     15.564662893286462,
    5.4768606942297549,     0.95429361161896187,    0.086458082635239214,
    0.0041265652382422259,  0.00010125908511650914, 1.1716673321441352e-6,
    4.9183457006292999e-9,
};
constexpr std::array<double, 5> BiNum{
    -0.25324079586936415, 0.57528516733246737, -0.32990703687322537,
    0.064440406894820002, -0.0038251954664133675,
};
constexpr std::array<double, 5> BiDen{
    -7.1568509505403526, 10.603958071566469, -5.2324663647125149,
    0.95739586437838387, -0.055082814716354962,
};

template <std::size_t N>
long double Horner(const std::array<double, N>& coeff, long double z, long double lead = 0.0L) {
    long double sum = lead;
    for (const double c : coeff) sum = sum * z + c;
    return sum;
}

template <std::size_t N>
long double HornerMonic(const std::array<double, N>& coeff, long double z) {
    return Horner(coeff, z, 1.0L);
}

// x < -2.09: oscillating asymptotic form for both values.
void AiryNegative(double x, double& ai, double& bi) {
    double t = Stored(std::sqrt(-static_cast<long double>(x)));
    const double zeta = Stored(-2.0L * x * t / 3.0L);
    t = Stored(std::sqrt(static_cast<long double>(t)));
    const double k = Stored(InvSqrtPi / static_cast<long double>(t));
    const double z = Stored(1.0L / zeta);
    const double zz = Stored(static_cast<long double>(z) * z);
    const double uf = Stored(1.0L + zz * Horner(NegAmpNum, zz) / HornerMonic(NegAmpDen, zz));
    const double ug = Stored(z * Horner(NegPhaseNum, zz) / HornerMonic(NegPhaseDen, zz));
    const double theta = Stored(static_cast<long double>(zeta) + QuarterPi);
    const double f = Stored(std::sin(static_cast<long double>(theta)));
    const double g = Stored(std::cos(static_cast<long double>(theta)));
    ai = Stored(k * (static_cast<long double>(f) * uf - static_cast<long double>(g) * ug));
    bi = Stored(k * (static_cast<long double>(g) * uf + static_cast<long double>(f) * ug));
}

// The Maclaurin series, combined into Ai and Bi. Stops on the relative size
// of the last term of f; the terms fall factorially and a NaN argument ends
// it after one pass, so the loop is bounded.
void AirySeries(double x, bool aiDone, double& ai, double& bi) {
    double f = 1.0;
    double g = x;
    double t = 1.0;
    double uf = 1.0;
    double ug = x;
    int n = 1;
    const double z = Stored(static_cast<long double>(x) * x * x);
    while (t > SeriesTolerance) {
        uf = Stored(static_cast<long double>(uf) * z);
        ++n;
        uf = Stored(uf / static_cast<long double>(n));
        ug = Stored(static_cast<long double>(ug) * z);
        ++n;
        ug = Stored(ug / static_cast<long double>(n));
        uf = Stored(uf / static_cast<long double>(n));
        f = Stored(static_cast<long double>(f) + uf);
        ++n;
        ug = Stored(ug / static_cast<long double>(n));
        g = Stored(static_cast<long double>(g) + ug);
        t = Stored(std::fabs(uf / static_cast<long double>(f)));
    }
    uf = Stored(static_cast<long double>(AiAtZero) * f);
    ug = Stored(static_cast<long double>(MinusAiSlopeAtZero) * g);
    if (!aiDone) ai = Stored(static_cast<long double>(uf) - ug);
    bi = Stored(Sqrt3 * (static_cast<long double>(uf) + ug));
}

// x > 2.09: Ai by its decaying asymptotic form; Bi by its own form above
// 8.3203353, from the series below.
void AiryPositive(double x, double& ai, double& bi) {
    double t = Stored(std::sqrt(static_cast<long double>(x)));
    const double zeta = Stored(2.0L * x * t / 3.0L);
    const double g = Stored(std::exp(static_cast<long double>(zeta)));
    t = Stored(std::sqrt(static_cast<long double>(t)));
    const double k = Stored(2.0L * t * g);
    const double z = Stored(1.0L / zeta);
    ai = Stored(InvSqrtPi * (Horner(PosNum, z) / Horner(PosDen, z)) / k);
    if (x <= BiAsymptoticFrom) {
        AirySeries(x, true, ai, bi);
        return;
    }
    const double f = Stored(z * Horner(BiNum, z) / HornerMonic(BiDen, z));
    bi = Stored(InvSqrtPi * static_cast<long double>(g) * (1.0L + f) / t);
}

}  // namespace

void Airy(double x, double& ai, double& bi) {
    if (x > UpperLimit) {
        ai = 0.0;
        bi = BiAboveLimit;
        return;
    }
    if (x < -SeriesBound) {
        AiryNegative(x, ai, bi);
        return;
    }
    if (x > SeriesBound) {
        AiryPositive(x, ai, bi);
        return;
    }
    // Also reached by NaN, which leaves the series after one pass.
    AirySeries(x, false, ai, bi);
}

}  // namespace sonderfunktionen
