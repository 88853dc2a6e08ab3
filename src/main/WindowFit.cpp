// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFit.h"

#include <algorithm>

#include "ChartDesign.h"

namespace design {

namespace {

// The formula field starts here in the bottom panel and ends this far short
// of the right panel.
constexpr int FormulaLeft = 80;
constexpr int FormulaGap = 20;

// Up to the designed size, as much as there is room for, never below the
// smallest size.
int FitLength(int designed, int room, int smallest) { return std::max(smallest, std::min(designed, room)); }

// Keeps [start, start + length) inside [low, low + room); where it cannot,
// the start (the title bar, the menu) stays on the screen.
int KeepInside(int start, int length, int low, int room) {
    return std::max(low, std::min(start, low + room - length));
}

}  // namespace

TWindowFit FitWindow(const TScreenArea& area, int menuHeight) {
    const QRect& free = area.available;
    const QMargins& frame = area.frame;
    const int roomWidth = free.width() - frame.left() - frame.right();
    const int roomHeight = free.height() - frame.top() - frame.bottom() - menuHeight;

    TWindowFit fit;
    fit.client = {FitLength(ClientWidth, roomWidth, SidePanelWidth + MinChartWidth),
                  FitLength(ClientHeight, roomHeight, BottomPanelHeight + MinChartHeight)};
    fit.chart = {fit.client.width() - SidePanelWidth, fit.client.height() - BottomPanelHeight};
    fit.formulaWidth = fit.client.width() - FormulaLeft - FormulaGap - SidePanelWidth;
    fit.chartCentre = {fit.chart.width() / 2, fit.chart.height() / 2};
    fit.magnification = MagnificationForHeight(fit.chart.height());

    // Centred on the screen as the window always was, then moved just enough
    // to keep the frame inside the free area.
    const QSize window(fit.client.width(), fit.client.height() + menuHeight);
    const QRect& s = area.screen;
    const int centredX = s.x() + (s.width() - window.width()) / 2;
    const int centredY = s.y() + (s.height() - window.height()) / 2;
    fit.position = {KeepInside(centredX, window.width() + frame.left() + frame.right(), free.x(), free.width()),
                    KeepInside(centredY, window.height() + frame.top() + frame.bottom(), free.y(), free.height())};
    return fit;
}

}  // namespace design
