// SPDX-License-Identifier: GPL-3.0-or-later
// Where the axis names and the colour legend go.
#include "ChartPass.h"

#include <algorithm>
#include <cmath>

namespace chart {
namespace {

bool Free(const TBox& box, Size picture, const std::vector<TBox>& taken) {
    if (!box.Inside(picture)) return false;
    return std::none_of(taken.begin(), taken.end(), [&box](const TBox& t) { return box.Overlaps(t); });
}

TBox Centred(double x, double y, int width, int height) {
    return {static_cast<int>(std::lround(x - width / 2.0)), static_cast<int>(std::lround(y - height / 2.0)), width,
            height};
}

}  // namespace

TBox AxisNameBox(Point from, Point at, int width, int height, Size picture, const std::vector<TBox>& taken) {
    // Outwards along the edge first; an edge seen end-on points nowhere, so
    // then straight up. A little further each time until nothing is hit.
    double dx = at.x - from.x, dy = at.y - from.y;
    const double length = std::hypot(dx, dy);
    if (length < 1) {
        dx = 0;
        dy = -1;
    } else {
        dx /= length;
        dy /= length;
    }
    const double gap = 0.5 * std::hypot(width, height) + 4;
    // Along the edge, then to either side of its end, then back along it.
    const double directions[][2] = {{dx, dy}, {-dy, dx}, {dy, -dx}, {0, -1}, {0, 1}, {-dx, -dy}};
    for (int step = 0; step < 60; ++step) {
        const double d = gap + 3.0 * step;
        for (const auto& dir : directions) {
            const TBox box = Centred(at.x + dir[0] * d, at.y + dir[1] * d, width, height);
            if (Free(box, picture, taken)) return box;
        }
    }
    // A picture too small for a free place: beside the end, kept inside.
    TBox box = Centred(at.x + dx * gap, at.y + dy * gap, width, height);
    box.left = std::clamp(box.left, 0, std::max(0, picture.width - width));
    box.top = std::clamp(box.top, 0, std::max(0, picture.height - height));
    return box;
}

std::array<TLegendStripe, kLegendStripes> LegendStripes(const TChartModel& m, Size picture) {
    constexpr int Margin = 10, Width = 14;
    const int height = std::clamp(picture.height / 4, kLegendStripes, 200);
    const double high = m.ColorScaleHigh(), low = m.ColorScaleLow();
    std::array<TLegendStripe, kLegendStripes> stripes{};
    for (int k = 0; k < kLegendStripes; ++k) {
        const int top = Margin + height * k / kLegendStripes;
        const int bottom = Margin + height * (k + 1) / kLegendStripes;
        // The first stripe gets exactly ColorScaleHigh, the last exactly ColorScaleLow.
        const double t = static_cast<double>(k) / (kLegendStripes - 1);
        stripes[static_cast<std::size_t>(k)] = {{Margin, top, Width, bottom - top}, k == kLegendStripes - 1 ? low : high - t * (high - low)};
    }
    return stripes;
}

}  // namespace chart
