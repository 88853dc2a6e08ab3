// SPDX-License-Identifier: GPL-3.0-or-later
// The axes cube (faces, shading, edges) and the scales (ticks, labels,
// placement), and that the y labels agree with the window's data.
#include "ChartTestSupport.h"
#include "TPlot3D.h"

#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

class ChartCube : public ::testing::Test {
protected:
    void SetUp() override {
        ApplyWindowSettings(chart);
        SampleLikeWindow(chart, DefaultSurface);
        chart.SetSuppressPaint(true);
        chart.SetBoundBoxStyle(bbFaces);
        chart.SetVisibleXCoords(true);
        chart.SetVisibleYCoords(true);
        chart.SetVisibleZCoords(true);
        chart.SetSuppressPaint(false);
    }
    void Record() {
        log.Clear();
        chart.SetRecorder(&log);
        chart.Render();
        chart.SetRecorder(nullptr);
    }
    QPoint CornerPixel(int c) const {
        const auto p = TPlot3D::Corner(c);
        return chart.Project(p[0], p[1], p[2]);
    }
    // Shade of a face for G between 0 (edge-on) and 200 (head-on).
    TColor FaceColor(int g) const {
        const TColor lo = chart.ColorCubeFaceLow(), hi = chart.ColorCubeFaceHigh();
        const auto ch = [g](int l, int h) { return l + (h - l) * g / 200; };
        return RgbToColor(ch(ColorRed(lo), ColorRed(hi)), ch(ColorGreen(lo), ColorGreen(hi)),
                          ch(ColorBlue(lo), ColorBlue(hi)));
    }
    TPlot3D chart;
    DrawLog log;
};

TEST_F(ChartCube, FacesOfTheWindowsView) {
    Record();
    const auto faces = log.Of(Stage::Faces, DrawEvent::Kind::Polygon);
    ASSERT_EQ(faces.size(), 3u);
    struct Face {
        int corners[4];
        int g;
    };
    const Face want[] = {{{1, 5, 7, 3}, 81}, {{0, 4, 5, 1}, 77}, {{4, 5, 7, 6}, 166}};
    for (int f = 0; f < 3; ++f) {
        SCOPED_TRACE(f);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(faces[f].points[k], CornerPixel(want[f].corners[k]));
        EXPECT_EQ(faces[f].brush, FaceColor(want[f].g));
        EXPECT_EQ(faces[f].pen, 4210752u);
    }
    // The head-on face shows where the surface leaves it free: just inside
    // corner 6 (x = +150, y = +150, bottom).
    const QImage image = chart.Render();
    const QPoint c6 = CornerPixel(6), c7 = CornerPixel(7);
    EXPECT_EQ(PixelAt(image, c6.x() + 3, (c6.y() + c7.y()) / 2), FaceColor(166));
}

TEST_F(ChartCube, HiddenAndFrontEdgesOfTheWindowsView) {
    Record();
    const auto hidden = log.Of(Stage::HiddenEdges, DrawEvent::Kind::Line);
    const auto front = log.Of(Stage::FrontEdges, DrawEvent::Kind::Line);
    ASSERT_EQ(hidden.size(), 3u);
    ASSERT_EQ(front.size(), 3u);
    const int hiddenTo[] = {0, 3, 6};
    const int frontTo[] = {1, 4, 7};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(hidden[k].points[0], CornerPixel(2));
        EXPECT_EQ(hidden[k].points[1], CornerPixel(hiddenTo[k]));
        EXPECT_EQ(hidden[k].pen, 11579568u);
        EXPECT_EQ(front[k].points[0], CornerPixel(5));
        EXPECT_EQ(front[k].points[1], CornerPixel(frontTo[k]));
        EXPECT_EQ(front[k].pen, 4210752u);
    }
    // Front edges lie on top of the surface: the middle of the edge 5-4 shows the frame colour.
    const QImage image = chart.Render();
    const QPoint mid = (CornerPixel(5) + CornerPixel(4)) / 2;
    EXPECT_EQ(PixelAt(image, mid.x(), mid.y()), 4210752u);
}

// Distance of point p from the segment a-b, in pixels.
double DistanceFromSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double t = std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
    const QPointF q = a + t * ab - p;
    return std::hypot(q.x(), q.y());
}

