// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuadFill.h"

#include <algorithm>
#include <array>
#include <utility>

namespace chart {

namespace {

// An edge as the raster painter walks it: where it crosses the first
// scanline it meets, plus half a pixel, and the step per scanline, both in
// 16.16 fixed point. The painter samples each scanline at the pixel centres'
// height, truncates the slope and floors the half step, and so does this.
struct Edge {
    int x;
    int step;
    int firstRow;
    int lastRow;
};

constexpr int kOne = 1 << 16;

Edge EdgeFrom(Point a, Point b) {
    if (a.y > b.y) std::swap(a, b);
    const int step = static_cast<int>(static_cast<double>(b.x - a.x) / (b.y - a.y) * kOne);
    const int halfStep = static_cast<int>((static_cast<long long>(step) * (kOne / 2)) >> 16);
    return {a.x * kOne + kOne / 2 + halfStep, step, a.y, b.y - 1};
}

}  // namespace

void FillQuad(std::uint8_t* bits, std::ptrdiff_t bytesPerLine, const Point* corners, std::uint32_t pixel) {
    std::array<Edge, 4> edges{};
    int count = 0;
    int top = corners[0].y;
    int bottom = top;
    for (int k = 0; k < 4; ++k) {
        const Point a = corners[k];
        const Point b = corners[(k + 1) % 4];
        top = std::min(top, a.y);
        bottom = std::max(bottom, a.y);
        // A level edge crosses no scanline's centre.
        if (a.y != b.y) edges[static_cast<std::size_t>(count++)] = EdgeFrom(a, b);
    }
    for (int y = top; y < bottom; ++y) {
        std::array<int, 4> xs{};
        int crossings = 0;
        for (int k = 0; k < count; ++k) {
            Edge& e = edges[static_cast<std::size_t>(k)];
            if (y < e.firstRow || y > e.lastRow) continue;
            xs[static_cast<std::size_t>(crossings++)] = e.x;
            e.x += e.step;
        }
        // At most four: an insertion sort.
        for (int k = 1; k < crossings; ++k)
            for (int m = k; m > 0 && xs[m - 1] > xs[m]; --m) std::swap(xs[m - 1], xs[m]);
        auto* row = reinterpret_cast<std::uint32_t*>(bits + y * bytesPerLine);
        // A pixel is inside from the first centre right of one crossing up
        // to the last centre not right of the next.
        for (int k = 0; k + 1 < crossings; k += 2) {
            const int from = xs[static_cast<std::size_t>(k)] >> 16;
            const int to = xs[static_cast<std::size_t>(k) + 1] >> 16;
            if (to > from) std::fill(row + from, row + to, pixel);
        }
    }
}

}  // namespace chart
