// SPDX-License-Identifier: GPL-3.0-or-later
// One sampling of the default grid through the shared sampling function, next
// to peers over the same 1296 points: a compiled expression parser (the
// formula parsed once, evaluated per point, and evaluated over all points in
// one bulk call) and the formula written in C++.
// Sample/heavy/* samples formulas whose special functions cost the most;
// Sample/worst/* formulas whose every cell spends all the loop work an
// evaluation allows. Sample/fN/<points> is the same sampling on a finer grid
// (the plain Sample/fN is the default 36).
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#ifdef FPLOT3D_HAVE_MUPARSER
#include <muParser.h>
#endif

#include "TMatrix.h"
#include "fktint.h"
#include "density_name.h"
#include "sampling.h"

namespace {

constexpr int N = sampling::GridPoints;

// The chart's ranges after start-up with the default fields.
constexpr sampling::TChartRanges DefaultRanges{
    .xLow = -3.996, .xHigh = 3.996, .yUpperField = 4, .yLowerField = -4, .zLow = -4, .zHigh = 4};

// Sample k of 36 from base across |other - base|, as the sampler forms it.
double Position(double base, double other, int k) {
    const long double width = std::fabs(static_cast<long double>(other) - static_cast<long double>(base));
    return static_cast<double>(static_cast<long double>(base) + width * k / N);
}

struct Points {
    std::array<double, N> x{};
    std::array<double, N> y{};
};

Points DefaultPoints() {
    Points p;
    for (int k = 1; k <= N; ++k) {
        p.x[k - 1] = Position(DefaultRanges.xLow, DefaultRanges.xHigh, k);
        p.y[k - 1] = Position(DefaultRanges.yLowerField, DefaultRanges.yUpperField, k);
    }
    return p;
}

double Clipped(double v) {
    if (v > DefaultRanges.zHigh) v = DefaultRanges.zHigh;
    if (!(v >= DefaultRanges.zLow)) v = DefaultRanges.zLow;
    return v;
}

using Grid = std::array<double, static_cast<std::size_t>(N) * N>;

// Column by column, as the sampler runs; every value clipped and stored.
template <typename Eval>
void FillGrid(const Points& p, Grid& out, Eval eval) {
    std::size_t k = 0;
    for (const double x : p.x) {
        for (const double y : p.y) out[k++] = Clipped(eval(x, y));
    }
}

void SampleFormula(benchmark::State& state, const std::string& formula, double q, int points = N) {
    fktint::ResetInterpreterState();
    TMatrix grid;
    // Kept as the window and the page keep them: the same ranges each time.
    sampling::TGridPositions positions;
    for (auto _ : state) {
        sampling::SampleSurface(formula, DefaultRanges, q, points, grid, positions);
        benchmark::DoNotOptimize(grid.Cell(points, points));
    }
    state.SetItemsProcessed(state.iterations() * points * points);
}

// The seven formulas, from the window's default to a long mix of functions.
struct FormulaCase {
    const char* name;
    const char* ours;      // the program's formula language
    const char* muparser;  // the same in the peer's syntax
    double (*native)(double x, double y, double q);
};

const std::array<FormulaCase, 7> Formulas{{
    {"f1", "SIN(X+Y+Q)*X", "sin(x+y+q)*x",
     [](double x, double y, double q) { return std::sin(x + y + q) * x; }},
    {"f2", "X*Y/4", "x*y/4", [](double x, double y, double) { return x * y / 4; }},
    {"f3", "X^2-Y^2", "x^2-y^2", [](double x, double y, double) { return x * x - y * y; }},
    {"f4", "COS(X)*COS(Y)*3", "cos(x)*cos(y)*3",
     [](double x, double y, double) { return std::cos(x) * std::cos(y) * 3; }},
    {"f5", "EXP(0-(X*X+Y*Y)/4)*4", "exp(0-(x*x+y*y)/4)*4",
     [](double x, double y, double) { return std::exp(0 - (x * x + y * y) / 4) * 4; }},
    {"f6", "SQRT(ABS(X*Y))+SIN(X)*COS(Y)-TAN(X/5)/(1+Y*Y)", "sqrt(abs(x*y))+sin(x)*cos(y)-tan(x/5)/(1+y*y)",
     [](double x, double y, double) {
         return std::sqrt(std::fabs(x * y)) + std::sin(x) * std::cos(y) - std::tan(x / 5) / (1 + y * y);
     }},
    {"f7", "(X*X-Y*Y)/8+SIN(X*Y/4+Q)*(COS(X)+COS(Y))-SQRT(ABS(X-Y)+1)/(2+(X+Y)^2/16)",
     "(x*x-y*y)/8+sin(x*y/4+q)*(cos(x)+cos(y))-sqrt(abs(x-y)+1)/(2+(x+y)^2/16)",
     [](double x, double y, double q) {
         const double s = x + y;
         return (x * x - y * y) / 8 + std::sin(x * y / 4 + q) * (std::cos(x) + std::cos(y)) -
                std::sqrt(std::fabs(x - y) + 1) / (2 + s * s / 16);
     }},
}};

void Native(benchmark::State& state, const FormulaCase& f) {
    const Points p = DefaultPoints();
    Grid out{};
    for (auto _ : state) {
        double q = 0;
        benchmark::DoNotOptimize(q);
        FillGrid(p, out, [&](double x, double y) {
            benchmark::DoNotOptimize(x);
            benchmark::DoNotOptimize(y);
            return f.native(x, y, q);
        });
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * N * N);
}

#ifdef FPLOT3D_HAVE_MUPARSER
void MuParser(benchmark::State& state, const FormulaCase& f) {
    const Points p = DefaultPoints();
    double vx = 0;
    double vy = 0;
    double vq = 0;
    mu::Parser parser;
    parser.DefineVar("x", &vx);
    parser.DefineVar("y", &vy);
    parser.DefineVar("q", &vq);
    parser.SetExpr(f.muparser);
    parser.Eval();  // parsed here, once
    Grid out{};
    for (auto _ : state) {
        FillGrid(p, out, [&](double x, double y) {
            vx = x;
            vy = y;
            return parser.Eval();
        });
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * N * N);
}

// The peer's strongest form: one bulk call over all 1296 points, each
// variable an array read at the point's index, then the same clip. Single
// threaded: the Debian library spreads a bulk call over OpenMP threads,
// which ratios.py stops with OMP_NUM_THREADS=1 and the pinning to one CPU.
void MuParserBulk(benchmark::State& state, const FormulaCase& f) {
    if (const char* threads = std::getenv("OMP_NUM_THREADS"); threads == nullptr || std::string_view(threads) != "1") {
        state.SetLabel("OMP_NUM_THREADS is not 1: the bulk call may use several threads");
    }
    const Points p = DefaultPoints();
    Grid xs{};
    Grid ys{};
    Grid qs{};  // 0, like Q in the other benchmarks
    std::size_t k = 0;
    for (const double x : p.x) {
        for (const double y : p.y) {
            xs[k] = x;
            ys[k++] = y;
        }
    }
    mu::Parser parser;
    parser.DefineVar("x", xs.data());
    parser.DefineVar("y", ys.data());
    parser.DefineVar("q", qs.data());
    parser.SetExpr(f.muparser);
    parser.Eval();  // parsed here, once
    Grid values{};
    Grid out{};
    for (auto _ : state) {
        parser.Eval(values.data(), static_cast<int>(values.size()));
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = Clipped(values[i]);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * N * N);
}
#endif

// A formula sampled over the default grid with the given Q.
struct SampledCase {
    const char* name;
    const char* formula;
    double q;
};

// Special functions; Q is the modulus of SN.
const std::array<SampledCase, 8> Heavy{{
    {"EULERPHI", "EULERPHI(X*1000+5000)", 0},
    {"GAMMA_negative", "GAMMA(X*12.5-50)", 0},
    {"GAMMA_huge_negative", "GAMMA(X*100000000-1000000000.5)", 0},
    {"DIGAMMA", "DIGAMMA(X*5)", 0},
    {"SI_near_49", "SI(X+45)", 0},
    {"BESSJ0", "BESSJ0(X*3)", 0},
    {"AI", "AI(X*3)", 0},
    {"SN", "SN(X*2)", 0.5},
}};

const std::array<SampledCase, 2> Worst{{
    {"power_near_one", "(1-X/10000000)^8000000", 0},
    {"long_product", "(X+999990)~999999", 0},
}};

void RegisterSamplings(const std::string& group, std::span<const SampledCase> cases, benchmark::TimeUnit unit) {
    for (const SampledCase& c : cases) {
        benchmark::RegisterBenchmark((group + c.name).c_str(),
                                     [&c](benchmark::State& s) { SampleFormula(s, c.formula, c.q); })
            ->Unit(unit);
    }
}

const bool Registered = [] {
    for (const FormulaCase& f : Formulas) {
        const std::string name = f.name;
        for (const int points : sampling::GridDensities) {
            benchmark::RegisterBenchmark(DensityName("Sample/" + name, points).c_str(),
                                         [&f, points](benchmark::State& s) { SampleFormula(s, f.ours, 0, points); })
                ->Unit(benchmark::kMicrosecond);
        }
    }
#ifdef FPLOT3D_HAVE_MUPARSER
    for (const FormulaCase& f : Formulas) {
        const std::string name = f.name;
        benchmark::RegisterBenchmark(("Peer/muparser/" + name).c_str(),
                                     [&f](benchmark::State& s) { MuParser(s, f); })
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Peer/muparser-bulk/" + name).c_str(),
                                     [&f](benchmark::State& s) { MuParserBulk(s, f); })
            ->Unit(benchmark::kMicrosecond);
    }
#endif
    for (const FormulaCase& f : Formulas) {
        const std::string name = f.name;
        benchmark::RegisterBenchmark(("Peer/native/" + name).c_str(), [&f](benchmark::State& s) { Native(s, f); })
            ->Unit(benchmark::kMicrosecond);
    }
    RegisterSamplings("Sample/heavy/", Heavy, benchmark::kMicrosecond);
    RegisterSamplings("Sample/worst/", Worst, benchmark::kMillisecond);
    return true;
}();

}  // namespace
