// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the chart library's tests: a recorder that keeps every
// primitive a pass emits, the model set up the way the window sets up its
// chart, and a pass run over the recorder.
#pragma once

#include "ChartModel.h"
#include "ChartPass.h"

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace charttest {

using chart::Point;
using chart::Stage;

struct DrawEvent {
    enum class Kind { Polygon, Line, Text, Cell };
    Kind kind;
    Stage stage;
    std::vector<Point> points;  // polygon corners, or a line's two ends, or a text's top-left
    TColor pen = 0;
    TColor brush = 0;
    std::string text;
    int column = 0, row = 0;
    double value = 0;
};

class DrawLog : public chart::TRecorder {
public:
    void BeginStage(Stage stage) override {
        stage_ = stage;
        stages.push_back(stage);
    }
    void Polygon(const Point* points, int count, TColor pen, TColor brush) override {
        events.push_back({DrawEvent::Kind::Polygon, stage_, {points, points + count}, pen, brush, {}, 0, 0, 0});
    }
    void Cell(int column, int row, double value) override {
        events.push_back({DrawEvent::Kind::Cell, stage_, {}, 0, 0, {}, column, row, value});
    }
    void Line(Point from, Point to, TColor pen) override {
        events.push_back({DrawEvent::Kind::Line, stage_, {from, to}, pen, 0, {}, 0, 0, 0});
    }
    void Text(Point topLeft, std::string_view text, TColor color) override {
        events.push_back({DrawEvent::Kind::Text, stage_, {topLeft}, color, 0, std::string(text), 0, 0, 0});
    }

    std::vector<DrawEvent> Of(Stage stage, DrawEvent::Kind kind) const {
        std::vector<DrawEvent> out;
        for (const auto& e : events)
            if (e.stage == stage && e.kind == kind) out.push_back(e);
        return out;
    }

    std::vector<DrawEvent> events;
    std::vector<Stage> stages;

private:
    Stage stage_ = Stage::Faces;
};

inline constexpr chart::Size kWindowChart{823, 653};

// The model as the window sets up its chart (design values, then centre and
// magnification as at start-up).
inline void ApplyWindowSettings(chart::TChartModel& m) {
    using chart::AxisId;
    const int w = kWindowChart.width, h = kWindowChart.height;
    m.SetBoundBoxStyle(bbNone);
    m.SetCentX(340, w);
    m.SetCentY(260, h);
    m.SetColorFrame(clGray);
    m.SetColorBakGnd(clWhite);
    m.SetFrameStyle(fsNone);
    m.SetColorCodeAvg(false);
    m.SetMeshVisible(true);
    m.SetColorCubeFrame(4210752);
    m.SetColorCubeHidLin(11579568);
    m.SetColorCubeFaceLow(clSilver);
    m.SetColorCubeFaceHigh(16707310);
    for (const AxisId a : {AxisId::X, AxisId::Y, AxisId::Z}) {
        m.SetDecPlace(a, 1);
        m.SetMinTick(a, 3);
        m.SetVisible(a, false);
    }
    m.SetAxisColor(AxisId::X, clBlue);
    m.SetAxisColor(AxisId::Y, clBlue);
    m.SetAxisColor(AxisId::Z, clRed);
    m.SetRangeXLow(-3.996);
    m.SetRangeXHigh(3.996);
    m.SetRangeYLow(4);
    m.SetRangeYHigh(-4);
    m.SetRangeZLow(-4);
    m.SetRangeZHigh(4);
    m.SetColorMesh(clMaroon);
    m.SetColorHigh(clYellow);
    m.SetColorLow(clFuchsia);
    m.SetViewAngleX(66);
    m.SetViewAngleZ(115);
    m.SetColorScaleHigh(8);
    m.SetColorScaleLow(-7);
    m.SetCentX(w / 2, w);
    m.SetCentY(h / 2, h);
    m.SetMagnification(1.33);
}

// Fills the grid the way the window's sampler does (crossed y limits, the
// first sample one step beyond the base value, values clipped to the z range).
inline void SampleLikeWindow(chart::TChartModel& m, const std::function<double(double, double)>& f, int n = 36) {
    m.Grid().Resize(n, n);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            const double x = m.RangeXLow() + std::fabs(m.RangeXHigh() - m.RangeXLow()) * i / n;
            const double y = m.RangeYHigh() + std::fabs(m.RangeYHigh() - m.RangeYLow()) * j / n;
            double v = f(x, y);
            if (v > m.RangeZHigh()) v = m.RangeZHigh();
            if (!(v >= m.RangeZLow())) v = m.RangeZLow();
            m.Grid().SetCell(i, j, v);
        }
    }
}

inline double DefaultSurface(double x, double y) { return std::sin(x + y) * x; }

// One pass over a recorder, text measured at a fixed pitch.
inline DrawLog Record(const chart::TChartModel& m, chart::Size size = kWindowChart) {
    DrawLog log;
    chart::TNullSink null;
    chart::TRecordedSink<chart::TNullSink> sink(null, log);
    chart::TPassScratch scratch;
    chart::DrawPass(m, size, sink, scratch);
    return log;
}

}  // namespace charttest