TEST_F(ChartCube, ScalesLieOnTheirEdgesWithTheirLabels) {
    Record();
    struct Case {
        Stage stage;
        int from, to;  // the edge, from its low end
        std::vector<QString> labels;
        TColor color;
    };
    const Case cases[] = {
        {Stage::ScaleX, 0, 4, {"-2.0", "0.0", "2.0"}, clBlue},
        {Stage::ScaleY, 4, 6, {"4.0", "2.0", "0.0", "-2.0", "-4.0"}, clBlue},
        {Stage::ScaleZ, 0, 1, {"-4.0", "-2.0", "0.0", "2.0", "4.0"}, clRed},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.stage));
        EXPECT_EQ(log.Labels(k.stage), k.labels);
        const auto ticks = log.Of(k.stage, DrawEvent::Kind::Line);
        ASSERT_EQ(ticks.size(), k.labels.size());
        for (const auto& t : ticks) {
            EXPECT_LE(DistanceFromSegment(t.points[0], CornerPixel(k.from), CornerPixel(k.to)), 1.0);
            EXPECT_EQ(t.pen, k.color);
        }
        for (const auto& t : log.Of(k.stage, DrawEvent::Kind::Text)) EXPECT_EQ(t.pen, k.color);
    }
    // "4.0" of the reversed y range sits at the y = -150 end (corner 4).
    EXPECT_EQ(log.Of(Stage::ScaleY, DrawEvent::Kind::Line).front().points[0], CornerPixel(4));
}

TEST_F(ChartCube, ScalesWithoutTheCubeAreTheSame) {
    Record();
    const auto withCube = log.events;
    chart.SetBoundBoxStyle(bbNone);
    Record();
    EXPECT_TRUE(log.Of(Stage::Faces, DrawEvent::Kind::Polygon).empty());
    EXPECT_TRUE(log.Of(Stage::HiddenEdges, DrawEvent::Kind::Line).empty());
    EXPECT_TRUE(log.Of(Stage::FrontEdges, DrawEvent::Kind::Line).empty());
    for (const Stage s : {Stage::ScaleX, Stage::ScaleY, Stage::ScaleZ}) {
        std::vector<QPoint> a, b;
        for (const auto& e : withCube)
            if (e.stage == s) a.insert(a.end(), e.points.begin(), e.points.end());
        for (const auto& e : log.events)
            if (e.stage == s) b.insert(b.end(), e.points.begin(), e.points.end());
        EXPECT_FALSE(a.empty());
        EXPECT_EQ(a, b);
    }
}

TEST_F(ChartCube, TickDirectionFollowsTheTilt) {
    struct Case {
        double viewX;
        bool down;
    };
    for (const Case k : {Case{66, true}, Case{90, true}, Case{120, false}, Case{180, false}, Case{200, true},
                         Case{270, true}, Case{300, false}}) {
        SCOPED_TRACE(k.viewX);
        chart.SetViewAngleX(k.viewX);
        Record();
        const int th = [&] {
            // The text height the chart used, read back from a z label: its
            // top is the tick's foot minus half of it.
            const auto z = log.Of(Stage::ScaleZ, DrawEvent::Kind::Line).front();
            const auto t = log.Of(Stage::ScaleZ, DrawEvent::Kind::Text).front();
            EXPECT_EQ(t.points[0].x(), z.points[0].x() + 11);
            return 2 * (z.points[0].y() - t.points[0].y());
        }();
        for (const Stage s : {Stage::ScaleX, Stage::ScaleY}) {
            const auto lines = log.Of(s, DrawEvent::Kind::Line);
            const auto texts = log.Of(s, DrawEvent::Kind::Text);
            ASSERT_EQ(lines.size(), texts.size());
            ASSERT_FALSE(lines.empty());
            for (std::size_t i = 0; i < lines.size(); ++i) {
                const QPoint foot = lines[i].points[0], end = lines[i].points[1];
                EXPECT_EQ(end.x(), foot.x());
                EXPECT_EQ(end.y() - foot.y(), k.down ? 8 : -8);
                // Labels hang below a downward tick and stand above an upward one.
                const int top = texts[i].points[0].y();
                if (k.down) {
                    EXPECT_EQ(top, end.y());
                } else {
                    EXPECT_NEAR(top, end.y() - th, 1);
                }
            }
        }
        for (const auto& z : log.Of(Stage::ScaleZ, DrawEvent::Kind::Line))
            EXPECT_EQ(z.points[1], z.points[0] + QPoint(8, 0));
    }
}

