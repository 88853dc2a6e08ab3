// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartDesign.h"

#include <QPainter>
#include <algorithm>

#include "FieldText.h"
#include "TPlot3D.h"

namespace design {

namespace {

constexpr TColor CubeFrame = RgbToColor(64, 64, 64);
constexpr TColor CubeHiddenLines = RgbToColor(176, 176, 176);

}  // namespace

void ApplyChartDesign(TPlot3D& c) {
    c.SetBoundBoxStyle(bbNone);
    c.SetCentX(340);
    c.SetCentY(260);
    c.SetColorFrame(clGray);
    c.SetColorBakGnd(clWhite);
    c.SetColorCodeAvg(false);
    c.SetColorCubeFrame(CubeFrame);
    c.SetColorCubeHidLin(CubeHiddenLines);
    c.SetColorCubeFaceLow(clSilver);
    c.SetColorCubeFaceHigh(RgbToColor(238, 238, 254));
    c.SetColorXCoords(clBlue);
    c.SetColorYCoords(clBlue);
    c.SetColorZCoords(clRed);
    c.SetColorMesh(clMaroon);
    c.SetColorHigh(clYellow);
    c.SetColorMid(clWhite);
    c.SetColorLow(clFuchsia);
    SetGradation(c, Gradation);
    c.SetColorCodingMode(ccmTwoColors);
    c.SetColorScheme(csBWG);
    c.SetDecPlaceX(1);
    c.SetDecPlaceY(1);
    c.SetDecPlaceZ(1);
    c.SetFrameStyle(fsNone);
    c.SetMeshVisible(true);
    c.SetMagnification(MagnificationPer540);
    c.SetMouseAction(maRotate);
    c.SetMinTickX(3);
    c.SetMinTickY(3);
    c.SetMinTickZ(3);
    c.SetRangeXLow(-3.996);
    c.SetRangeXHigh(3.996);
    c.SetRangeYLow(4);
    c.SetRangeYHigh(-4);
    c.SetRangeZLow(-4);
    c.SetRangeZHigh(4);
    c.SetScaleFactX(1);
    c.SetScaleFactY(1);
    c.SetScaleFactZ(1);
    c.SetViewAngleX(ViewAngleX);
    c.SetViewAngleZ(ViewAngleZ);
    ShowScales(c, false);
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
    if (on) {
        c.SetColorCubeFrame(CubeFrame);
        c.SetColorCubeHidLin(CubeHiddenLines);
        c.SetBoundBoxStyle(bbFaces);
    } else {
        c.SetBoundBoxStyle(bbNone);
    }
}

double MagnificationForHeight(int height) {
    const double wanted = std::clamp(height / 540.0 * MagnificationPer540, 0.0, 2.0);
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

void SetRanges(TPlot3D& c, const sampling::TChartRanges& r) {
    c.SetRangeXLow(r.xLow);
    c.SetRangeYHigh(r.yLowerField);
    c.SetRangeZLow(r.zLow);
    c.SetRangeXHigh(r.xHigh);
    c.SetRangeYLow(r.yUpperField);
    c.SetRangeZHigh(r.zHigh);
}

}  // namespace design
