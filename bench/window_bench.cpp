// SPDX-License-Identifier: GPL-3.0-or-later
// The real window, shown off screen: one step of the Q animation (new Q,
// sampling, paint) and one mouse move of a rotation drag over the chart.
#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "TPlot3D.h"
#include "TSpinEdit.h"
#include "Tfplot3d.h"
#include "fktint.h"
#include "density_name.h"
#include "sampling.h"

namespace {

// A window after start-up: first show done, default formula drawn.
std::unique_ptr<Tfplot3d> ShownWindow() {
    fktint::ResetInterpreterState();
    auto window = std::make_unique<Tfplot3d>();
    window->show();
    QCoreApplication::processEvents();
    return window;
}

// Each iteration is one timer tick; the chart's copy to the screen, which Qt
// posts, is delivered too. On a grid of n points per side ("Feinheit").
void BM_TickQSweep(benchmark::State& state, int n) {
    const auto window = ShownWindow();
    window->SetFineness(n);
    if (window->SampleRecord().points != n) state.SkipWithError("the grid did not follow the density");
    window->Control<TRadioGroup>("Rg1")->SetItemIndex(Tfplot3d::QSweepItem);
    TPlot3D& chart = *window->Control<TPlot3D>("P3D1");
    const int before = chart.PaintCount();
    for (auto _ : state) {
        window->T1Ti();
        QCoreApplication::processEvents();
    }
    // Only the ticks that turn at a limit leave the field (and the picture)
    // as it was.
    const int paints = chart.PaintCount() - before;
    state.counters["paints"] = benchmark::Counter(paints, benchmark::Counter::kAvgIterations);
    if (paints < static_cast<int>(state.iterations()) * 9 / 10) state.SkipWithError("the ticks did not redraw");
}
const bool RegisteredTicks = [] {
    for (const int n : sampling::GridDensities) {
        benchmark::RegisterBenchmark(DensityName("Tick/q-sweep", n).c_str(), BM_TickQSweep, n)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

void SendMove(QWidget& target, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), target.mapToGlobal(QPointF(at)), Qt::NoButton, buttons,
                     Qt::NoModifier);
    QApplication::sendEvent(&target, &move);
}

// Moves to and fro between two points with the left button held; neither
// gives whole angles, so every move also changes both angle fields.
void BM_DragMove(benchmark::State& state) {
    const auto window = ShownWindow();
    TPlot3D& chart = *window->Control<TPlot3D>("P3D1");
    const QPoint origin(400, 300);
    SendMove(chart, origin, Qt::NoButton);
    const QPoint targets[2] = {QPoint(441, 321), QPoint(433, 312)};
    const int before = chart.PaintCount();
    int k = 0;
    for (auto _ : state) {
        SendMove(chart, targets[k], Qt::LeftButton);
        k ^= 1;
        QCoreApplication::processEvents();
    }
    const int paints = chart.PaintCount() - before;
    state.counters["paints"] = benchmark::Counter(paints, benchmark::Counter::kAvgIterations);
    if (paints < static_cast<int>(state.iterations())) state.SkipWithError("the moves did not repaint");
    // 41 pixels to the right turn the view by 17.9 degrees.
    SendMove(chart, targets[0], Qt::LeftButton);
    if (window->Control<TSpinEdit>("Rx2")->text() != QStringLiteral("97")) state.SkipWithError("the angle field did not follow");
}
BENCHMARK(BM_DragMove)->Name("Drag/move")->Unit(benchmark::kMicrosecond);

}  // namespace
