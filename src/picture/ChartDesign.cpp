// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartDesign.h"

#include <QPainter>
#include <algorithm>

#include "FieldText.h"
#include "TPlot3D.h"

namespace design {

// Gives a chart the window's look and values through the chart's own setters, and turns field
// texts into the bytes and numbers that sampling works with. RangesOf and SetRanges are a pair:
// both tie the upper y field to the chart's y low and the lower field to y high, and a change to
// one must be made in the other.
void ApplyChartDesign(TPlot3D& c) {
    c.SetCentX(340);
    c.SetCentY(260);
    c.ChangeModel(ApplyWindowDesign);
}

void SetGradation(TPlot3D& c, double gradation) {
    c.SetColorScaleHigh(gradation);
    c.SetColorScaleLow(gradation - GradationSpan);
}

void ShowScales(TPlot3D& c, bool on) {
    c.SetVisibleXCoords(on);
    c.SetVisibleYCoords(on);
    c.SetVisibleZCoords(on);
}

void ShowCube(TPlot3D& c, bool on) {
    c.ChangeModel([on](chart::TChartModel& m) { ShowCube(m, on); });
}

double MagnificationForHeight(int height) {
    // A height of 540 gives 1.1; 1000 would give 2.04 and is held at 2.
    const double wanted = std::clamp(height / 540.0 * MagnificationPer540, 0.0, 2.0);
    // Rounding by way of the text yields the very double that the shown digits stand for: 653
    // gives 1.3302, then 1.33.
    return QString::number(wanted, 'f', 2).toDouble();
}

void StyleLabels(QPainter& canvas) {
    canvas.setBrush(Qt::NoBrush);
    canvas.setBackgroundMode(Qt::TransparentMode);
    canvas.setPen(QColor(Qt::white));
    QFont font = canvas.font();
    font.setFamily(QStringLiteral("Verdana"));
    canvas.setFont(font);
}

std::string ToFormulaText(const QString& text) { return text.toLatin1().toStdString(); }

double FieldValue(const QString& text) { return sampling::FieldValue(ToFormulaText(text)); }

sampling::TChartRanges RangesOf(const TPlot3D& c) {
    return {.xLow = c.RangeXLow(),
            .xHigh = c.RangeXHigh(),
            .yUpperField = c.RangeYLow(),
            .yLowerField = c.RangeYHigh(),
            .zLow = c.RangeZLow(),
            .zHigh = c.RangeZHigh()};
}

// While one end is set its partner still holds the old value, so another order can lead the chart
// to adjust a different end.
void SetRanges(TPlot3D& c, const sampling::TChartRanges& r) {
    c.SetRangeXLow(r.xLow);
    c.SetRangeYHigh(r.yLowerField);
    c.SetRangeZLow(r.zLow);
    c.SetRangeXHigh(r.xHigh);
    c.SetRangeYLow(r.yUpperField);
    c.SetRangeZHigh(r.zHigh);
}

}  // namespace design
