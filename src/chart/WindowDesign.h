// SPDX-License-Identifier: GPL-3.0-or-later
// The chart as the window designs it: its colours, scales, view and ranges,
// for every road that shows the window's chart (the window itself,
// fplot3d-render and the browser page).
#pragma once

#include "ChartModel.h"

namespace design {

inline constexpr double ViewAngleX = 66;
inline constexpr double ViewAngleZ = 115;
inline constexpr double Gradation = 8;  // ColorScaleHigh; ColorScaleLow is GradationSpan below
inline constexpr double GradationSpan = 15;
// Magnification 1.1 was chosen for a 540-pixel-high chart.
inline constexpr double MagnificationPer540 = 1.1;
// The shaded cube's frame and hidden lines.
inline constexpr TColor CubeFrame = RgbToColor(64, 64, 64);
inline constexpr TColor CubeHiddenLines = RgbToColor(176, 176, 176);

// Gives a chart every design value of the window but its centre, which the
// widget places: the cube off, the scales hidden, the window's colours, the
// start view and the start ranges.
void ApplyWindowDesign(chart::TChartModel& chart);

// The shaded axes cube, in the design's frame colours; switching it off
// leaves the colours as they are.
void ShowCube(chart::TChartModel& chart, bool on);

}  // namespace design
