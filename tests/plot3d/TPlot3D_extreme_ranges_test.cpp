// SPDX-License-Identifier: GPL-3.0-or-later
// Ranges at the ends of the double range: the chart still paints, scales and
// cube included.
#include <QImage>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "TPlot3D.h"
#include "extreme_ranges.h"

namespace {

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
