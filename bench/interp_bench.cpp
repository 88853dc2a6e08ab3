// SPDX-License-Identifier: GPL-3.0-or-later
// The interpreter over one sampling (36 x 36 cells, Y stored in P): the
// text read anew for every cell (EvalFormula) against a text read once and
// evaluated per cell (Compile / Evaluate).
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "compiled.h"
#include "fktint.h"

namespace {

constexpr int Steps = 36;

// The window's default grid: X = 0.999 (-4 + 8 i / 36), Y = -4 + 8 j / 36.
struct Grid {
    std::array<double, Steps> x{};
    std::array<double, Steps> y{};
    Grid() {
        for (int i = 1; i <= Steps; ++i) {
            x[i - 1] = 0.999 * (-4.0 + 8.0 * i / Steps);
            y[i - 1] = -4.0 + 8.0 * i / Steps;
        }
    }
};

const std::array<const char*, 4> Formulas = {
    "SIN(X+(P)+Q)*X",                              // the window's start formula
    "(X^2-(P)^2)/(1+ABS(X*(P)))",                  // plain arithmetic
    "SQR(SIN(X))*EXP(0-(P)^2/2)+GAUSS(X)*COS(P)",  // several calls
    "X~3+(0-X)^7+[X*(P)]+LOG(ABS(X)+1;2)",         // loops, brackets, ";"
};

void EvalFormulaSampling(benchmark::State& state) {
    fktint::ResetInterpreterState();
    const Grid g;
    const std::string text = Formulas[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        double sum = 0;
        for (const double x : g.x) {
            for (const double y : g.y) {
                fktint::ParamP = y;
                sum += fktint::EvalFormula(text, x);
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * Steps * Steps);
}
BENCHMARK(EvalFormulaSampling)->Name("Interp/EvalFormula/sampling")->DenseRange(0, 3);

void CompiledSampling(benchmark::State& state) {
    fktint::ResetInterpreterState();
    const Grid g;
    const std::string text = Formulas[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        const fktint::CompiledFormula f = fktint::Compile(text);  // once per sampling
        double sum = 0;
        for (const double x : g.x) {
            for (const double y : g.y) {
                fktint::ParamP = y;
                sum += fktint::Evaluate(f, x);
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * Steps * Steps);
}
BENCHMARK(CompiledSampling)->Name("Interp/Compiled/sampling")->DenseRange(0, 3);

// Whole powers next to 1: runs of equal steps taken at once, and a base
// where every pass must be made.
void PowerNearOne(benchmark::State& state) {
    fktint::ResetInterpreterState();
    const char* text = state.range(0) == 0 ? "(1+1/1000000000)^1000000000" : "1.0001^200000";
    for (auto _ : state) benchmark::DoNotOptimize(fktint::EvalFormula(text, 0));
}
BENCHMARK(PowerNearOne)->Name("Interp/PowerNearOne")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace
