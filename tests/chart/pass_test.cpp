// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing pass over sinks without any toolkit: its fixed order, where
// the owner's hook runs, and the plain pixel sink.
#include "ChartPass.h"
#include "PixelSink.h"
#include "QuadFill.h"
#include "chart_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

using namespace charttest;

class ChartPass : public ::testing::Test {
protected:
    void SetUp() override {
        ApplyWindowSettings(model);
        SampleLikeWindow(model, DefaultSurface);
    }
    void CubeAndScales(TBoundingBox box) {
        model.SetBoundBoxStyle(box);
        for (const chart::AxisId a : {chart::AxisId::X, chart::AxisId::Y, chart::AxisId::Z}) model.SetVisible(a, true);
    }
    chart::TChartModel model;
};

TEST_F(ChartPass, StagesRunInTheFixedOrder) {
    struct Case {
        const char* name;
        TBoundingBox box;
        std::vector<Stage> want;
    };
    const Case cases[] = {
        {"cube and scales",
         bbFaces,
         {Stage::Faces, Stage::HiddenEdges, Stage::Cells, Stage::FrontEdges, Stage::ScaleX, Stage::ScaleY,
          Stage::ScaleZ, Stage::DataRendered}},
        {"scales without the cube",
         bbNone,
         {Stage::Cells, Stage::ScaleX, Stage::ScaleY, Stage::ScaleZ, Stage::DataRendered}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CubeAndScales(c.box);
        const DrawLog log = Record(model);
        EXPECT_EQ(log.stages, c.want);
        EXPECT_EQ(log.Of(Stage::Cells, DrawEvent::Kind::Cell).size(), 35u * 35u);
        EXPECT_EQ(log.Of(Stage::Cells, DrawEvent::Kind::Polygon).size(), 35u * 35u);
    }
}

// The owner's hook runs once, after the scales and before the frame.
TEST_F(ChartPass, HookRunsAfterTheDataBeforeTheFrame) {
    CubeAndScales(bbFaces);
    model.SetFrameStyle(fsSimple);
    DrawLog log;
    chart::TNullSink null;
    chart::TRecordedSink<chart::TNullSink> sink(null, log);
    chart::TPassScratch scratch;
    int calls = 0;
    std::size_t eventsAtHook = 0;
    chart::DrawPass(model, kWindowChart, sink, scratch, [&] {
        ++calls;
        eventsAtHook = log.events.size();
        ASSERT_FALSE(log.stages.empty());
        EXPECT_EQ(log.stages.back(), Stage::DataRendered);
    });
    EXPECT_EQ(calls, 1);
    // The four frame lines come after it.
    ASSERT_EQ(log.events.size(), eventsAtHook + 4);
    for (std::size_t k = eventsAtHook; k < log.events.size(); ++k) {
        EXPECT_EQ(log.events[k].kind, DrawEvent::Kind::Line);
        EXPECT_EQ(log.events[k].pen, clGray);
    }
}

// Labels are placed by the sink's own measures. Seen from the front
// (ViewAngleZ 0) an x label is centred on its tick, a z label starts a fixed
// gap right of its tick, and both sit by the font's height.
TEST_F(ChartPass, LabelsArePlacedByTheSinksMeasures) {
    CubeAndScales(bbFaces);
    model.SetViewAngleZ(0);
    for (const int advance : {6, 10}) {
        SCOPED_TRACE(advance);
        DrawLog log;
        chart::TNullSink null({13, 10}, advance);
        chart::TRecordedSink<chart::TNullSink> sink(null, log);
        chart::TPassScratch scratch;
        chart::DrawPass(model, kWindowChart, sink, scratch);
        for (const Stage stage : {Stage::ScaleX, Stage::ScaleZ}) {
            const auto ticks = log.Of(stage, DrawEvent::Kind::Line);
            const auto texts = log.Of(stage, DrawEvent::Kind::Text);
            ASSERT_EQ(ticks.size(), texts.size());
            ASSERT_FALSE(texts.empty());
            for (std::size_t k = 0; k < texts.size(); ++k) {
                const Point foot = ticks[k].points[0], end = ticks[k].points[1];
                const int half = advance * static_cast<int>(texts[k].text.size()) / 2;
                if (stage == Stage::ScaleX) {
                    EXPECT_EQ(texts[k].points[0], (Point{foot.x - half, end.y})) << texts[k].text;
                } else {
                    EXPECT_EQ(texts[k].points[0], (Point{foot.x + 11, foot.y - 13 / 2})) << texts[k].text;
                }
            }
        }
    }
}

// --- The pixel sink -------------------------------------------------------------

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

TEST(PixelSink, WordsInBothLayouts) {
    EXPECT_EQ(chart::PixelWord(RgbToColor(0x12, 0x34, 0x56), chart::PixelLayout::Argb32), 0xFF123456u);
    const std::uint32_t word = chart::PixelWord(RgbToColor(0x12, 0x34, 0x56), chart::PixelLayout::Rgba8);
    std::array<std::uint8_t, 4> bytes{};
    std::memcpy(bytes.data(), &word, 4);
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 4>{0x12, 0x34, 0x56, 0xFF}));
}

