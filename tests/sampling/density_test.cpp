// SPDX-License-Identifier: GPL-3.0-or-later
// The sampling at every density the window offers: the same positions rule
// at N points per side, the same values and statuses as the direct road, the
// explanation's counts, and storage that a resampling reuses.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "DrawingReport.h"
#include "SampledFormula.h"
#include "allocation_counter.h"
#include "fktint.h"
#include "sampling.h"
#include "sampling_fixture.h"
#include "stdcompat.h"

namespace {

using sampling::TChartRanges;

const TChartRanges Default{.xLow = -3.996, .xHigh = 3.996, .yUpperField = 4, .yLowerField = -4, .zLow = -4, .zHigh = 4};

TEST_F(SamplingTest, EveryDensityEqualsTheDirectRoadPointByPoint) {
    // A formula that fails on part of the grid and is cut at both z limits,
    // so a value, status or position taken from the wrong point shows.
    const char* const formula = "LN(X)*Y+SQRT(Y)*3";
    const std::string direct = sampling::ReplaceAll(formula, "Y", "(P)");
    sampling::TSampleRecord record;
    // The offered densities, the smallest grid, and one that fills no whole
    // pass of the column's lanes.
    const int densities[] = {36, 50, 100, 150, 200, 2, 37};
    for (const int n : densities) {
        SCOPED_TRACE(n);
        sampling::SampleSurface(formula, Default, 0.0, n, grid, record);
        ASSERT_EQ(grid.NrOfColumns(), n);
        ASSERT_EQ(grid.NrOfRows(), n);
        ASSERT_EQ(record.points, n);
        ASSERT_EQ(record.raw.size(), static_cast<std::size_t>(n * n));
        int cut = 0, failed = 0;
        for (int i = 1; i <= n; ++i) {
            const double x = ExpectedAt(Default.xLow, Default.xHigh, i, n);
            ASSERT_EQ(record.xs[static_cast<std::size_t>(i - 1)], x) << i;
            for (int j = 1; j <= n; ++j) {
                const double y = ExpectedAt(Default.yLowerField, Default.yUpperField, j, n);
                fktint::ParamP = y;
                const double v = fktint::EvalFormula(direct, x);
                const std::size_t k = record.Index(i, j);
                ASSERT_EQ(compat::bit_cast<std::uint64_t>(record.raw[k]), compat::bit_cast<std::uint64_t>(v)) << i << ", " << j;
                ASSERT_EQ(record.status[k], fktint::CalcError) << i << ", " << j;
                const double clipped = v > 4 ? 4 : (v >= -4 ? v : -4);
                ASSERT_EQ(grid.Cell(i, j), clipped) << i << ", " << j;
                cut += clipped != v;
                failed += record.status[k] != fktint::CalcStatus::Ok;
            }
        }
        // The last sample lies a full width from the base, the first one step.
        EXPECT_EQ(record.xs.back(), Default.xHigh);
        EXPECT_EQ(record.ys.back(), 4.0);
        EXPECT_EQ(record.ys.front(), ExpectedAt(-4, 4, 1, n));
        EXPECT_GT(cut, 0);
        EXPECT_GT(failed, 0);
    }
}

TEST_F(SamplingTest, DensitiesOutsideTheOfferedRangeAreKeptToIt) {
    const struct {
        const char* name;
        int asked, sampled;
    } cases[] = {{"no cell", 1, 2}, {"negative", -5, 2}, {"finer than the finest", 201, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sampling::SampleSurface("X", Default, 0.0, c.asked, grid);
        EXPECT_EQ(grid.NrOfColumns(), c.sampled);
        EXPECT_EQ(grid.NrOfRows(), c.sampled);
        EXPECT_EQ(grid.Cell(c.sampled, 1), Default.xHigh);
    }
}

TEST_F(SamplingTest, TheDefaultDensityIsTheThirtySixOfBefore) {
    TMatrix plain;
    sampling::SampleSurface("SIN(X+Y+Q)*X", Default, 0.0, plain);
    sampling::SampleSurface("SIN(X+Y+Q)*X", Default, 0.0, sampling::GridPoints, grid);
    ASSERT_EQ(plain.NrOfColumns(), 36);
    for (int i = 1; i <= 36; ++i)
        for (int j = 1; j <= 36; ++j) ASSERT_EQ(plain.Cell(i, j), grid.Cell(i, j));
}

TEST_F(SamplingTest, TheExplanationCountsThePointsOfItsDensity) {
    // SQRT(X) fails left of x = 0, in the columns i < N/2 (x = 0 at i = N/2).
    const struct {
        const char* formula;
        int n;
        const char* headline;
    } cases[] = {
        {"SQRT(X)", 36, "SQRT nicht definiert an 612 von 1296 Punkten."},
        {"SQRT(X)", 200, "SQRT nicht definiert an 19800 von 40000 Punkten."},
        {"SQRT(0-1)", 200, "SQRT nicht definiert an allen 40000 Punkten."},
        {"SQRT(0-1)", 50, "SQRT nicht definiert an allen 2500 Punkten."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.formula) + " at " + std::to_string(c.n));
        sampling::TSampleRecord record;
        sampling::SampleSurface(c.formula, Default, 0.0, c.n, grid, record);
        // With the gaps on, the hint counts instead of offering them.
        const diagnosis::TDrawingReport report = diagnosis::Diagnose(c.formula, record, grid, {.fields = std::nullopt, .gaps = true});
        EXPECT_EQ(report.allPoints, c.n * c.n);
        EXPECT_EQ(diagnosis::Headline(report), c.headline);
        const std::string message = diagnosis::Message(report);
        const std::string all = std::to_string(c.n * c.n);
        EXPECT_NE(message.find(" " + all + " Punkten"), std::string::npos) << message;
    }
}

// What one more sampling allocates once the grid and the record hold this
// density.
TAllocations Resampling(const char* formula, int n, TMatrix& grid, sampling::TSampleRecord& record) {
    sampling::SampleSurface(formula, Default, 0.0, n, grid, record);
    const TAllocationCounter counter;
    sampling::SampleSurface(formula, Default, 0.0, n, grid, record);
    return counter.Counted();
}

TEST_F(SamplingTest, AResamplingAllocatesNothingThatGrowsWithTheDensity) {
    for (const char* formula : {"SIN(X+Y+Q)*X", "MCARLO(X)+Y", "LN(X*Y)"}) {
        SCOPED_TRACE(formula);
        TMatrix coarse, fine;
        sampling::TSampleRecord coarseRecord, fineRecord;
        const TAllocations at36 = Resampling(formula, 36, coarse, coarseRecord);
        const TAllocations at200 = Resampling(formula, 200, fine, fineRecord);
        // The compiled formula is all a sampling allocates, whatever the grid.
        EXPECT_EQ(at200.calls, at36.calls);
        EXPECT_EQ(at200.bytes, at36.bytes);
        EXPECT_LT(at200.largest, 200u * sizeof(double));
    }
}

TEST_F(SamplingTest, ADensityChangeReallocatesOnceAndThenReuses) {
    sampling::TSampleRecord record;
    sampling::SampleSurface("X*Y", Default, 0.0, 36, grid, record);
    TAllocations change;
    {
        const TAllocationCounter counter;
        sampling::SampleSurface("X*Y", Default, 0.0, 200, grid, record);
        change = counter.Counted();
    }
    // The grid's and the record's storage for 40,000 points, once.
    EXPECT_GE(change.bytes, 40000u * (2 * sizeof(double) + sizeof(fktint::CalcStatus)));
    EXPECT_EQ(change.largest, 40000u * sizeof(double));
    const double* raw = record.raw.data();
    const TAllocations again = Resampling("X*Y", 200, grid, record);
    EXPECT_LT(again.bytes, 40000u);
    EXPECT_EQ(record.raw.data(), raw);
}

}  // namespace
