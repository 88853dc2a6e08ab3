// SPDX-License-Identifier: GPL-3.0-or-later
// Ranges at the ends of the double range: the value-to-height mapping stays
// finite and every cell still lands inside the cube.
#include <QImage>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "TPlot3D.h"

namespace {

struct RangeCase {
    const char* name;
    double low;
    double high;
};

// Pairs the window can hand over: finite, but their width may be subnormal
// (300 / width overflows), the largest possible, or lost in rounding.
const RangeCase kCases[] = {
    {"subnormal width at zero", 0.0, 1e-321},
    {"smallest width", 0.0, DBL_TRUE_MIN},
    {"tiny width below zero", -1e-310, -1e-311},
    {"crossed subnormal width", 1e-321, 0.0},
    {"widest pair", -DBL_MAX, DBL_MAX},
    {"equal far out", 1e300, 1e300},
    {"one unit in the last place at 1", 1.0, std::nextafter(1.0, 2.0)},
    {"neighbours far out", 1e300, std::nextafter(1e300, HUGE_VAL)},
};

TEST(ChartExtremeRanges, HeightMappingStaysFiniteAndInsideTheCube) {
    for (const RangeCase& c : kCases) {
        SCOPED_TRACE(c.name);
        TPlot3D chart;
        chart.SetRangeZLow(c.low);
        chart.SetRangeZHigh(c.high);
        ASSERT_TRUE(std::isfinite(chart.ZScale()));
        ASSERT_TRUE(std::isfinite(chart.ZOffset()));
        EXPECT_NE(chart.RangeZLow(), chart.RangeZHigh());
        // The window clips every value into the stored pair before storing
        // it: the two ends are the cube's bottom and top.
        EXPECT_NEAR(chart.ModelZ(chart.RangeZLow()), -TPlot3D::BoxHalf, 1e-9);
        EXPECT_NEAR(chart.ModelZ(chart.RangeZHigh()), TPlot3D::BoxHalf, 1e-9);
    }
}

TEST(ChartExtremeRanges, XAndYPairsKeepTheSameRule) {
    for (const RangeCase& c : kCases) {
        SCOPED_TRACE(c.name);
        TPlot3D chart;
        chart.SetRangeXLow(c.low);
        chart.SetRangeXHigh(c.high);
        chart.SetRangeYHigh(c.low);
        chart.SetRangeYLow(c.high);
        EXPECT_TRUE(std::isfinite(TPlot3D::BoxExtent / (chart.RangeXHigh() - chart.RangeXLow())));
        EXPECT_TRUE(std::isfinite(TPlot3D::BoxExtent / (chart.RangeYHigh() - chart.RangeYLow())));
    }
}

TEST(ChartExtremeRanges, PaintsWithScalesAndCubeOn) {
    for (const RangeCase& c : kCases) {
        SCOPED_TRACE(c.name);
        TPlot3D chart;
        chart.resize(400, 300);
        chart.SetBoundBoxStyle(bbFaces);
        chart.SetVisibleXCoords(true);
        chart.SetVisibleYCoords(true);
        chart.SetVisibleZCoords(true);
        chart.SetRangeXLow(c.low);
        chart.SetRangeXHigh(c.high);
        chart.SetRangeYLow(c.low);
        chart.SetRangeYHigh(c.high);
        chart.SetRangeZLow(c.low);
        chart.SetRangeZHigh(c.high);
        chart.Grid().Resize(36, 36);
        for (int i = 1; i <= 36; ++i)
            for (int j = 1; j <= 36; ++j) chart.Grid().SetCell(i, j, (i + j) % 2 ? chart.RangeZLow() : chart.RangeZHigh());
        const QImage picture = chart.Render();
        ASSERT_EQ(picture.size(), chart.size());
        // The cube and the surface show: many pixels are not background.
        const QRgb background = picture.pixel(0, 0);
        int drawn = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) drawn += picture.pixel(x, y) != background;
        EXPECT_GT(drawn, picture.width() * picture.height() / 10);
    }
}

}  // namespace
