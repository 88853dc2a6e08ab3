// SPDX-License-Identifier: GPL-3.0-or-later
// Rotation matrix, projection, grid positions, corner choice and the order
// in which cells are painted.
#include "ChartModel.h"
#include "chart_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using chart::Point;
using chart::TChartModel;
using namespace charttest;

// Checks how the chart model turns model coordinates into pixels and in what order a pass paints
// the grid's cells. Most tests set a view, then compare matrix entries, projected points or corner
// numbers with worked values. The painting tests go further: they size the grid, run a whole
// drawing pass into a recorder that keeps just the cell indices, and hold that sequence against
// the model's own depth function. GoogleTest builds a new fixture for each test, so grid sizes,
// scale factors and magnification set in one do not reach the next.
class ChartGeometry : public ::testing::Test {
protected:
    // The pixel values expected below are offsets from this centre, (400, 300) in an 823 by 653
    // picture.
    void SetUp() override {
        chart.SetCentX(400, 823);
        chart.SetCentY(300, 653);
    }
    // Sets both angles in degrees. The tests read the matrix or project right afterwards, so they
    // rely on the setters alone to bring the rotation up to date.
    void View(double x, double z) {
        chart.SetViewAngleX(x);
        chart.SetViewAngleZ(z);
    }
    TChartModel chart;
};

TEST_F(ChartGeometry, RotationIsOrthonormalForAnyView) {
    for (double x = 0; x <= 360; x += 17.5) {
        for (double z = 0; z <= 360; z += 22.5) {
            View(x, z);
            const auto& m = chart.RotationMatrix();
            for (int a = 0; a < 3; ++a) {
                for (int b = 0; b < 3; ++b) {
                    double dot = 0;
                    // Rows a and b of an orthonormal matrix have dot product 1 when a equals b and
                    // 0 otherwise, so lengths and right angles survive the rotation.
                    for (int k = 0; k < 3; ++k) dot += m[a][k] * m[b][k];
                    EXPECT_NEAR(dot, a == b ? 1.0 : 0.0, 1e-5) << x << "/" << z;
                }
            }
            EXPECT_EQ(m[0][2], 0.0);  // height never moves a point sideways
        }
    }
}

// In floating point cos 90° and sin 180° come out near 1e-16, not 0. The exact comparisons hold
// only if the model replaces such residues with zero.
TEST_F(ChartGeometry, TinyEntriesAreExactZeros) {
    View(90, 180);
    const auto& m = chart.RotationMatrix();
    EXPECT_EQ(m[0][1], 0.0);  // -sin 180
    EXPECT_EQ(m[1][0], 0.0);  // cos 90 sin 180
    EXPECT_EQ(m[2][2], 0.0);  // cos 90
    EXPECT_EQ(m[0][0], -1.0);
}

TEST_F(ChartGeometry, StraightDownXRightYDownZIgnored) {
    View(0, 0);
    chart.SetMagnification(1);
    EXPECT_EQ(chart.Project(100, 0, 0), (Point{500, 300}));
    // Model y grows down the screen in this view: 300 + 100 = 400.
    EXPECT_EQ(chart.Project(0, 100, 0), (Point{400, 400}));
    EXPECT_EQ(chart.Project(30, 40, 150), (Point{430, 340}));
    EXPECT_EQ(chart.Project(30, 40, -150), (Point{430, 340}));
}

TEST_F(ChartGeometry, HorizontalViewPutsTopFaceCentreAboveOrigin) {
    View(90, 0);
    chart.SetMagnification(1.33);
    EXPECT_EQ(chart.Project(0, 0, 150), (Point{400, 300 - 200}));  // 199.5 rounds to even
    chart.SetMagnification(1);
    EXPECT_EQ(chart.Project(0, 0, 150), (Point{400, 150}));
}

