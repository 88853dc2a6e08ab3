// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the chart tests: a recorder that keeps every primitive the
// drawing pass emits, and a chart set up the way the window sets it up.
#pragma once

#include "TPlot3D.h"

#include <QPainter>

#include <cmath>
#include <functional>
#include <string_view>
#include <vector>

using Stage = chart::Stage;

struct DrawEvent {
    enum class Kind { Polygon, Line, Text, Cell };
    Kind kind;
    Stage stage;
    std::vector<QPoint> points;  // polygon corners, or a line's two ends, or a text's top-left
    TColor pen = 0;
    TColor brush = 0;
    QString text;
    int column = 0, row = 0;
    double value = 0;
};

class DrawLog : public TPlot3DRecorder {
public:
    void BeginStage(Stage stage) override {
        stage_ = stage;
        stages.push_back(stage);
    }
    void Polygon(const chart::Point* points, int count, TColor pen, TColor brush) override {
        DrawEvent e{DrawEvent::Kind::Polygon, stage_, {}, pen, brush, {}, 0, 0, 0};
        for (int k = 0; k < count; ++k) e.points.emplace_back(points[k].x, points[k].y);
        events.push_back(std::move(e));
    }
    void Cell(int column, int row, double value) override {
        events.push_back({DrawEvent::Kind::Cell, stage_, {}, 0, 0, {}, column, row, value});
    }
    void Line(chart::Point from, chart::Point to, TColor pen) override {
        events.push_back(
            {DrawEvent::Kind::Line, stage_, {QPoint(from.x, from.y), QPoint(to.x, to.y)}, pen, 0, {}, 0, 0, 0});
    }
    void Text(chart::Point topLeft, std::string_view text, TColor color) override {
        events.push_back({DrawEvent::Kind::Text, stage_, {QPoint(topLeft.x, topLeft.y)}, color, 0,
                          QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())), 0, 0, 0});
    }

    void Clear() {
        events.clear();
        stages.clear();
    }
    std::vector<DrawEvent> Of(Stage stage, DrawEvent::Kind kind) const {
        std::vector<DrawEvent> out;
        for (const auto& e : events)
            if (e.stage == stage && e.kind == kind) out.push_back(e);
        return out;
    }
    std::vector<QString> Labels(Stage stage) const {
        std::vector<QString> out;
        for (const auto& e : Of(stage, DrawEvent::Kind::Text)) out.push_back(e.text);
        return out;
    }

    std::vector<DrawEvent> events;
    std::vector<Stage> stages;

private:
    Stage stage_ = Stage::Faces;
};

// The chart as the window creates it (823 x 653, design values, then centre
// and magnification as at start-up), with every write under SuppressPaint.
inline void ApplyWindowSettings(TPlot3D& p) {
    p.SetSuppressPaint(true);
    p.resize(823, 653);
    p.SetBoundBoxStyle(bbNone);
    p.SetColorCodingMode(ccmTwoColors);
    p.SetCentX(340);
    p.SetCentY(260);
    p.SetColorScheme(csBWG);
    p.SetColorFrame(clGray);
    p.SetDecPlaceX(1);
    p.SetDecPlaceY(1);
    p.SetDecPlaceZ(1);
    p.SetColorBakGnd(clWhite);
    p.SetFrameStyle(fsNone);
    p.SetColorCodeAvg(false);
    p.SetMeshVisible(true);
    p.SetColorCubeFrame(4210752);
    p.SetMagnification(1.1);
    p.SetColorCubeHidLin(11579568);
    p.SetMouseAction(maRotate);
    p.SetColorCubeFaceLow(clSilver);
    p.SetMinTickX(3);
    p.SetMinTickY(3);
    p.SetMinTickZ(3);
    p.SetColorCubeFaceHigh(16707310);
    p.SetRangeXLow(-3.996);
    p.SetRangeXHigh(3.996);
    p.SetColorXCoords(clBlue);
    p.SetColorYCoords(clBlue);
    p.SetRangeYLow(4);
    p.SetRangeYHigh(-4);
    p.SetColorZCoords(clRed);
    p.SetRangeZLow(-4);
    p.SetRangeZHigh(4);
    p.SetColorMesh(clMaroon);
    p.SetScaleFactX(1);
    p.SetScaleFactY(1);
    p.SetScaleFactZ(1);
    p.SetColorHigh(clYellow);
    p.SetColorMid(clWhite);
    p.SetColorLow(clFuchsia);
    p.SetViewAngleX(66);
    p.SetViewAngleZ(115);
    p.SetColorScaleHigh(8);
    p.SetColorScaleLow(-7);
    p.SetVisibleXCoords(false);
    p.SetVisibleYCoords(false);
    p.SetVisibleZCoords(false);
    p.SetCentX(p.width() / 2);
    p.SetCentY(p.height() / 2);
    p.SetMagnification(1.33);
    p.SetSuppressPaint(false);
}

// Fills the grid the way the window's sampler does (crossed y limits, the
// first sample one step beyond the base value, values clipped to the z range).
inline void SampleLikeWindow(TPlot3D& p, const std::function<double(double, double)>& f, int n = 36) {
    p.Grid().Resize(n, n);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            const double x = p.RangeXLow() + std::fabs(p.RangeXHigh() - p.RangeXLow()) * i / n;
            const double y = p.RangeYHigh() + std::fabs(p.RangeYHigh() - p.RangeYLow()) * j / n;
            double v = f(x, y);
            if (v > p.RangeZHigh()) v = p.RangeZHigh();
            if (!(v >= p.RangeZLow())) v = p.RangeZLow();
            p.Grid().SetCell(i, j, v);
        }
    }
}

inline double DefaultSurface(double x, double y) { return std::sin(x + y) * x; }

// Pixel colour of the composed picture as a TColor.
inline TColor PixelAt(const QImage& image, int x, int y) { return FromQColor(image.pixelColor(x, y)); }