TEST(PixelSink, LinesCoverTheirStartAndStopShortOfTheirEnd) {
    struct Case {
        const char* name;
        Point from, to;
        std::vector<Point> want;
    };
    const Case cases[] = {
        {"level", {1, 1}, {4, 1}, {{1, 1}, {2, 1}, {3, 1}}},
        {"upright, upwards", {2, 4}, {2, 1}, {{2, 4}, {2, 3}, {2, 2}}},
        {"diagonal", {0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
        {"a point draws nothing", {3, 3}, {3, 3}, {}},
        {"leaving the picture", {3, 2}, {9, 2}, {{3, 2}, {4, 2}, {5, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chart::TPixelPicture picture;
        chart::TPixelSink sink(picture);
        sink.FillBackground(clWhite, {6, 6});
        sink.SetPenColor(clBlack);
        sink.Line(c.from, c.to);
        std::vector<Point> inked;
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x)
                if (picture.At(x, y) != kWhite) inked.push_back({x, y});
        std::vector<Point> want = c.want;
        std::sort(want.begin(), want.end(), [](Point a, Point b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
        EXPECT_EQ(inked, want);
    }
}

// A quad that leaves the picture is filled as the part of the same quad
// drawn whole on a larger picture.
TEST(PixelSink, QuadsLeavingThePictureAreCutNotLost) {
    struct Case {
        const char* name;
        std::array<Point, 4> quad;
    };
    const Case cases[] = {
        {"over the left edge", {{{-20, 5}, {15, 2}, {18, 25}, {-5, 28}}}},
        {"over the top and right", {{{10, -30}, {60, -10}, {45, 20}, {20, 12}}}},
        {"around the whole picture", {{{-50, -50}, {90, -40}, {80, 90}, {-40, 80}}}},
        {"folded across a corner", {{{-10, -10}, {40, 40}, {40, -10}, {-10, 40}}}},
        {"far outside", {{{200, 200}, {300, 200}, {300, 300}, {200, 300}}}},
    };
    constexpr int side = 32, margin = 128;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chart::TPixelPicture small, large;
        chart::TPixelSink cut(small), whole(large);
        cut.FillBackground(clWhite, {side, side});
        whole.FillBackground(clWhite, {side + 2 * margin + 200, side + 2 * margin + 200});
        std::array<Point, 4> moved = c.quad;
        for (Point& p : moved) p = {p.x + margin, p.y + margin};
        // The whole quad through the fill the Qt sink also uses, on pixels that hold it.
        FillQuad(reinterpret_cast<std::uint8_t*>(large.pixels.data()), large.size.width * 4, moved.data(),
                 0xFF0000FFu);
        // Only the fill is compared: the outline goes through Line, tested above.
        cut.SetBrushColor(RgbToColor(0, 0, 0xFF));
        cut.SetPenColor(RgbToColor(0, 0, 0xFF));
        cut.Quad(c.quad.data());
        chart::TPixelPicture outlineOnly;
        chart::TPixelSink outliner(outlineOnly);
        outliner.FillBackground(clWhite, {side, side});
        outliner.SetPenColor(RgbToColor(0, 0, 0xFF));
        outliner.SetBrushClear();
        outliner.Polygon(c.quad.data(), 4);
        int filled = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                if (outlineOnly.At(x, y) != kWhite) continue;  // on the outline
                EXPECT_EQ(small.At(x, y), large.At(x + margin, y + margin)) << x << "," << y;
                filled += small.At(x, y) != kWhite;
            }
        }
        if (std::string_view(c.name) == "far outside")
            EXPECT_EQ(filled, 0);
        else
            EXPECT_GT(filled, 0);
    }
}

// The whole pass into pixels: the background, the cells in their coded
// colours, and the cube's faces.
TEST_F(ChartPass, PixelSinkDrawsTheWholePicture) {
    CubeAndScales(bbFaces);
    chart::TPixelPicture picture;
    chart::TPixelSink sink(picture);
    chart::TPassScratch scratch;
    chart::DrawPass(model, kWindowChart, sink, scratch);
    ASSERT_EQ(picture.size, kWindowChart);
    ASSERT_EQ(picture.pixels.size(), 823u * 653u);
    EXPECT_EQ(picture.At(2, 2), kWhite);
    // Every colour the recorder says was filled appears, and nothing else
    // but the background, the lines' colours and the fills.
    const DrawLog log = Record(model);
    std::vector<std::uint32_t> allowed{kWhite};
    for (const DrawEvent& e : log.events) {
        if (e.kind == DrawEvent::Kind::Polygon) allowed.push_back(chart::PixelWord(e.brush, chart::PixelLayout::Argb32));
        if (e.kind != DrawEvent::Kind::Cell && e.kind != DrawEvent::Kind::Text)
            allowed.push_back(chart::PixelWord(e.pen, chart::PixelLayout::Argb32));
    }
    std::sort(allowed.begin(), allowed.end());
    std::vector<std::uint32_t> seen = picture.pixels;
    std::sort(seen.begin(), seen.end());
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
    for (const std::uint32_t w : seen) EXPECT_TRUE(std::binary_search(allowed.begin(), allowed.end(), w)) << std::hex << w;
    EXPECT_GT(seen.size(), 50u);  // the surface's many shades
}

}  // namespace