TEST_F(ChartGeometry, RoundingTakesHalvesToEven) {
    View(0, 0);
    chart.SetMagnification(1);
    struct Case {
        double x;
        int want;
    };
    // The centre 400 is even, so halves show the rule directly: 400.5 goes to 400, 401.5 to 402,
    // 399.5 to 400 and 398.5 to 398. The last two cases lie just beside a half and round normally.
    for (const Case k : {Case{0.5, 400}, Case{1.5, 402}, Case{-0.5, 400}, Case{-1.5, 398}, Case{2.4999, 402},
                         Case{2.5001, 403}}) {
        SCOPED_TRACE(k.x);
        EXPECT_EQ(chart.Project(k.x, 0, 0).x, k.want);
    }
    // Converting NaN or a value beyond int's range to int is undefined in C++, so RoundPixel has
    // to give 0 for NaN and stop at one million either way.
    EXPECT_EQ(chart::RoundPixel(std::nan("")), 0);
    EXPECT_EQ(chart::RoundPixel(1e300), 1000000);
    EXPECT_EQ(chart::RoundPixel(-1e300), -1000000);
}

TEST_F(ChartGeometry, ScaleFactorsStretchBeforeRotation) {
    View(0, 0);
    chart.SetMagnification(1);
    chart.SetScaleFact(chart::AxisId::X, 2);
    chart.SetScaleFact(chart::AxisId::Y, 0.5);
    EXPECT_EQ(chart.Project(100, 100, 0), (Point{600, 350}));
}

TEST_F(ChartGeometry, GridSpansTheCube) {
    chart.Grid().Resize(36, 36);
    EXPECT_DOUBLE_EQ(chart.GridModelX(1), -150);
    EXPECT_DOUBLE_EQ(chart.GridModelX(36), 150);
    // 36 points leave 35 gaps across the cube's 300 units, about 8.57 each.
    EXPECT_NEAR(chart.GridModelX(2) - chart.GridModelX(1), 300.0 / 35, 1e-12);
    // Rows run the other way (see GridModelY): row 1 at +150.
    EXPECT_DOUBLE_EQ(chart.GridModelY(1), 150);
    EXPECT_DOUBLE_EQ(chart.GridModelY(36), -150);
    // A single point has no gap to divide the width by; it sits in the middle of the cube.
    chart.Grid().Resize(1, 1);
    EXPECT_EQ(chart.GridModelX(1), 0.0);
}

TEST_F(ChartGeometry, CornerChoice) {
    struct Case {
        double x, z;
        int farthest;
    };
    const Case cases[] = {
        {66, 115, 2},  // the window's view
        {0, 0, 0},     // four corners tie, the lowest wins
        {60, 15, 0},
        {120, 115, 3},
        {66, 300, 4},
        {250, 300, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.x << "/" << k.z);
        View(k.x, k.z);
        EXPECT_EQ(chart.FarthestCorner(), k.farthest);
        // Opposite corners have numbers that add up to 7: for 66/115 the farthest is 2 and the
        // nearest 5.
        EXPECT_EQ(chart.NearestCorner(), 7 - k.farthest);
        // The nearest corner really is the one with the greatest depth.
        const auto p = TChartModel::Corner(chart.NearestCorner());
        for (int c = 0; c < 8; ++c) {
            const auto q = TChartModel::Corner(c);
            // Greater depth means nearer to the viewer. The small allowance lets corners that tie,
            // as at 0/0, differ by rounding.
            EXPECT_GE(chart.Depth(p[0], p[1], p[2]) + 1e-9, chart.Depth(q[0], q[1], q[2])) << c;
        }
    }
}

// Keeps only which cells a pass paints, in order: cheap on the finest grid.
struct CellOrderLog : chart::TRecorder {
    void BeginStage(Stage) override {}
    void Polygon(const Point*, int, TColor, TColor) override {}
    void Cell(int column, int row, double) override { cells.emplace_back(column, row); }
    void Line(Point, Point, TColor) override {}
    void Text(Point, std::string_view, TColor) override {}
    std::vector<std::pair<int, int>> cells;
};

// Paints the flat grid and returns the cells in painting order.
std::vector<std::pair<int, int>> PaintedCells(const TChartModel& chart) {
    CellOrderLog log;
    chart::TNullSink null;
    chart::TRecordedSink<chart::TNullSink> sink(null, log);
    chart::TPassScratch scratch;
    chart::DrawPass(chart, kWindowChart, sink, scratch);
    // cells is a member of a local object, so a plain return would copy it; the move hands the
    // vector over instead.
    return std::move(log.cells);
}

