// SPDX-License-Identifier: GPL-3.0-or-later
// Main of the benchmark binary: the chart benchmarks need a QApplication
// (widgets, fonts), which runs on the offscreen platform.
#include <benchmark/benchmark.h>
#include <optional>

#ifdef FPLOT3D_BENCH_WITH_QT
#include <QApplication>

#include "offscreen_desktop.h"
#endif

int main(int argc, char** argv) {
#ifdef FPLOT3D_BENCH_WITH_QT
    // Another platform asked for by name is left alone.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    std::optional<TOffscreenDesktop> desktop;
    if (platform.isEmpty() || platform == "offscreen") desktop.emplace();
    QApplication app(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
