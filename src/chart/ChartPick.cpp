// SPDX-License-Identifier: GPL-3.0-or-later
// The order in which the drawing pass paints the cells, and which cell it
// painted last under a pixel, from the same projection and the same order.
#include "ChartModel.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace chart {

namespace {

// Odd-even rule, as the cells are filled: a ray to the right crosses the
// outline an odd number of times.
bool Inside(const Point (&quad)[4], Point p) {
    bool inside = false;
    for (int a = 0, b = 3; a < 4; b = a++) {
        const Point& u = quad[a];
        const Point& v = quad[b];
        if ((u.y > p.y) == (v.y > p.y)) continue;
        const double x = u.x + static_cast<double>(p.y - u.y) * (v.x - u.x) / (v.y - u.y);
        if (p.x < x) inside = !inside;
    }
    return inside;
}

}  // namespace

TCellOrder TChartModel::CellOrder() const {
    const int nc = grid_.NrOfColumns();
    const int nr = grid_.NrOfRows();
    // Painter's order: depth grows along both loops, so every cell is painted
    // after the cells behind it. Rows count towards y = -150 (see GridModelY),
    // so they run upwards when model y runs downwards.
    const double ax = viewAngleX_;
    const double az = viewAngleZ_;
    const bool rowsUp = (ax > 180) == (az < 90 || az > 270);
    const bool columnsUp = (ax > 180) == (az > 180);
    return {.rowFirst = rowsUp ? 1 : nr - 1,
            .rowStep = rowsUp ? 1 : -1,
            .columnFirst = columnsUp ? 1 : nc - 1,
            .columnStep = columnsUp ? 1 : -1};
}

std::optional<TPick> TChartModel::PickCell(Point p) const {
    const int nc = grid_.NrOfColumns();
    const int nr = grid_.NrOfRows();
    if (nc < 2 || nr < 2) return std::nullopt;
    const auto index = [nr](int i, int j) {
        return static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(nr) + static_cast<std::size_t>(j - 1);
    };
    std::vector<Point> points(static_cast<std::size_t>(nc) * static_cast<std::size_t>(nr));
    Point low = Project(GridModelX(1), GridModelY(1), ModelZ(grid_.Cell(1, 1))), high = low;
    for (int i = 1; i <= nc; ++i) {
        const double x = GridModelX(i);
        for (int j = 1; j <= nr; ++j) {
            const Point q = Project(x, GridModelY(j), ModelZ(grid_.Cell(i, j)));
            points[index(i, j)] = q;
            low = {std::min(low.x, q.x), std::min(low.y, q.y)};
            high = {std::max(high.x, q.x), std::max(high.y, q.y)};
        }
    }
    // Beside the whole surface no cell holds p: the walk over every cell
    // (40,000 on the finest grid) is saved where the pointer is on the background.
    if (p.x < low.x || p.x > high.x || p.y < low.y || p.y > high.y) return std::nullopt;
    const auto point = [&points, &index](int i, int j) { return points[index(i, j)]; };

    // Walk the cells front to back: the first that holds p was painted last.
    const TCellOrder order = CellOrder();
    const int lastRow = order.rowFirst + (nr - 2) * order.rowStep;
    const int lastColumn = order.columnFirst + (nc - 2) * order.columnStep;
    for (int r = 0, j = lastRow; r < nr - 1; ++r, j -= order.rowStep) {
        for (int c = 0, i = lastColumn; c < nc - 1; ++c, i -= order.columnStep) {
            if (!CellShown(i, j)) continue;  // a gap: the pointer reaches what lies behind
            const Point quad[4] = {point(i, j), point(i + 1, j), point(i + 1, j + 1), point(i, j + 1)};
            if (!Inside(quad, p)) continue;
            TPick pick{.column = i, .row = j};
            long long best = -1;
            for (const auto& [ci, cj] :
                 {std::pair{i, j}, std::pair{i + 1, j}, std::pair{i + 1, j + 1}, std::pair{i, j + 1}}) {
                const Point q = point(ci, cj);
                const long long dx = q.x - p.x, dy = q.y - p.y;
                const long long dist = dx * dx + dy * dy;
                if (best < 0 || dist < best) {
                    best = dist;
                    pick.pointColumn = ci;
                    pick.pointRow = cj;
                }
            }
            return pick;
        }
    }
    return std::nullopt;
}

}  // namespace chart
