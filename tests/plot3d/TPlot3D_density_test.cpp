// SPDX-License-Identifier: GPL-3.0-or-later
// The widget's paint on every grid density: a paint allocates no more on the
// finest grid than on the default one, and keeps its picture.
#include "ChartTestSupport.h"
#include "TPlot3D.h"
#include "allocation_counter.h"

#include <gtest/gtest.h>

namespace {

struct PaintCost {
    TAllocations allocations;
    bool samePicture = false;
};

// What one more paint costs once the chart has painted at this density.
PaintCost RepeatedPaint(int n) {
    TPlot3D chart;
    ApplyWindowSettings(chart);
    SampleLikeWindow(chart, DefaultSurface, n);
    (void)chart.Render();
    (void)chart.Render();
    const uchar* bits = chart.OffscreenImage().constBits();
    PaintCost cost;
    {
        const TAllocationCounter counter;
        (void)chart.Render();
        cost.allocations = counter.Counted();
    }
    cost.samePicture = chart.OffscreenImage().constBits() == bits;
    return cost;
}

TEST(ChartDensity, APaintAllocatesNoMoreOnTheFinestGridThanOnTheDefaultOne) {
    const PaintCost coarse = RepeatedPaint(36);
    const PaintCost fine = RepeatedPaint(200);
    EXPECT_TRUE(coarse.samePicture);
    EXPECT_TRUE(fine.samePicture);
    // Whatever the painter allocates for itself does not grow with the grid,
    // and nothing the size of the grid's 40,000 points is allocated.
    EXPECT_EQ(fine.allocations.calls, coarse.allocations.calls);
    EXPECT_EQ(fine.allocations.bytes, coarse.allocations.bytes);
    EXPECT_LT(fine.allocations.largest, 40000u * sizeof(QPoint));
}

TEST(ChartDensity, ADensityChangeReallocatesTheProjectedGridOnce) {
    TPlot3D chart;
    ApplyWindowSettings(chart);
    SampleLikeWindow(chart, DefaultSurface, 36);
    (void)chart.Render();
    SampleLikeWindow(chart, DefaultSurface, 200);
    TAllocations change;
    {
        const TAllocationCounter counter;
        (void)chart.Render();
        change = counter.Counted();
    }
    EXPECT_GE(change.largest, 40000u * sizeof(int) * 2);
    TAllocations again;
    {
        const TAllocationCounter counter;
        (void)chart.Render();
        again = counter.Counted();
    }
    EXPECT_LT(again.largest, 40000u * sizeof(int) * 2);
}

}  // namespace
