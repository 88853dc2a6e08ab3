// SPDX-License-Identifier: GPL-3.0-or-later
// Positions kept from one sampling to the next (TGridPositions): whatever
// changes between two samplings (an end of either axis, its sign, the
// density), the next one samples at the positions of its own ranges.
#include <gtest/gtest.h>

#include <cstdint>

#include "TMatrix.h"
#include "fktint.h"
#include "sampling.h"
#include "sampling_fixture.h"
#include "stdcompat.h"

namespace {

using sampling::TChartRanges;

// Runs lists of samplings through one kept TGridPositions and compares each grid with positions
// worked out independently, or with a sampling that keeps nothing. The steps build on each other:
// what is kept from one is what the next could wrongly reuse, so their order is part of the test.
// Values are compared by their bits, which also tells 0.0 from -0.0, where == would not.
std::uint64_t Bits(double v) { return compat::bit_cast<std::uint64_t>(v); }

TEST_F(SamplingTest, EachSamplingUsesThePositionsOfItsOwnRanges) {
    // The z limits lie far beyond what X*1000+Y reaches, so no cell is cut and each shows its
    // position.
    const TChartRanges start{.xLow = -3.996, .xHigh = 3.996, .yUpperField = 4, .yLowerField = -4, .zLow = -1e9, .zHigh = 1e9};
    // Each change starts again from a copy of start, so a step also undoes the one before: at "y's
    // upper field" xHigh goes back from 5 to 3.996 while yUpperField drops from 4 to 3.
    const auto with = [&](auto change) {
        TChartRanges r = start;
        change(r);
        return r;
    };
    const struct {
        const char* name;
        TChartRanges ranges;
        int points;
    } steps[] = {
        {"the start", start, 36},
        {"the same again", start, 36},
        {"x's low end", with([](TChartRanges& r) { r.xLow = -2; }), 36},
        {"x's high end", with([](TChartRanges& r) { r.xHigh = 5; }), 36},
        {"y's upper field", with([](TChartRanges& r) { r.yUpperField = 3; }), 36},
        {"y's lower field", with([](TChartRanges& r) { r.yLowerField = -1; }), 36},
        {"x's low end 0", with([](TChartRanges& r) { r.xLow = 0.0; }), 36},
        {"x's low end -0", with([](TChartRanges& r) { r.xLow = -0.0; }), 36},
        {"the axes swapped", with([](TChartRanges& r) { r = {.xLow = -4, .xHigh = 4, .yUpperField = 3.996, .yLowerField = -3.996, .zLow = -1e9, .zHigh = 1e9}; }), 36},
        {"a finer grid", start, 50},
        {"the same ranges coarser", start, 36},
        {"back to the finer grid", start, 50},
    };
    sampling::TSampleRecord record;
    // Declared outside the loop so that it carries over; a new one per step would test nothing but
    // fresh samplings.
    sampling::TGridPositions kept;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        // X*1000+Y shows both coordinates of every point in its value.
        sampling::SampleSurface("X*1000+Y", s.ranges, 0.0, s.points, grid, record, kept);
        ASSERT_EQ(record.points, s.points);
        for (int i = 1; i <= s.points; ++i) {
            const double x = ExpectedAt(s.ranges.xLow, s.ranges.xHigh, i, s.points);
            ASSERT_EQ(Bits(record.xs[static_cast<std::size_t>(i - 1)]), Bits(x)) << "column " << i;
            for (int j = 1; j <= s.points; ++j) {
                const double y = ExpectedAt(s.ranges.yLowerField, s.ranges.yUpperField, j, s.points);
                // The y positions are the same for all columns, so checking them once is enough.
                if (i == 1) {
                    ASSERT_EQ(Bits(record.ys[static_cast<std::size_t>(j - 1)]), Bits(y)) << "row " << j;
                }
                // The direct evaluation reads Y from P, so P must be set before each call.
                fktint::ParamP = y;
                ASSERT_EQ(Bits(grid.Cell(i, j)), Bits(fktint::EvalFormula("X*1000+(P)", x))) << i << ", " << j;
            }
        }
    }
}

// The unrecorded road with kept positions gives the grid a fresh sampling
// gives, through ranges that change and come back.
TEST_F(SamplingTest, KeptPositionsWithoutARecordGiveTheFreshGrid) {
    const TChartRanges a{.xLow = -3.996, .xHigh = 3.996, .yUpperField = 4, .yLowerField = -4, .zLow = -1e9, .zHigh = 1e9};
    const TChartRanges b{.xLow = -1, .xHigh = 2, .yUpperField = 0.5, .yLowerField = -0.25, .zLow = -1e9, .zHigh = 1e9};
    TChartRanges bFar = b;  // only the far ends move
    // The low ends stay put and only the steps widen: x from 3/36 to 4/36, y from 0.75/36 to 1/36.
    // Positions kept on the strength of an unchanged base would show here.
    bFar.xHigh = 3;
    bFar.yUpperField = 0.75;
    const struct {
        const char* name;
        TChartRanges ranges;
        // "a finer" changes nothing but the density, and "b finer" nothing but the ranges.
        int points;
    } steps[] = {{"a", a, 36},       {"b", b, 36},        {"b's far ends", bFar, 36},
                 {"a again", a, 36}, {"a finer", a, 100}, {"b finer", b, 100}};
    sampling::TGridPositions kept;
    TMatrix fresh;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        sampling::SampleSurface("X*1000+Y", s.ranges, 0.0, s.points, grid, kept);
        // The reference takes no kept positions and goes into its own grid, so it cannot inherit
        // anything from the step before.
        sampling::SampleSurface("X*1000+Y", s.ranges, 0.0, s.points, fresh);
        for (int i = 1; i <= s.points; ++i)
            for (int j = 1; j <= s.points; ++j) ASSERT_EQ(Bits(grid.Cell(i, j)), Bits(fresh.Cell(i, j))) << i << ", " << j;
    }
}

}  // namespace
