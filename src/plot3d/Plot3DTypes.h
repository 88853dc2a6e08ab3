// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's value types (ChartTypes.h) as the Qt side uses them: colours
// to and from Qt, and the optional draw recorder.
#pragma once

#include "ChartTypes.h"

#include <QColor>

inline QColor ToQColor(TColor c) { return QColor(ColorRed(c), ColorGreen(c), ColorBlue(c)); }
inline TColor FromQColor(const QColor& c) { return RgbToColor(c.red(), c.green(), c.blue()); }

// Observes every primitive the widget's drawing pass emits.
using TPlot3DRecorder = chart::TRecorder;
