// SPDX-License-Identifier: GPL-3.0-or-later
// The large differential check of the compiled form: random formulas over
// the whole language, each compiled once and evaluated for several random
// X, P and Q by both roads, compared bit for bit (value, status, P after,
// next random draw). The last input repeats the first X with other P and
// Q, as a column of the grid does. Then a column at the first X (a P per
// point, one of them repeated) by EvalFormula point by point against
// EvaluateColumn: each point's value bits and status, P after the column,
// the next random draw.
//
//   differential_check [COUNT [SEED]]     default 1000000 formulas, seed 1
//
// Exit code 0 when every comparison agrees, 1 otherwise.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "compiled.h"
#include "differential.h"
#include "fktint.h"
#include "formula_generator.h"

namespace {

void PrintText(const std::string& text) {
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 32 && u < 127) {
            std::putchar(c);
        } else {
            std::printf("\\x%02X", u);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const long count = argc > 1 ? std::atol(argv[1]) : 1000000;
    const unsigned long long seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    constexpr int InputsPerFormula = 4;
    constexpr int PointsPerColumn = 6;

    fktint::ResetInterpreterState();
    fktint_test::FormulaGenerator gen(seed);
    const auto start = std::chrono::steady_clock::now();
    long mismatches = 0;
    long evaluations = 0;
    long columns = 0;
    long statuses[5] = {0, 0, 0, 0, 0};  // how the corpus spreads over the codes
    for (long i = 0; i < count; ++i) {
        fktint_test::SetUserFunctions(i % 5 == 0);
        const std::string text = gen.Next();
        const fktint::CompiledFormula f = fktint::Compile(text);
        double firstX = 0.0;
        for (int k = 0; k < InputsPerFormula; ++k) {
            const double x = k == InputsPerFormula - 1 ? firstX : gen.Value();
            if (k == 0) firstX = x;
            const fktint_test::Inputs in{x, gen.Value(), gen.Value()};
            const fktint_test::Outcome a = fktint_test::Direct(text, in);
            const fktint_test::Outcome b = fktint_test::Compiled(f, in);
            ++evaluations;
            if (a.status >= 0 && a.status <= 4) ++statuses[a.status];
            if (a == b) continue;
            if (++mismatches <= 20) {
                std::printf("mismatch #%ld: \"", i);
                PrintText(text);
                std::printf("\" X %.17g P %.17g Q %.17g: direct %.17g/%d/%.17g, compiled %.17g/%d/%.17g\n", in.x,
                            in.p, in.q, a.value, a.status, a.pAfter, b.value, b.status, b.pAfter);
            }
        }
        const double q = gen.Value();
        std::vector<double> ps;
        for (int k = 0; k < PointsPerColumn - 1; ++k) ps.push_back(gen.Value());
        ps.push_back(ps.front());
        const fktint_test::ColumnOutcome a = fktint_test::DirectColumn(text, firstX, q, ps);
        const fktint_test::ColumnOutcome b = fktint_test::CompiledColumn(f, firstX, q, ps);
        ++columns;
        if (!(a == b) && ++mismatches <= 20) {
            std::printf("column mismatch #%ld: \"", i);
            PrintText(text);
            std::printf("\" X %.17g Q %.17g, P", firstX, q);
            for (std::size_t k = 0; k < ps.size(); ++k) {
                std::printf(" %.17g: %.17g/%d against %.17g/%d", ps[k], a.values[k], a.statuses[k], b.values[k],
                            b.statuses[k]);
            }
            std::printf("; P after %.17g against %.17g\n", a.pAfter, b.pAfter);
        }
        if ((i + 1) % 100000 == 0) {
            std::printf("%ld formulas, %ld mismatches\n", i + 1, mismatches);
            std::fflush(stdout);
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%ld formulas, %ld evaluations and %ld columns of %d points by both roads, seed %llu: %ld mismatches "
                "(%.1f s)\n",
                count, evaluations, columns, PointsPerColumn, seed, mismatches, seconds);
    std::printf("status 0: %ld, 1: %ld, 2: %ld, 3: %ld, 4: %ld\n", statuses[0], statuses[1], statuses[2], statuses[3],
                statuses[4]);
    return mismatches == 0 ? 0 : 1;
}
