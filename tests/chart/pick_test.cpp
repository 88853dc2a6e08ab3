// SPDX-License-Identifier: GPL-3.0-or-later
// Picking against a reference: every cell the drawing pass emits is painted
// again in a colour of its own, in the order emitted, and the pixel under
// the pointer names the cell that must be picked there.
#include "ChartModel.h"
#include "PixelSink.h"
#include "chart_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <set>
#include <span>
#include <utility>
#include <vector>

namespace {

using namespace charttest;

constexpr std::uint32_t Background = 0xFFFFFFFF;

// Cell k (in painting order) in colour k + 1, outline and fill alike.
TColor CellColour(std::size_t index) { return static_cast<TColor>(index + 1); }

class IndexPainter {
public:
    explicit IndexPainter(chart::TPixelPicture& picture) : pixels_(picture) {}
    void Mark(Stage) {}
    void SetPenColor(TColor) {}
    void SetBrushColor(TColor) {}
    void SetBrushClear() {}
    void FillBackground(TColor c, chart::Size size) { pixels_.FillBackground(c, size); }
    void Polygon(const Point*, int) {}
    void BeginCells() {}
    void CellDrawn(int column, int row, double) {
        const TColor c = CellColour(cells.size());
        pixels_.SetPenColor(c);
        pixels_.SetBrushColor(c);
        cells.emplace_back(column, row);
    }
    void Quad(const Point* points) { pixels_.Quad(points); }
    void FillCell(const Point* points) { pixels_.FillCell(points); }
    void EndCells() {}
    void Line(Point, Point) {}
    void SetLabelFont(int) {}
    chart::TTextMetrics TextMetrics() const { return {}; }
    int TextAdvance(std::string_view) const { return 0; }
    void Text(Point, int, std::string_view) {}

    std::vector<std::pair<int, int>> cells;

private:
    chart::TPixelSink pixels_;
};

struct View {
    double ax, az;
};

struct PickCase {
    int points;
    chart::Size size;       // of the picture
    double magnification;
    int stride;             // between the pixels tried
    std::size_t views;      // how many of the views
    std::size_t cellsSeen;  // at least this many cells are checked per view
};

TEST(ChartPicking, FrontMostCellAgreesWithCellsPaintedInDrawingOrder) {
    const View views[] = {{66, 115}, {30, 20}, {120, 200}, {250, 300}, {200, 80}, {330, 250}, {80, 170}, {10, 350}};
    // Cells of the finest grid are two or three pixels wide in the window's
    // chart: magnified, their insides are a few pixels wide too.
    const PickCase grids[] = {{36, kWindowChart, 1.33, 7, std::size(views), 150},
                              {200, {2 * kWindowChart.width, 2 * kWindowChart.height}, 3, 29, 4, 150}};
    for (const PickCase& g : grids)
    for (const View v : std::span(views).first(g.views)) {
        chart::TChartModel chart;
        ApplyWindowSettings(chart);
        // Folds that hide one another from most directions.
        SampleLikeWindow(chart, [](double x, double y) { return 3.5 * std::sin(1.3 * x) * std::cos(1.1 * y); }, g.points);
        chart.SetViewAngleX(v.ax);
        chart.SetViewAngleZ(v.az);
        chart.SetMagnification(g.magnification);
        chart.SetCentX(g.size.width / 2, g.size.width);
        chart.SetCentY(g.size.height / 2, g.size.height);

        chart::TPixelPicture reference;
        IndexPainter painter(reference);
        chart::TPassScratch scratch;
        chart::DrawPass(chart, g.size, painter, scratch);
        const auto& cells = painter.cells;
        ASSERT_EQ(cells.size(), static_cast<std::size_t>((g.points - 1) * (g.points - 1)));
        const auto pixel = [&reference](int x, int y) { return reference.At(x, y); };

        // Pixels well inside one colour, so that no edge rule decides.
        std::set<std::pair<int, int>> seen;
        int background = 0;
        for (int y = 1; y + 1 < reference.size.height; y += g.stride) {
            for (int x = 1; x + 1 < reference.size.width; x += g.stride) {
                const std::uint32_t c = pixel(x, y);
                bool uniform = true;
                for (int dy = -1; dy <= 1 && uniform; ++dy)
                    for (int dx = -1; dx <= 1 && uniform; ++dx) uniform = pixel(x + dx, y + dy) == c;
                if (!uniform) continue;
                const std::optional<chart::TPick> pick = chart.PickCell({x, y});
                if (c == Background) {
                    ++background;
                    ASSERT_FALSE(pick.has_value()) << "view " << v.ax << "/" << v.az << " at " << x << "," << y;
                    continue;
                }
                const TColor index = RgbToColor(static_cast<int>(c >> 16) & 0xFF, static_cast<int>(c >> 8) & 0xFF,
                                                 static_cast<int>(c) & 0xFF);
                const std::pair<int, int> expected = cells[index - 1];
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
        EXPECT_GT(seen.size(), g.cellsSeen) << g.points << " points, view " << v.ax << "/" << v.az;
        EXPECT_GT(background, 0);
    }
}

TEST(ChartPicking, NothingWithoutCells) {
    chart::TChartModel chart;
    ApplyWindowSettings(chart);
    chart.Grid().Resize(1, 1);
    EXPECT_FALSE(chart.PickCell({411, 326}).has_value());
}

}  // namespace
