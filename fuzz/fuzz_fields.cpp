// SPDX-License-Identifier: GPL-3.0-or-later
// The interval-field road on any bytes: six field texts go through the field
// reader, the chart's range setters, the sampler and a paint of the chart with
// its cube and all three scales on; the wheel zoom's rewrite of each field
// (format the scaled value, read it back) runs too.
// Layout: up to six lines, one field each (E1 ... E6, the lower x, y, z and
// the upper x, y, z limits); missing lines are empty fields. A seventh line,
// if present, is the formula; otherwise the design formula is drawn.
#include <QApplication>
#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "ChartDesign.h"
#include "FieldText.h"
#include "TPlot3D.h"
#include "fktint.h"
#include "sampling.h"

namespace {

struct Road {
    Road() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz_fields";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QApplication>(argc, argv);
        chart = std::make_unique<TPlot3D>();
        chart->resize(design::ChartWidth, design::ChartHeight);
        design::ApplyChartDesign(*chart);
        design::ShowCube(*chart, true);
        design::ShowScales(*chart, true);
    }
    std::unique_ptr<QApplication> app;
    std::unique_ptr<TPlot3D> chart;
};

Road& TheRoad() {
    static Road road;
    return road;
}

void CheckField(double v) {
    if (!std::isfinite(v)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Road& road = TheRoad();
    fktint::ResetInterpreterState();

    std::array<std::string, 7> lines{};
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    for (std::size_t n = 0; n < lines.size() && !rest.empty(); ++n) {
        const auto end = n + 1 < lines.size() ? rest.find('\n') : std::string_view::npos;
        lines[n] = std::string(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    const bool hasFormula = size > 0 && std::count(data, data + size, '\n') >= 6;
    const std::string formula = hasFormula ? lines[6] : design::ToFormulaText(design::Formula);

    std::array<double, 6> v{};
    for (std::size_t n = 0; n < v.size(); ++n) {
        v[n] = sampling::FieldValue(lines[n]);
        CheckField(v[n]);
        // The wheel's rewrite of the field, read back as the next step would.
        CheckField(sampling::FieldValue(sampling::FormatNumber(v[n] * design::WheelFactor, 1, 2)));
        CheckField(sampling::FieldValue(sampling::FormatNumber(v[n] / design::WheelFactor, 1, 2)));
    }
    const sampling::TFieldValues fields{
        .xLow = v[0], .yLow = v[1], .zLow = v[2], .xHigh = v[3], .yHigh = v[4], .zHigh = v[5]};

    TPlot3D& chart = *road.chart;
    chart.SetSuppressPaint(true);
    design::SetRanges(chart, sampling::ChartRanges(fields));
    sampling::SampleSurface(formula, design::RangesOf(chart), fktint::ParamQ, chart.Grid());
    chart.SetSuppressPaint(false);
    if (!std::isfinite(chart.ZScale()) || !std::isfinite(chart.ZOffset())) std::abort();

    const QImage picture = chart.Render();
    if (picture.size() != chart.size()) std::abort();
    return 0;
}
