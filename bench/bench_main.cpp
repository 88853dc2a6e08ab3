// SPDX-License-Identifier: GPL-3.0-or-later
// Main of the benchmark binary: the chart benchmarks need a QApplication
// (widgets, fonts), which runs on the offscreen platform.
#include <benchmark/benchmark.h>

#ifdef FPLOT3D_BENCH_WITH_QT
#include <QApplication>
#endif

int main(int argc, char** argv) {
#ifdef FPLOT3D_BENCH_WITH_QT
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
