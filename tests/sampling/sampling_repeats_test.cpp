// SPDX-License-Identifier: GPL-3.0-or-later
// The sampler runs down one column at a time, so the special functions meet
// each X 36 times running and answer the repeats from their last call. The
// grid must be exactly what evaluating every cell on its own gives, in an
// order where X changes from one call to the next.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SampledFormula.h"
#include "fktint.h"
#include "sampling.h"
#include "sampling_fixture.h"

namespace {

TEST_F(SamplingTest, GridEqualsCellByCellEvaluationAcrossTheRows) {
    struct Case {
        const char* formula;
        double q;
    };
    // The last rows let a failure's status steer a later power, which then
    // refuses to compute: the status of a repeat must be right too.
    const Case cases[] = {
        {"EULERPHI(X*1000+5000)", 0},  {"GAMMA(X*12.5-50)", 0},          {"DIGAMMA(X*5)", 0},
        {"SI(X+45)", 0},               {"CI(X+5)*EI(X+5)/100", 0},       {"BESSJ0(X*3)+BESSJ1(X*3)", 0},
        {"AI(X*3)+BI(X)", 0},          {"SN(X*2)+CN(X)-DN(X*2)", 0.5},   {"GAMMALN(X*3)", 0},
        {"SI(X+1)+2^0.5", 0},          {"GAMMALN(X*3-2)+2^0.5", 0},      {"DIGAMMA(X)+Y^0.5", 0},
        {"GAMMA(X)*GAMMA(Y)+SI(Y+4)", 0},
    };
    const sampling::TChartRanges r{.xLow = -3.996, .xHigh = 3.996, .yUpperField = 4, .yLowerField = -4, .zLow = -1e9, .zHigh = 1e9};
    const int n = sampling::GridPoints;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        fktint::ParamQ = c.q;
        sampling::SampleSurface(c.formula, r, c.q, grid);
        const std::string text = sampling::ReplaceAll(c.formula, "Y", "(P)");
        int differing = 0;
        for (int j = 1; j <= n; ++j) {
            for (int i = 1; i <= n; ++i) {
                fktint::ParamP = Expected(r.yLowerField, r.yUpperField, j);
                double v = fktint::EvalFormula(text, Expected(r.xLow, r.xHigh, i));
                if (v > r.zHigh) v = r.zHigh;
                if (!(v >= r.zLow)) v = r.zLow;
                const double g = grid.Cell(i, j);
                if (!(g == v && std::signbit(g) == std::signbit(v))) ++differing;
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
