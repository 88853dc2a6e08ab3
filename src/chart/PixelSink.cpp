// SPDX-License-Identifier: GPL-3.0-or-later
#include "PixelSink.h"

#include "QuadFill.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace chart {

// Draws outlined and filled shapes into a picture of 32-bit words held by the caller.
// FillBackground has to come first, since it gives the picture the size that later drawing is
// clipped to. Colours become words once, when pen or brush is set, and fills and lines then store
// those words as they are. A fill goes to FillQuad when its corners fit the picture and to
// FillClipped otherwise; both give the same pixels inside it.
std::uint32_t PixelWord(TColor c, PixelLayout layout) {
    const auto r = static_cast<std::uint32_t>(ColorRed(c));
    const auto g = static_cast<std::uint32_t>(ColorGreen(c));
    const auto b = static_cast<std::uint32_t>(ColorBlue(c));
    if (layout == PixelLayout::Argb32) return 0xFF000000u | (r << 16) | (g << 8) | b;
    // Copying the bytes keeps red first in memory whatever the machine's byte order; shifts would
    // not.
    const std::array<std::uint8_t, 4> bytes{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                            static_cast<std::uint8_t>(b), 0xFF};
    std::uint32_t word = 0;
    std::memcpy(&word, bytes.data(), sizeof word);
    return word;
}

void TPixelSink::FillBackground(TColor c, Size size) {
    // A negative size becomes zero, as it would otherwise turn into a huge count in the cast
    // below.
    picture_.size = {std::max(size.width, 0), std::max(size.height, 0)};
    picture_.pixels.assign(static_cast<std::size_t>(picture_.size.width) * static_cast<std::size_t>(picture_.size.height),
                           PixelWord(c, layout_));
}

void TPixelSink::Polygon(const Point* points, int count) {
    // The fill comes first so that the outline stays on top of it.
    if (filled_ && count == 4) Fill(points);
    for (int k = 0; k < count; ++k) Line(points[k], points[(k + 1) % count]);
}

void TPixelSink::Fill(const Point* points) {
    const int w = picture_.size.width, h = picture_.size.height;
    // The far bounds w and h are allowed because spans and rows end before them.
    const bool inside =
        std::all_of(points, points + 4, [w, h](Point p) { return p.x >= 0 && p.x <= w && p.y >= 0 && p.y <= h; });
    // A picture of no width has no pixels to point at; FillClipped then cuts every span to
    // nothing.
    if (inside && w > 0)
        FillQuad(reinterpret_cast<std::uint8_t*>(picture_.pixels.data()), static_cast<std::ptrdiff_t>(w) * 4, points,
                 brush_);
    else
        FillClipped(points);
}

// The same rule as FillQuad, for corners anywhere: each edge's crossing is
// computed for the row it is needed at, and spans are cut to the picture.
void TPixelSink::FillClipped(const Point* corners) {
    struct Edge {
        long long x0;
        long long step;
        int firstRow;
        int lastRow;
    };
    constexpr long long kOne = 1 << 16;
    std::array<Edge, 4> edges{};
    int count = 0;
    int top = corners[0].y, bottom = top;
    for (int k = 0; k < 4; ++k) {
        Point a = corners[k];
        Point b = corners[(k + 1) % 4];
        top = std::min(top, a.y);
        bottom = std::max(bottom, a.y);
        if (a.y == b.y) continue;
        // Walking each edge downwards gives both cells that share it the same rounding, so no gap
        // or overlap appears between them.
        if (a.y > b.y) std::swap(a, b);
        // The 32-bit slope and half step of the fill's edge walk.
        const int step = static_cast<int>(static_cast<double>(b.x - a.x) / (b.y - a.y) * kOne);
        const int halfStep = static_cast<int>((static_cast<long long>(step) * (kOne / 2)) >> 16);
        // For an edge from (0,0) to (4,2) the step is 131072 and the half step 65536, so x0 is
        // 98304: row 0 crosses at pixel 1, row 1 at 3. Ending at b.y - 1 counts a corner between
        // two edges once.
        edges[static_cast<std::size_t>(count++)] = {a.x * kOne + kOne / 2 + halfStep, step, a.y, b.y - 1};
    }
    const int w = picture_.size.width;
    const int from = std::max(top, 0), to = std::min(bottom, picture_.size.height);
    for (int y = from; y < to; ++y) {
        std::array<long long, 4> xs{};
        int crossings = 0;
        for (int k = 0; k < count; ++k) {
            const Edge& e = edges[static_cast<std::size_t>(k)];
            if (y < e.firstRow || y > e.lastRow) continue;
            // Multiplying in 64 bits reaches the first visible row directly, however far above the
            // picture the edge starts.
            xs[static_cast<std::size_t>(crossings++)] = e.x0 + (y - e.firstRow) * e.step;
        }
        for (int k = 1; k < crossings; ++k)
            for (int m = k; m > 0 && xs[m - 1] > xs[m]; --m) std::swap(xs[m - 1], xs[m]);
        std::uint32_t* row = picture_.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        for (int k = 0; k + 1 < crossings; k += 2) {
            const long long left = std::clamp<long long>(xs[static_cast<std::size_t>(k)] >> 16, 0, w);
            const long long right = std::clamp<long long>(xs[static_cast<std::size_t>(k) + 1] >> 16, 0, w);
            if (right > left) std::fill(row + left, row + right, brush_);
        }
    }
}

void TPixelSink::Line(Point from, Point to) {
    // Bresenham's walk; the end pixel is the next line's start and is left out.
    int x = from.x, y = from.y;
    const int dx = std::abs(to.x - x), dy = -std::abs(to.y - y);
    const int sx = x < to.x ? 1 : -1, sy = y < to.y ? 1 : -1;
    int err = dx + dy;
    // From (0,0) to (3,1) this plots (0,0), (1,0) and (2,1). A line of no length plots nothing.
    while (x != to.x || y != to.y) {
        Plot(x, y);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

}  // namespace chart
