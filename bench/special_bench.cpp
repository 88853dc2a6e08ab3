// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric special functions over one sampling's worth of arguments: the
// 36 x 36 grid calls each function 1296 times with 36 distinct X values.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "fktint.h"
#include "gammafunc.h"
#include "sonderfunktionen.h"
#include "specialfunc.h"

namespace {

constexpr int GridSteps = 36;

// X of the default grid: 0.999 * (-4 + 8 i / 36), i = 1 ... 36.
std::array<double, GridSteps> DefaultX() {
    std::array<double, GridSteps> xs{};
    for (int i = 1; i <= GridSteps; ++i) xs[i - 1] = 0.999 * (-4.0 + 8.0 * i / GridSteps);
    return xs;
}

// Runs fn(arg(X)) for every cell of one sampling: 36 rows of the 36 X values.
template <typename Arg, typename Fn>
void Sampling(benchmark::State& state, Arg arg, Fn fn) {
    fktint::ResetInterpreterState();
    const auto xs = DefaultX();
    for (auto _ : state) {
        for (int row = 0; row < GridSteps; ++row) {
            for (const double x : xs) benchmark::DoNotOptimize(fn(arg(x)));
        }
    }
    state.SetItemsProcessed(state.iterations() * GridSteps * GridSteps);
}

// The totient by counting Gcd(i, n) = 1, for comparison with the factored one.
long double EulerPhiByCounting(double x) {
    const auto n = static_cast<std::int32_t>(std::nearbyint(x));
    std::int32_t count = 0;
    std::int32_t i = 1;
    do {
        if (fktint::Gcd(i, n) == 1) ++count;
        ++i;
    } while (i < n);
    return count;
}

void BM_EulerPhi(benchmark::State& state) {
    Sampling(state, [](double x) { return x * 1000 + 5000; }, fktint::EulerPhi);
}
BENCHMARK(BM_EulerPhi)->Name("Special/EulerPhi/sampling");

void BM_EulerPhiByCounting(benchmark::State& state) {
    Sampling(state, [](double x) { return x * 1000 + 5000; }, EulerPhiByCounting);
}
BENCHMARK(BM_EulerPhiByCounting)->Name("Special/EulerPhi/sampling_gcd_counting");

// -100 ... 0: the longest reductions that still finish with a nonzero value.
void BM_GammaNegative(benchmark::State& state) {
    Sampling(state, [](double x) { return x * 12.5 - 50; }, fktint::GammaFunc);
}
BENCHMARK(BM_GammaNegative)->Name("Special/GammaNegative/sampling");

// Around -1e9, where the reduction stops once the factor is zero.
void BM_GammaHugeNegative(benchmark::State& state) {
    Sampling(state, [](double x) { return x * 1e8 - 1e9 - 0.5; }, fktint::GammaFunc);
}
BENCHMARK(BM_GammaHugeNegative)->Name("Special/GammaHugeNegative/sampling");

void BM_Digamma(benchmark::State& state) {
    Sampling(state, [](double x) { return x * 5; }, [](double v) {
        bool failed = false;
        return fktint::SpecialFunc(fktint::SelDigamma, failed, v);
    });
}
BENCHMARK(BM_Digamma)->Name("Special/Digamma/sampling");

// The alternating terms peak near 1e18 here: the longest Si series.
void BM_SinIntegral(benchmark::State& state) {
    Sampling(state, [](double x) { return 49 + x / 10; }, fktint::SinIntegral);
}
BENCHMARK(BM_SinIntegral)->Name("Special/SinIntegral/sampling_near_49");

void BM_BesselJ0(benchmark::State& state) {
    Sampling(state, [](double x) { return x * 3; }, fktint::BesselJ0);
}
BENCHMARK(BM_BesselJ0)->Name("Special/BesselJ0/sampling");

// -12 ... 12 covers every branch.
void BM_Airy(benchmark::State& state) {
    Sampling(state, [](double x) { return x * 3; }, [](double v) {
        double ai = 0.0;
        double bi = 0.0;
        sonderfunktionen::Airy(v, ai, bi);
        return ai + bi;
    });
}
BENCHMARK(BM_Airy)->Name("Special/Airy/sampling");

void BM_Jacobi(benchmark::State& state) {
    Sampling(state, [](double x) { return x; }, [](double v) {
        double sn = 0.0;
        double cn = 0.0;
        double dn = 0.0;
        sonderfunktionen::JacobiElliptic(v, 1.0 - 0.5 * 0.5, sn, cn, dn);
        return sn + cn + dn;
    });
}
BENCHMARK(BM_Jacobi)->Name("Special/Jacobi/sampling");

}  // namespace