TEST_F(ChartGeometry, CellsArePaintedFarToNearOnEveryGrid) {
    // The angles crowd around 90, 180 and 270, where a sine or cosine changes sign and the
    // painting direction can flip.
    const double angles[] = {0, 30, 66, 89, 90, 91, 120, 179, 180, 181, 200, 269, 270, 271, 300, 359, 360};
    for (const int n : {36, 50, 200}) {
        chart.Grid().Resize(n, n);
        // n grid points bound n - 1 cells, so 36 points give rows of 35.
        const auto perRow = static_cast<std::size_t>(n - 1);
        for (const double x : angles) {
            for (const double z : angles) {
                SCOPED_TRACE(testing::Message() << n << " points, view " << x << "/" << z);
                View(x, z);
                const auto cells = PaintedCells(chart);
                ASSERT_EQ(cells.size(), perRow * perRow);
                // The count alone would miss a cell painted twice in place of another; the set
                // shows that none repeats.
                const std::set<std::pair<int, int>> seen(cells.begin(), cells.end());
                EXPECT_EQ(seen.size(), cells.size());
                // Depth of a cell's centre must not fall along the inner loop (a
                // row) nor between the same column of consecutive rows.
                const auto depth = [this](std::pair<int, int> c) {
                    // The centre is the mean of two neighbouring grid lines, taken at height 0 so
                    // that only the position on the ground decides.
                    const double cx = (chart.GridModelX(c.first) + chart.GridModelX(c.first + 1)) / 2;
                    const double cy = (chart.GridModelY(c.second) + chart.GridModelY(c.second + 1)) / 2;
                    return chart.Depth(cx, cy, 0);
                };
                for (std::size_t k = 1; k < cells.size(); ++k) {
                    // Cells arrive row by row. With 35 per row, k = 35 starts the second row and
                    // is compared only with cell 0, while k = 36 is compared with both 35 and 1.
                    if (k % perRow != 0) {
                        ASSERT_EQ(cells[k].second, cells[k - 1].second);
                        ASSERT_GE(depth(cells[k]), depth(cells[k - 1]) - 1e-9) << "cell " << k;
                    }
                    if (k >= perRow) {
                        ASSERT_GE(depth(cells[k]), depth(cells[k - perRow]) - 1e-9) << "cell " << k;
                    }
                }
            }
        }
    }
}

// Pins the exact direction, which depth alone leaves open when cells tie, as they do looking
// straight down at 0/0.
TEST_F(ChartGeometry, TraversalOfTheWindowsView) {
    chart.Grid().Resize(36, 36);
    struct Case {
        double x, z;
        int firstColumn, firstRow, secondColumn, lastRow;
    };
    const Case cases[] = {
        // 66/115: rows 1 up to 35 (row 1 lies at y = +150), columns 1 up.
        {66, 115, 1, 1, 2, 35},
        {0, 0, 1, 35, 2, 1},
        {200, 115, 35, 35, 34, 1},
        {66, 300, 35, 35, 34, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.x << "/" << k.z);
        View(k.x, k.z);
        const auto cells = PaintedCells(chart);
        // 35 * 35 cells. This must stop the test on failure, because the lines below index into
        // the vector.
        ASSERT_EQ(cells.size(), 1225u);
        EXPECT_EQ(cells[0].first, k.firstColumn);
        EXPECT_EQ(cells[0].second, k.firstRow);
        EXPECT_EQ(cells[1].first, k.secondColumn);
        EXPECT_EQ(cells[1].second, k.firstRow);
        EXPECT_EQ(cells.back().second, k.lastRow);
    }
}

// One point in either direction bounds no cell, whatever the other count; two by two is the
// smallest grid that paints one.
TEST_F(ChartGeometry, NoCellsForASingleColumnOrRow) {
    chart.Grid().Resize(1, 36);
    EXPECT_TRUE(PaintedCells(chart).empty());
    chart.Grid().Resize(36, 1);
    EXPECT_TRUE(PaintedCells(chart).empty());
    chart.Grid().Resize(2, 2);
    EXPECT_EQ(PaintedCells(chart).size(), 1u);
}

}  // namespace
