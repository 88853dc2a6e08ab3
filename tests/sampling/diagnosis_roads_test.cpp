// SPDX-License-Identifier: GPL-3.0-or-later
// The explanation of a drawing against the sampling it explains: the
// recording sampling draws the same grid as the plain one, each point's
// explanation (direct road) ends with the status the compiled road left
// there, the groups count every failing point once, and explaining leaves
// the interpreter as the drawing left it.
#include <string>
#include <vector>

#include "DrawingReport.h"
#include "SampledFormula.h"
#include "compiled.h"
#include "random.h"
#include "sampling.h"
#include "sampling_fixture.h"
#include "stdcompat.h"

namespace {

using DiagnosisRoads = SamplingTest;

const sampling::TChartRanges Start =
    sampling::ChartRanges({.xLow = -4, .yLow = -4, .zLow = -4, .xHigh = 4, .yHigh = 4, .zHigh = 4});

TEST_F(DiagnosisRoads, PointStatusesAgreeAndEveryFailureIsCounted) {
    const std::vector<std::string> formulas = {
        "SIN(X+Y)*X", "LN(X)+SQRT(Y)", "1/X+1/Y", "EXP(X*40)", "2^(X*Y*5)", "LN(X)+X^2", "SINUS(X)",
        "X*Y;LOG(Y;X)", "ARCSIN(X/3)+GAMMA(Y)", "SGN(LN(X))", "INT(X)+1/(Y-Y)", "(X-Y)~3+(X+1)%Y", "2X",
    };
    for (const std::string& f : formulas) {
        TMatrix plain;
        sampling::SampleSurface(f, Start, 0.0, plain);
        sampling::TSampleRecord record;
        sampling::SampleSurface(f, Start, 0.0, grid, record);
        for (int i = 1; i <= 36; ++i)
            for (int j = 1; j <= 36; ++j)
                ASSERT_EQ(compat::bit_cast<std::uint64_t>(grid.Cell(i, j)), compat::bit_cast<std::uint64_t>(plain.Cell(i, j)))
                    << f;

        const std::string sampled = sampling::ReplaceAll(f, "Y", "(P)");
        const fktint::Explainer explainer(sampled);
        for (std::size_t k = 0; k < record.status.size(); ++k) {
            fktint::ParamP = record.ys[k % 36];
            const fktint::Explanation e = explainer.At(record.xs[k / 36]);
            ASSERT_EQ(e.status.status, record.status[k]) << f << " at point " << k;
            ASSERT_EQ(compat::bit_cast<std::uint64_t>(e.value), compat::bit_cast<std::uint64_t>(record.raw[k])) << f;
        }

        fktint::ParamP = 0.25;
        fktint::CalcError = fktint::CalcStatus::StepFunction;
        const std::uint64_t draws = fktint::detail::RandomState();
        const diagnosis::TDrawingReport report = diagnosis::Diagnose(f, record, grid);
        EXPECT_EQ(fktint::ParamP, 0.25) << f;
        EXPECT_EQ(fktint::CalcError, fktint::CalcStatus::StepFunction) << f;
        EXPECT_EQ(fktint::detail::RandomState(), draws) << f;

        int grouped = 0;
        for (const diagnosis::TFailureGroup& g : report.failures) grouped += g.count;
        EXPECT_EQ(grouped, report.pointsWithStatus[1] + report.pointsWithStatus[2] + report.pointsWithStatus[4]) << f;
        EXPECT_EQ(report.Clean(), diagnosis::Message(report).empty()) << f;
    }
}

}  // namespace
