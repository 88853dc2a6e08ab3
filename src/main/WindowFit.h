// SPDX-License-Identifier: GPL-3.0-or-later
// How large the window opens. Where the screen's free area holds the designed
// window, it keeps the designed size; otherwise the chart gives up what is
// missing, the two panels keep theirs, and below a smallest sensible chart the
// window stays at that smallest size. No widgets: the window applies the result.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace design {

inline constexpr int ClientWidth = 1008;  // below the menu bar
inline constexpr int ClientHeight = 709;
inline constexpr int SidePanelWidth = 185;
inline constexpr int BottomPanelHeight = 56;
inline constexpr int MinChartWidth = 300;
inline constexpr int MinChartHeight = 200;

// The screen the window opens on, all in logical pixels.
struct TScreenArea {
    QRect screen;
    QRect available;  // the screen less the desktop's panels
    QMargins frame;   // what the window manager adds around the window
};

struct TWindowFit {
    QSize client;  // below the menu bar
    QSize chart;
    int formulaWidth = 0;
    QPoint chartCentre;
    double magnification = 0;
    QPoint position;  // top left of the frame

    bool operator==(const TWindowFit&) const = default;
};

// menuHeight: the menu bar's height, which the window adds above the client.
TWindowFit FitWindow(const TScreenArea& area, int menuHeight);

}  // namespace design
