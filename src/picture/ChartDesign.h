// SPDX-License-Identifier: GPL-3.0-or-later
// The chart as the window designs it, shared with fplot3d-render so that the
// tool draws exactly what the window shows after start-up.
#pragma once

#include <QString>
#include <string>

#include "WindowDesign.h"
#include "sampling.h"

class QPainter;
class TPlot3D;

namespace design {

inline const QString Formula = QStringLiteral("SIN(X+Y+Q)*X");
inline const QString LowerLimit = QStringLiteral("-4");
inline const QString UpperLimit = QStringLiteral("4");
inline constexpr int ChartWidth = 823;
inline constexpr int ChartHeight = 653;
// One wheel step scales the six interval fields by this.
inline constexpr double WheelFactor = 1.02;

// Gives a chart every design value of the window (ApplyWindowDesign) and
// the window's centre.
void ApplyChartDesign(TPlot3D& chart);

// The colour gradation field's value: ColorScaleHigh, with ColorScaleLow
// GradationSpan below it.
void SetGradation(TPlot3D& chart, double gradation);
// The three coordinate scales together.
void ShowScales(TPlot3D& chart, bool on);
// The shaded axes cube, in the design's frame colours; switching it off
// leaves the colours as they are.
void ShowCube(TPlot3D& chart, bool on);

// The magnification start-up chooses for a chart of this height: height/540
// times 1.1, kept within 0 ... 2 and rounded to the two decimals the size
// field shows.
double MagnificationForHeight(int height);

// What the window does when the chart has drawn: clear text backgrounds,
// white text, "Verdana" labels.
void StyleLabels(QPainter& canvas);

// A text as the interpreter reads it: one byte per character; characters
// beyond Latin-1 become "?".
std::string ToFormulaText(const QString& text);
// The number an interval field's text stands for (sampling::FieldValue).
double FieldValue(const QString& text);

// The six range values the chart holds now.
sampling::TChartRanges RangesOf(const TPlot3D& chart);
// Sets the chart's ranges in the order the interval update uses: x low,
// y high, z low, x high, y low, z high. The chart may adjust an end that
// equals its partner; read back with RangesOf.
void SetRanges(TPlot3D& chart, const sampling::TChartRanges& ranges);

}  // namespace design
