// SPDX-License-Identifier: GPL-3.0-or-later
// Picking against a reference: every cell the drawing pass emits is painted
// again in a colour of its own, in the order emitted, and the pixel under
// the pointer names the cell that must be picked there.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <set>
#include <utility>

#include "ChartTestSupport.h"
#include "TPlot3D.h"

namespace {

constexpr QRgb Background = 0xFFFFFFFF;

QRgb CellColour(std::size_t index) { return 0xFF000000u | static_cast<QRgb>(index + 1); }

struct View {
    double ax, az;
};

TEST(ChartPicking, FrontMostCellAgreesWithCellsPaintedInDrawingOrder) {
    const View views[] = {{66, 115}, {30, 20}, {120, 200}, {250, 300}, {200, 80}, {330, 250}, {80, 170}, {10, 350}};
    for (const View v : views) {
        TPlot3D chart;
        ApplyWindowSettings(chart);
        // Folds that hide one another from most directions.
        SampleLikeWindow(chart, [](double x, double y) { return 3.5 * std::sin(1.3 * x) * std::cos(1.1 * y); });
        chart.SetViewAngleX(v.ax);
        chart.SetViewAngleZ(v.az);
        DrawLog log;
        chart.SetRecorder(&log);
        chart.Render();
        chart.SetRecorder(nullptr);

        QImage reference(chart.size(), QImage::Format_RGB32);
        reference.fill(Background);
        std::vector<std::pair<int, int>> cells;
        {
            QPainter painter(&reference);
            for (const DrawEvent& e : log.events) {
                if (e.stage != Stage::Cells) continue;
                if (e.kind == DrawEvent::Kind::Cell) {
                    cells.emplace_back(e.column, e.row);
                } else if (e.kind == DrawEvent::Kind::Polygon) {
                    const QColor c = QColor::fromRgb(CellColour(cells.size() - 1));
                    painter.setPen(c);
                    painter.setBrush(c);
                    painter.drawPolygon(e.points.data(), static_cast<int>(e.points.size()));
                }
            }
        }
        ASSERT_EQ(cells.size(), 35u * 35u);

        // Pixels well inside one colour, so that no edge rule decides.
        std::set<std::pair<int, int>> seen;
        int background = 0;
        for (int y = 1; y + 1 < reference.height(); y += 7) {
            for (int x = 1; x + 1 < reference.width(); x += 7) {
                const QRgb c = reference.pixel(x, y);
                bool uniform = true;
                for (int dy = -1; dy <= 1 && uniform; ++dy)
                    for (int dx = -1; dx <= 1 && uniform; ++dx) uniform = reference.pixel(x + dx, y + dy) == c;
                if (!uniform) continue;
                const std::optional<TPlot3D::TPick> pick = chart.PickCell({x, y});
                if (c == Background) {
                    ++background;
                    ASSERT_FALSE(pick.has_value()) << "view " << v.ax << "/" << v.az << " at " << x << "," << y;
                    continue;
                }
                const std::pair<int, int> expected = cells[(c & 0xFFFFFFu) - 1];
                ASSERT_TRUE(pick.has_value()) << "view " << v.ax << "/" << v.az << " at " << x << "," << y;
                ASSERT_EQ(std::make_pair(pick->column, pick->row), expected)
                    << "view " << v.ax << "/" << v.az << " at " << x << "," << y;
                // The grid point is a corner of the picked cell.
                EXPECT_TRUE(pick->pointColumn - pick->column == 0 || pick->pointColumn - pick->column == 1);
                EXPECT_TRUE(pick->pointRow - pick->row == 0 || pick->pointRow - pick->row == 1);
                seen.insert(expected);
            }
        }
        // The comparison reached most visible cells and the background.
        EXPECT_GT(seen.size(), 150u) << "view " << v.ax << "/" << v.az;
        EXPECT_GT(background, 0);
    }
}

TEST(ChartPicking, NothingWithoutCells) {
    TPlot3D chart;
    ApplyWindowSettings(chart);
    chart.Grid().Resize(1, 1);
    EXPECT_FALSE(chart.PickCell({411, 326}).has_value());
}

}  // namespace
