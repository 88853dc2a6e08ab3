// SPDX-License-Identifier: GPL-3.0-or-later
#include "SurfaceRender.h"

#include <array>
#include <cmath>

#include "TPlot3D.h"
#include "fktint.h"
#include "FieldText.h"
#include "ZFit.h"
#include "sampling.h"

namespace {

void ApplySettings(TPlot3D& chart, const TRenderSettings& s) {
    chart.SetCentX(s.width / 2);
    chart.SetCentY(s.height / 2);
    chart.SetMagnification(s.magnification);
    // The angle fields hold whole degrees.
    chart.SetViewAngleX(std::nearbyint(s.angleX));
    chart.SetViewAngleZ(std::nearbyint(s.angleZ));
    chart.SetMeshVisible(s.mesh);
    design::ShowScales(chart, s.coords);
    design::ShowCube(chart, s.cube);
    design::SetGradation(chart, s.gradation);
    chart.SetColorHigh(s.color1);
    chart.SetColorLow(s.color2);
    chart.SetGaps(s.gaps);
    chart.SetAxisNames(s.axisNames);
    chart.SetLegend(s.legend);
}

}  // namespace

bool PrepareSurface(TPlot3D& chart, const TRenderSettings& s) {
    chart.resize(s.width, s.height);
    design::ApplyChartDesign(chart);
    chart.OnDataRendered = [](TPlot3D&, QPainter& canvas) { design::StyleLabels(canvas); };
    ApplySettings(chart, s);

    // The window's first draw command: the formula over the design ranges,
    // then the ranges from the fields and the formula again. Repeating the
    // first pass keeps formulas that draw random numbers in step with it.
    const std::string formula = design::ToFormulaText(s.formula);
    sampling::SampleSurface(formula, design::RangesOf(chart), s.q, s.grid, chart.Grid());
    // The fields read the Q the sampling stored.
    const std::array<const QString*, 6> texts{&s.xLow, &s.yLow, &s.zLow, &s.xHigh, &s.yHigh, &s.zHigh};  // in TField order
    const sampling::TFieldValues fields = sampling::ReadFields(
        [&texts](sampling::TField f) { return design::FieldValue(*texts[static_cast<std::size_t>(f)]); });
    design::SetRanges(chart, sampling::ChartRanges(fields));
    sampling::TSampleRecord record;
    sampling::SampleSurface(formula, design::RangesOf(chart), s.q, s.grid, chart.Grid(), record);

    bool fitted = true;
    if (s.fitZ) {
        // As the window does it: the limits written into the z fields as
        // texts, read back, and the formula sampled once more.
        const std::optional<sampling::TZFit> fit = sampling::FitZ(record);
        fitted = fit.has_value();
        if (fit) {
            sampling::TFieldValues fittedFields = fields;
            fittedFields.zLow = sampling::FieldValue(sampling::LimitText(fit->low, *fit));
            fittedFields.zHigh = sampling::FieldValue(sampling::LimitText(fit->high, *fit));
            design::SetRanges(chart, sampling::ChartRanges(fittedFields));
            sampling::SampleSurface(formula, design::RangesOf(chart), s.q, s.grid, chart.Grid(), record);
        }
    }
    chart.SetUndefinedPoints(sampling::UndefinedPoints(record));

    // A first pass leaves the window's label style on the canvas, as the
    // window's earlier paints do. Only the scale labels use it: without them
    // the first pass would change no pixel.
    if (s.coords) chart.Render();
    return fitted;
}

QImage RenderSurface(const TRenderSettings& s) {
    TPlot3D chart;
    PrepareSurface(chart, s);
    return chart.Render();
}
