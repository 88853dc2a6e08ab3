// SPDX-License-Identifier: GPL-3.0-or-later
// Ranges at the ends of the double range: the value-to-height mapping stays
// finite and every cell still lands inside the cube.
#include "ChartModel.h"
#include "extreme_ranges.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ChartExtremeRanges, HeightMappingStaysFiniteAndInsideTheCube) {
    for (const RangeCase& c : kCases) {
        SCOPED_TRACE(c.name);
        chart::TChartModel chart;
        chart.SetRangeZLow(c.low);
        chart.SetRangeZHigh(c.high);
        ASSERT_TRUE(std::isfinite(chart.ZScale()));
        ASSERT_TRUE(std::isfinite(chart.ZOffset()));
        EXPECT_NE(chart.RangeZLow(), chart.RangeZHigh());
        // The window clips every value into the stored pair before storing
        // it: the two ends are the cube's bottom and top.
        EXPECT_NEAR(chart.ModelZ(chart.RangeZLow()), -chart::TChartModel::BoxHalf, 1e-9);
        EXPECT_NEAR(chart.ModelZ(chart.RangeZHigh()), chart::TChartModel::BoxHalf, 1e-9);
    }
}

TEST(ChartExtremeRanges, XAndYPairsKeepTheSameRule) {
    for (const RangeCase& c : kCases) {
        SCOPED_TRACE(c.name);
        chart::TChartModel chart;
        chart.SetRangeXLow(c.low);
        chart.SetRangeXHigh(c.high);
        chart.SetRangeYHigh(c.low);
        chart.SetRangeYLow(c.high);
        EXPECT_TRUE(std::isfinite(chart::TChartModel::BoxExtent / (chart.RangeXHigh() - chart.RangeXLow())));
        EXPECT_TRUE(std::isfinite(chart::TChartModel::BoxExtent / (chart.RangeYHigh() - chart.RangeYLow())));
    }
}

}  // namespace
