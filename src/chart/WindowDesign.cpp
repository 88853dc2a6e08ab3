// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowDesign.h"

namespace design {

// Pushes a fixed set of colours, ranges and view settings into a chart model through its setters.
// ApplyWindowDesign overwrites whatever the model held for these properties and leaves the cube
// off; ShowCube can then be called at will to switch it.
void ApplyWindowDesign(chart::TChartModel& c) {
    using chart::AxisId;
    c.SetBoundBoxStyle(bbNone);
    c.SetColorFrame(clGray);
    c.SetColorBakGnd(clWhite);
    c.SetColorCodeAvg(false);
    c.SetColorCubeFrame(CubeFrame);
    c.SetColorCubeHidLin(CubeHiddenLines);
    c.SetColorCubeFaceLow(clSilver);
    c.SetColorCubeFaceHigh(RgbToColor(238, 238, 254));
    c.SetAxisColor(AxisId::X, clBlue);
    c.SetAxisColor(AxisId::Y, clBlue);
    c.SetAxisColor(AxisId::Z, clRed);
    c.SetColorMesh(clMaroon);
    c.SetColorHigh(clYellow);
    c.SetColorMid(clWhite);
    c.SetColorLow(clFuchsia);
    c.SetColorScaleHigh(Gradation);
    // 8 - 15 gives -7, so the low end follows when Gradation changes.
    c.SetColorScaleLow(Gradation - GradationSpan);
    c.SetColorCodingMode(ccmTwoColors);
    c.SetColorScheme(csBWG);
    c.SetFrameStyle(fsNone);
    c.SetMeshVisible(true);
    c.SetMagnification(MagnificationPer540);
    c.SetMouseAction(maRotate);
    for (const AxisId a : {AxisId::X, AxisId::Y, AxisId::Z}) {
        c.SetDecPlace(a, 1);
        c.SetMinTick(a, 3);
        c.SetScaleFact(a, 1);
        c.SetVisible(a, false);
    }
    c.SetRangeXLow(-3.996);
    c.SetRangeXHigh(3.996);
    // Y runs from 4 down to -4, opposite to X and Z; putting the two in ascending order would
    // change the design.
    c.SetRangeYLow(4);
    c.SetRangeYHigh(-4);
    c.SetRangeZLow(-4);
    c.SetRangeZHigh(4);
    c.SetViewAngleX(ViewAngleX);
    c.SetViewAngleZ(ViewAngleZ);
}

void ShowCube(chart::TChartModel& c, bool on) {
    if (on) {
        // Setting the colours again brings back the design's greys if they were changed meanwhile.
        c.SetColorCubeFrame(CubeFrame);
        c.SetColorCubeHidLin(CubeHiddenLines);
        c.SetBoundBoxStyle(bbFaces);
    } else {
        c.SetBoundBoxStyle(bbNone);
    }
}

}  // namespace design