TEST_F(ChartCube, LabelsAreCentredOnTheirTickWhenTheEdgeIsAcross) {
    // Seen from above with z = 0 the x edge runs across the screen: sin 0 = 0
    // shifts nothing, so each x label is centred on its tick.
    chart.SetViewAngleX(0);
    chart.SetViewAngleZ(0);
    // Measured with the canvas's font as the scales left it: the one that
    // drew the labels.
    std::optional<QFontMetrics> drawn;
    chart.OnDataRendered = [&](TPlot3D&, QPainter& canvas) { drawn.emplace(canvas.fontMetrics()); };
    Record();
    chart.OnDataRendered = nullptr;
    ASSERT_TRUE(drawn.has_value());
    const QFontMetrics& metrics = *drawn;
    const auto lines = log.Of(Stage::ScaleX, DrawEvent::Kind::Line);
    const auto texts = log.Of(Stage::ScaleX, DrawEvent::Kind::Text);
    ASSERT_EQ(lines.size(), texts.size());
    ASSERT_FALSE(texts.empty());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int half = metrics.horizontalAdvance(texts[i].text) / 2;
        EXPECT_NEAR(texts[i].points[0].x(), lines[i].points[0].x() - half, 1) << i;
    }
}

TEST_F(ChartCube, ExtremeRangesStillPaint) {
    chart.SetRangeXLow(1e17);
    chart.SetRangeXHigh(1e17 + 64);
    chart.SetRangeZHigh(std::numeric_limits<double>::max());
    chart.SetRangeZLow(-std::numeric_limits<double>::max());
    Record();
    EXPECT_LE(log.Of(Stage::ScaleX, DrawEvent::Kind::Text).size(), 1000u);
    EXPECT_EQ(log.stages.back(), Stage::DataRendered);
}

// The y labels read the same numbers as the data drawn beside them: the
// window stores its y limits crossed and samples row j at
// Y = lower + (upper - lower) j / 36.
TEST_F(ChartCube, YLabelsAgreeWithTheWindowsData) {
    for (const bool cube : {true, false}) {
        SCOPED_TRACE(cube ? "with cube" : "without cube");
        chart.SetBoundBoxStyle(cube ? bbFaces : bbNone);
        Record();
        const auto lines = log.Of(Stage::ScaleY, DrawEvent::Kind::Line);
        const auto texts = log.Of(Stage::ScaleY, DrawEvent::Kind::Text);
        ASSERT_EQ(lines.size(), texts.size());
        ASSERT_FALSE(texts.empty());
        const double lower = chart.RangeYHigh(), upper = chart.RangeYLow();  // the window's fields
        const auto edge = TPlot3D::Corner(chart.NearestCorner() ^ 1);
        const double rowStep = chart.GridModelY(2) - chart.GridModelY(1);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const double v = texts[i].text.toDouble();
            const double row = (v - lower) * 36 / (upper - lower);  // fractional row holding Y = v
            const double y = chart.GridModelY(1) + (row - 1) * rowStep;
            const QPoint data = chart.Project(edge[0], y, -150);
            const QPoint foot = lines[i].points[0];
            // The sampler starts one step beyond its base, so allow that step.
            EXPECT_LE(std::hypot(foot.x() - data.x(), foot.y() - data.y()), 13.0) << texts[i].text.toStdString();
        }
    }
}

// The same for x, which the window does not cross.
TEST_F(ChartCube, XLabelsAgreeWithTheWindowsData) {
    Record();
    const auto lines = log.Of(Stage::ScaleX, DrawEvent::Kind::Line);
    const auto texts = log.Of(Stage::ScaleX, DrawEvent::Kind::Text);
    ASSERT_EQ(lines.size(), texts.size());
    ASSERT_FALSE(texts.empty());
    const auto edge = TPlot3D::Corner(chart.NearestCorner() ^ 1);
    const double colStep = chart.GridModelX(2) - chart.GridModelX(1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double v = texts[i].text.toDouble();
        const double column = (v - chart.RangeXLow()) * 36 / (chart.RangeXHigh() - chart.RangeXLow());
        const QPoint data = chart.Project(chart.GridModelX(1) + (column - 1) * colStep, edge[1], -150);
        const QPoint foot = lines[i].points[0];
        EXPECT_LE(std::hypot(foot.x() - data.x(), foot.y() - data.y()), 13.0) << texts[i].text.toStdString();
    }
}

}  // namespace
