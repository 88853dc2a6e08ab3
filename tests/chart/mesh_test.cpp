// SPDX-License-Identifier: GPL-3.0-or-later
// The mesh on fine grids: about 36 lines per side, every segment of them
// drawn once and after both cells beside it, cells without outlines of
// another colour, and the picture as light as on the default grid. The pass at any
// density allocates nothing once its scratch and picture are sized.
#include "ChartPass.h"
#include "PixelSink.h"
#include "allocation_counter.h"
#include "chart_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace {

using namespace charttest;

struct MeshCase {
    int points;
    int lines;  // mesh lines per side
};

TEST(ChartMesh, AboutThirtySixLinesPerSideRemainOnEveryOfferedGrid) {
    // Up to 53 points every grid line keeps its mesh line, as on the default grid.
    const MeshCase cases[] = {{36, 36}, {50, 50}, {53, 53}, {100, 34}, {150, 38}, {200, 34}};
    for (const MeshCase& c : cases) {
        SCOPED_TRACE(c.points);
        std::vector<int> lines;
        for (int l = 1; l <= c.points; ++l)
            if (chart::OnMesh(l, c.points)) lines.push_back(l);
        EXPECT_EQ(static_cast<int>(lines.size()), c.lines);
    }
    // On any grid the border lines carry the mesh and the gaps stay even:
    // no two lines closer than half a step, none further apart than one and a half.
    for (int n = 2; n <= 200; ++n) {
        SCOPED_TRACE(n);
        const int k = chart::MeshStep(n);
        ASSERT_TRUE(chart::OnMesh(1, n));
        ASSERT_TRUE(chart::OnMesh(n, n));
        int last = 1;
        for (int l = 2; l <= n; ++l) {
            if (!chart::OnMesh(l, n)) continue;
            ASSERT_GE(2 * (l - last), k) << l;
            ASSERT_LE(2 * (l - last), 3 * k) << l;
            last = l;
        }
    }
}

// The cells and mesh segments of one pass, in drawing order.
struct Drawn {
    struct Segment {
        std::pair<int, int> from, to;  // grid points, lower index first
        std::size_t at;                // position in the drawing order
        TColor pen;
    };
    std::map<std::pair<int, int>, std::size_t> cellAt;  // cell -> position
    std::vector<Segment> segments;
    std::vector<DrawEvent> quads;
};

// Maps each line of the cell stage onto the edge of the cell drawn just
// before it that it runs along.
Drawn Analyse(const chart::TChartModel& m) {
    const DrawLog log = Record(m);
    Drawn d;
    const auto project = [&m](int i, int j) {
        return m.Project(m.GridModelX(i), m.GridModelY(j), m.ModelZ(m.Grid().Cell(i, j)));
    };
    std::pair<int, int> cell{0, 0};
    for (std::size_t k = 0; k < log.events.size(); ++k) {
        const DrawEvent& e = log.events[k];
        if (e.stage != Stage::Cells) continue;
        if (e.kind == DrawEvent::Kind::Cell) {
            cell = {e.column, e.row};
            d.cellAt[cell] = k;
        } else if (e.kind == DrawEvent::Kind::Polygon) {
            d.quads.push_back(e);
        } else if (e.kind == DrawEvent::Kind::Line) {
            const auto [i, j] = cell;
            const std::pair<std::pair<int, int>, std::pair<int, int>> edges[] = {
                {{i, j}, {i + 1, j}}, {{i, j + 1}, {i + 1, j + 1}}, {{i, j}, {i, j + 1}}, {{i + 1, j}, {i + 1, j + 1}}};
            // Where two edges of the cell fall on the same pixels, the one on
            // a mesh line is taken: the picture cannot tell them apart.
            const int n = m.Grid().NrOfColumns();
            const auto onMesh = [n](std::pair<int, int> a, std::pair<int, int> b) {
                return a.second == b.second ? chart::OnMesh(a.second, n) : chart::OnMesh(a.first, n);
            };
            using Edge = std::pair<std::pair<int, int>, std::pair<int, int>>;
            const Edge* best = nullptr;
            for (const Edge& edge : edges) {
                const auto [a, b] = edge;
                if (project(a.first, a.second) != e.points[0] || project(b.first, b.second) != e.points[1]) continue;
                if (!best || (!onMesh(best->first, best->second) && onMesh(a, b))) best = &edge;
            }
            EXPECT_NE(best, nullptr) << "a line that is no edge of cell " << i << ", " << j << " drawn from low to high";
            if (best) d.segments.push_back({best->first, best->second, k, e.pen});
        }
    }
    return d;
}

class ChartMeshPass : public ::testing::Test {
protected:
    void SetUp() override { ApplyWindowSettings(model); }
    chart::TChartModel model;
};

