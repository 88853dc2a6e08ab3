// SPDX-License-Identifier: GPL-3.0-or-later
// One paint of the chart as the window shows it (into the window's buffer),
// against a floor: the bare cost of filling the background and drawing the
// same outlined quadrilaterals (1225 on the default grid of 36 points per
// side) with QPainter on an image of the same size. A name ending in /N is
// the same on a grid of N points per side. Under QT_SCALE_FACTOR both run at
// that scale (bench/ratios.py measures them at 2).
#include "ChartDesign.h"
#include "TPlot3D.h"
#include "density_name.h"
#include "sampling.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

std::unique_ptr<TPlot3D> WindowChart(bool cube, int n) {
    auto chart = std::make_unique<TPlot3D>();
    TPlot3D& p = *chart;
    p.SetSuppressPaint(true);
    p.resize(design::ChartWidth, design::ChartHeight);
    design::ApplyChartDesign(p);
    // What start-up and the cube and scale check boxes set on top.
    p.SetCentX(design::ChartWidth / 2);
    p.SetCentY(design::ChartHeight / 2);
    p.SetMagnification(design::MagnificationForHeight(design::ChartHeight));
    if (cube) p.SetBoundBoxStyle(bbFaces);
    p.SetVisibleXCoords(cube);
    p.SetVisibleYCoords(cube);
    p.SetVisibleZCoords(cube);
    p.Grid().Resize(n, n);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            const double x = p.RangeXLow() + std::fabs(p.RangeXHigh() - p.RangeXLow()) * i / n;
            const double y = p.RangeYHigh() + std::fabs(p.RangeYHigh() - p.RangeYLow()) * j / n;
            p.Grid().SetCell(i, j, std::sin(x + y) * x);
        }
    }
    p.show();
    // On the screen, so that a paint takes the road the window's paints take.
    QCoreApplication::processEvents();
    p.SetSuppressPaint(false);
    return chart;
}

void PaintChart(benchmark::State& state, bool cube, int n) {
    const auto chart = WindowChart(cube, n);
    if (!chart->windowHandle() || !chart->windowHandle()->isExposed()) state.SkipWithError("the chart is not shown");
    const int before = chart->PaintCount();
    for (auto _ : state) chart->Paint();
    if (chart->PaintCount() - before != static_cast<int>(state.iterations()))
        state.SkipWithError("the chart did not paint");
}

void BM_PaintDefault(benchmark::State& state, int n) { PaintChart(state, false, n); }
void BM_PaintCube(benchmark::State& state) { PaintChart(state, true, 36); }

// Keeps the quadrilaterals and fill colours of the default picture.
struct QuadRecorder : TPlot3DRecorder {
    void Polygon(const chart::Point* points, int count, TColor, TColor brush) override {
        if (count != 4) return;
        quads.push_back({QPoint(points[0].x, points[0].y), QPoint(points[1].x, points[1].y),
                         QPoint(points[2].x, points[2].y), QPoint(points[3].x, points[3].y)});
        brushes.push_back(ToQColor(brush));
    }
    std::vector<std::array<QPoint, 4>> quads;
    std::vector<QColor> brushes;
};

void BM_PaintFloor(benchmark::State& state, int n) {
    const auto chart = WindowChart(false, n);
    QuadRecorder quads;
    chart->SetRecorder(&quads);
    chart->Render();
    chart->SetRecorder(nullptr);
    if (quads.quads.size() != static_cast<std::size_t>((n - 1) * (n - 1)))
        state.SkipWithError("unexpected number of cells");

    // At the screen's scale, as the chart composes: on a scaled screen the
    // image has the screen's pixels and the lines are one chart pixel wide.
    const qreal ratio = chart->devicePixelRatioF();
    QImage image((QSizeF(823, 653) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPen pen(QColor(128, 0, 0), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setCosmetic(ratio == 1.0);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(pen);
        for (std::size_t k = 0; k < quads.quads.size(); ++k) {
            painter.setBrush(quads.brushes[k]);
            painter.drawPolygon(quads.quads[k].data(), 4);
        }
    }
}

}  // namespace

BENCHMARK(BM_PaintCube)->Name("Paint/cube")->Unit(benchmark::kMicrosecond);

namespace {

const bool Registered = [] {
    for (const int n : sampling::GridDensities) {
        benchmark::RegisterBenchmark(DensityName("Paint/default", n).c_str(), BM_PaintDefault, n)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(DensityName("Paint/floor", n).c_str(), BM_PaintFloor, n)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
