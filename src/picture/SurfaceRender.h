// SPDX-License-Identifier: GPL-3.0-or-later
// The headless road of fplot3d-render: a chart set up as the window sets it
// up, given a formula and the window's settings, drawn into an image.
#pragma once

#include <QImage>
#include <QString>

#include "ChartDesign.h"
#include "Plot3DTypes.h"
#include "sampling.h"

struct TRenderSettings {
    QString formula = design::Formula;
    // The six interval fields as texts; each may be a formula.
    QString xLow = design::LowerLimit, xHigh = design::UpperLimit;
    QString yLow = design::LowerLimit, yHigh = design::UpperLimit;
    QString zLow = design::LowerLimit, zHigh = design::UpperLimit;
    double q = 0;
    int grid = sampling::GridPoints;  // points per side
    double angleX = design::ViewAngleX;
    double angleZ = design::ViewAngleZ;
    int width = design::ChartWidth;
    int height = design::ChartHeight;
    double magnification = design::MagnificationForHeight(design::ChartHeight);
    bool mesh = true;
    bool cube = false;
    bool coords = false;
    double gradation = design::Gradation;
    TColor color1 = clYellow;   // ColorHigh
    TColor color2 = clFuchsia;  // ColorLow
    // "z-Bereich anpassen" after the drawing: the z fields set to a round
    // interval around the values drawn, and drawn again.
    bool fitZ = false;
    // The window's switches of "Darstellung", off as there at start.
    bool gaps = false;       // "Undefinierte Punkte auslassen"
    bool axisNames = false;  // "Achsen beschriften"
    bool legend = false;     // "Farblegende"
};

class TPlot3D;

// Sets a chart up as the window has it after start-up with these settings,
// sampled and ready to draw (on any painter, see TPlot3D::DrawOn). Uses and
// leaves the interpreter's program-wide Q. False only when fitZ was asked
// for and no point has a value of its own: the z interval then stays.
bool PrepareSurface(TPlot3D& chart, const TRenderSettings& settings);

// Draws the surface the window would show after start-up with these
// settings. Uses and leaves the interpreter's program-wide Q.
QImage RenderSurface(const TRenderSettings& settings);