TEST_F(ChartMeshPass, OnAFineGridEveryMeshSegmentIsDrawnOnceAfterBothCellsBesideIt) {
    const struct {
        double ax, az;
    } views[] = {{66, 115}, {30, 20}, {120, 200}, {250, 300}, {200, 80}};
    for (const int n : {100, 200}) {
        SampleLikeWindow(model, [](double x, double y) { return 3.5 * std::sin(1.3 * x) * std::cos(1.1 * y); }, n);
        for (const auto v : views) {
            SCOPED_TRACE(testing::Message() << n << " points, view " << v.ax << "/" << v.az);
            model.SetViewAngleX(v.ax);
            model.SetViewAngleZ(v.az);
            const Drawn d = Analyse(model);
            ASSERT_EQ(d.quads.size(), static_cast<std::size_t>((n - 1) * (n - 1)));
            // No outline of another colour: the mesh shows only on its lines.
            for (const DrawEvent& q : d.quads) ASSERT_EQ(q.pen, q.brush);
            std::map<std::pair<std::pair<int, int>, std::pair<int, int>>, int> times;
            for (const Drawn::Segment& s : d.segments) {
                ++times[{s.from, s.to}];
                ASSERT_EQ(s.pen, model.ColorMesh());
                const bool alongRow = s.from.second == s.to.second;
                ASSERT_TRUE(alongRow ? chart::OnMesh(s.from.second, n) : chart::OnMesh(s.from.first, n))
                    << s.from.first << "," << s.from.second << " - " << s.to.first << "," << s.to.second;
                // The cells on both sides are painted before the segment.
                const std::pair<int, int> sides[] = {
                    alongRow ? std::pair{s.from.first, s.from.second - 1} : std::pair{s.from.first - 1, s.from.second},
                    s.from};
                for (const auto& c : sides) {
                    const auto found = d.cellAt.find(c);
                    if (found != d.cellAt.end()) {
                        ASSERT_LT(found->second, s.at);
                    }
                }
            }
            // Every segment of every mesh line, once.
            int mesh = 0;
            for (int l = 1; l <= n; ++l) mesh += chart::OnMesh(l, n);
            ASSERT_EQ(times.size(), static_cast<std::size_t>(2 * mesh * (n - 1)));
            for (const auto& [segment, count] : times) ASSERT_EQ(count, 1);
        }
    }
}

TEST_F(ChartMeshPass, UpToFiftyThreePointsAndWithoutMeshNoLineIsDrawnBetweenCells) {
    const struct {
        const char* name;
        int n;
        bool mesh;
    } cases[] = {{"default grid", 36, true}, {"50 points", 50, true}, {"fine grid without mesh", 200, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SampleLikeWindow(model, DefaultSurface, c.n);
        model.SetMeshVisible(c.mesh);
        const Drawn d = Analyse(model);
        EXPECT_TRUE(d.segments.empty());
        ASSERT_EQ(d.quads.size(), static_cast<std::size_t>((c.n - 1) * (c.n - 1)));
        for (const DrawEvent& q : d.quads) ASSERT_EQ(q.pen, c.mesh ? model.ColorMesh() : q.brush);
    }
}

// The share of the surface's pixels that show the mesh colour.
double MeshShare(const chart::TChartModel& m) {
    chart::TPixelPicture picture;
    chart::TPixelSink sink(picture);
    chart::TPassScratch scratch;
    chart::DrawPass(m, kWindowChart, sink, scratch);
    const std::uint32_t background = chart::PixelWord(m.ColorBakGnd(), chart::PixelLayout::Argb32);
    const std::uint32_t mesh = chart::PixelWord(m.ColorMesh(), chart::PixelLayout::Argb32);
    const auto surface = std::count_if(picture.pixels.begin(), picture.pixels.end(),
                                       [background](std::uint32_t w) { return w != background; });
    const auto lines = std::count(picture.pixels.begin(), picture.pixels.end(), mesh);
    return static_cast<double>(lines) / static_cast<double>(surface);
}

TEST_F(ChartMeshPass, AFineGridLooksNoDarkerThanTheDefaultOne) {
    SampleLikeWindow(model, DefaultSurface, 36);
    const double coarse = MeshShare(model);
    for (const int n : {100, 150, 200}) {
        SCOPED_TRACE(n);
        SampleLikeWindow(model, DefaultSurface, n);
        EXPECT_LT(MeshShare(model), 1.25 * coarse);
    }
    EXPECT_GT(coarse, 0.1);
}

// What a second pass allocates, the picture and the scratch already sized.
TAllocations SecondPass(const chart::TChartModel& m) {
    chart::TPixelPicture picture;
    chart::TPixelSink sink(picture);
    chart::TPassScratch scratch;
    chart::DrawPass(m, kWindowChart, sink, scratch);
    const TAllocationCounter counter;
    chart::DrawPass(m, kWindowChart, sink, scratch);
    return counter.Counted();
}

TEST_F(ChartMeshPass, APassAllocatesNothingAtAnyDensity) {
    for (const int n : {36, 200}) {
        SCOPED_TRACE(n);
        SampleLikeWindow(model, DefaultSurface, n);
        EXPECT_EQ(SecondPass(model).calls, 0u);
    }
}

TEST_F(ChartMeshPass, ADensityChangeSizesTheScratchOnceThenReusesIt) {
    chart::TPixelPicture picture;
    chart::TPixelSink sink(picture);
    chart::TPassScratch scratch;
    SampleLikeWindow(model, DefaultSurface, 36);
    chart::DrawPass(model, kWindowChart, sink, scratch);
    SampleLikeWindow(model, DefaultSurface, 200);
    TAllocations change;
    {
        const TAllocationCounter counter;
        chart::DrawPass(model, kWindowChart, sink, scratch);
        change = counter.Counted();
    }
    EXPECT_EQ(change.calls, 1u);
    EXPECT_EQ(change.largest, 40000u * sizeof(chart::Point));
    const chart::Point* kept = scratch.gridPoints.data();
    const std::uint32_t* pixels = picture.pixels.data();
    chart::DrawPass(model, kWindowChart, sink, scratch);
    EXPECT_EQ(scratch.gridPoints.data(), kept);
    EXPECT_EQ(picture.pixels.data(), pixels);
}

}  // namespace
