// SPDX-License-Identifier: GPL-3.0-or-later
// The axes cube: which faces and edges a corner has, the shading of a face
// by how squarely it is seen, and the edges the scales are written along.
#include "ChartPass.h"

#include <cmath>

namespace chart {

namespace {

// Corners of each face in drawing order.
constexpr int kFaceCorners[6][4] = {
    {1, 5, 7, 3},  // z = +150 (top)
    {2, 3, 7, 6},  // y = +150
    {2, 6, 4, 0},  // z = -150 (bottom)
    {0, 4, 5, 1},  // y = -150
    {4, 5, 7, 6},  // x = +150
    {0, 1, 3, 2},  // x = -150
};
constexpr std::array<std::array<int, 3>, 8> kCornerFaces{
    {{5, 3, 2}, {0, 3, 5}, {1, 2, 5}, {0, 1, 5}, {3, 4, 2}, {0, 3, 4}, {1, 2, 4}, {0, 4, 1}}};
constexpr std::array<std::array<int, 3>, 8> kCornerNeighbours{
    {{1, 2, 4}, {0, 3, 5}, {0, 3, 6}, {1, 2, 7}, {0, 5, 6}, {1, 4, 7}, {2, 4, 7}, {3, 5, 6}}};

int Sign(int corner, int bit) { return (corner & bit) ? 1 : -1; }

// Depth of a corner from its signs alone.
double CornerDepth(const TRotationMatrix& m, int c) {
    return Sign(c, 4) * m[2][0] + Sign(c, 2) * m[2][1] + Sign(c, 1) * m[2][2];
}

int FaceChannel(int low, int high, int g) { return low + (high - low) * g / 200; }

}  // namespace

const std::array<int, 3>& FacesAt(int corner) { return kCornerFaces[static_cast<std::size_t>(corner & 7)]; }
const std::array<int, 3>& NeighboursOf(int corner) { return kCornerNeighbours[static_cast<std::size_t>(corner & 7)]; }

TCubeFace CubeFace(const TChartModel& model, int face) {
    TCubeFace out;
    double s = 0;
    for (int k = 0; k < 4; ++k) {
        const int c = kFaceCorners[face][k];
        out.corners[static_cast<std::size_t>(k)] = model.ProjectCorner(c);
        s += CornerDepth(model.RotationMatrix(), c);
    }
    // 0 for a face seen edge-on, 200 head-on.
    const int g = static_cast<int>(std::nearbyint(50 * s));
    const TColor lo = model.ColorCubeFaceLow(), hi = model.ColorCubeFaceHigh();
    out.brush = RgbToColor(FaceChannel(ColorRed(lo), ColorRed(hi), g), FaceChannel(ColorGreen(lo), ColorGreen(hi), g),
                           FaceChannel(ColorBlue(lo), ColorBlue(hi), g));
    return out;
}

namespace {

// The x or y scale: the edge along the axis (its corner bit: 4 for x, 2 for
// y) through the corner beside the nearest one, from its end at -150.
TScaleEdge FlatScaleEdge(int nearest, int axisBit, double low, double high) {
    const int a = nearest ^ 1;
    const int lowCorner = (a & axisBit) ? a ^ axisBit : a;
    return {.lowCorner = lowCorner, .highCorner = lowCorner ^ axisBit, .low = low, .high = high};
}

}  // namespace

TScaleEdge ScaleEdge(const TChartModel& model, AxisId id, int nearest) {
    TScaleEdge edge;
    switch (id) {
        case AxisId::X: return FlatScaleEdge(nearest, 4, model.RangeXLow(), model.RangeXHigh());
        case AxisId::Y: return FlatScaleEdge(nearest, 2, model.RangeYLow(), model.RangeYHigh());
        case AxisId::Z: {
            // The vertical edge furthest to the right on the screen; the
            // lowest number wins a tie, the bottom corner of its pair.
            const TRotationMatrix& r = model.RotationMatrix();
            double best = 0;
            for (int c = 0; c < 8; ++c) {
                const double x = Sign(c, 4) * r[0][0] + Sign(c, 2) * r[0][1] + Sign(c, 1) * r[0][2];
                if (c == 0 || x > best) {
                    best = x;
                    edge.lowCorner = c;
                }
            }
            edge.highCorner = edge.lowCorner ^ 1;
            edge.low = model.RangeZLow();
            edge.high = model.RangeZHigh();
            break;
        }
    }
    return edge;
}

void ProjectGrid(const TChartModel& m, std::vector<Point>& points) {
    const TMatrix& grid = m.Grid();
    const int nc = grid.NrOfColumns();
    const int nr = grid.NrOfRows();
    points.resize(static_cast<std::size_t>(nc) * static_cast<std::size_t>(nr));
    Point* out = points.data();
    for (int i = 1; i <= nc; ++i) {
        const double x = m.GridModelX(i);
        for (int j = 1; j <= nr; ++j) *out++ = m.Project(x, m.GridModelY(j), m.ModelZ(grid.Cell(i, j)));
    }
}

}  // namespace chart
