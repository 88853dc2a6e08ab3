// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's view geometry: the rotation matrix, model coordinates of grid
// points and values, the projection to pixels and the choice of the cube's
// corners; and the two-colour coding of values.
#include "ChartModel.h"

#include <algorithm>
#include <cstddef>
#include <cmath>
#include <numbers>
#include <utility>

namespace chart {

namespace {

// Far outside any picture, yet safe to convert and to hand to a painter.
constexpr double kPixelLimit = 1.0e6;

// One byte of a colour, interpolated and rounded halves to even.
int Channel(int low, int high, double t) { return static_cast<int>(std::nearbyint(low + t * (high - low))); }

}  // namespace

int RoundPixel(double v) {
    // nearbyint in the default rounding mode rounds halves to the even neighbour.
    if (std::isnan(v)) return 0;
    if (v > kPixelLimit) return static_cast<int>(kPixelLimit);
    if (v < -kPixelLimit) return -static_cast<int>(kPixelLimit);
    return static_cast<int>(std::nearbyint(v));
}

void TChartModel::RebuildRotationMatrix() {
    constexpr double toRad = std::numbers::pi / 180;
    const double x = viewAngleX_ * toRad;
    const double z = viewAngleZ_ * toRad;
    const double sx = std::sin(x), cx = std::cos(x);
    const double sz = std::sin(z), cz = std::cos(z);
    rotation_ = {{{cz, -sz, 0.0}, {cx * sz, cx * cz, -sx}, {sx * sz, sx * cz, cx}}};
    // Snap rounding noise so that e.g. 90 degrees gives exact zeros.
    for (auto& row : rotation_)
        for (double& m : row)
            if (std::fabs(m) < 1e-6) m = 0.0;
}

void TChartModel::RebuildZScale() {
    zScale_ = BoxExtent / (rangeZHigh_ - rangeZLow_);
    zOffset_ = -BoxHalf - rangeZLow_ * zScale_;
}

double TChartModel::GridModelX(int column) const {
    const int nc = grid_.NrOfColumns();
    if (nc < 2) return 0.0;  // a single column has no extent
    return (static_cast<double>(BoxExtent) / (nc - 1)) * (column - nc / 2.0 - 0.5);
}

// Rows run from y = +150 (row 1) to y = -150 (the last row). The window keeps
// its y limits crossed (RangeYLow holds the upper y limit, RangeYHigh the lower
// one) and fills row 1 with the Y nearest its lower limit; the y scale writes
// RangeYLow at the y = -150 end. Placing row 1 at the other end makes the
// labels agree with the data, and turns the mirror image the straight order
// would show into the usual right-handed view (seen from above: x to the
// right, y upwards).
double TChartModel::GridModelY(int row) const {
    const int nr = grid_.NrOfRows();
    if (nr < 2) return 0.0;
    return (static_cast<double>(BoxExtent) / (nr - 1)) * (nr / 2.0 + 0.5 - row);
}

Point TChartModel::Project(double x, double y, double z) const {
    x *= scaleFact_[0];
    y *= scaleFact_[1];
    z *= scaleFact_[2];
    const auto& m = rotation_;
    return {RoundPixel((m[0][0] * x + m[0][1] * y + m[0][2] * z) * magnification_ + centX_),
            RoundPixel((m[1][0] * x + m[1][1] * y + m[1][2] * z) * magnification_ + centY_)};
}

double TChartModel::Depth(double x, double y, double z) const {
    const auto& m = rotation_;
    return m[2][0] * x + m[2][1] * y + m[2][2] * z;
}

std::array<double, 3> TChartModel::Corner(int c) {
    const auto coord = [c](int bit) { return (c & bit) ? double(BoxHalf) : -double(BoxHalf); };
    return {coord(4), coord(2), coord(1)};
}

Point TChartModel::ProjectCorner(int c) const {
    const auto p = Corner(c);
    return Project(p[0], p[1], p[2]);
}

int TChartModel::FarthestCorner() const {
    // Depth from the corner's signs alone; the lowest number wins a tie.
    int farthest = 0;
    double least = 0;
    for (int c = 0; c < 8; ++c) {
        const auto p = Corner(c);
        const double d = Depth(p[0] / BoxHalf, p[1] / BoxHalf, p[2] / BoxHalf);
        if (c == 0 || d < least) {
            least = d;
            farthest = c;
        }
    }
    return farthest;
}

TColor TChartModel::CodeColor(double value) const {
    // A value that is no number counts as the low end.
    double v = std::isnan(value) ? colorScaleLow_ : value;
    v = std::clamp(v, colorScaleLow_, colorScaleHigh_);
    const double t = (v - colorScaleLow_) / (colorScaleHigh_ - colorScaleLow_);
    return RgbToColor(Channel(ColorRed(colorLow_), ColorRed(colorHigh_), t),
                      Channel(ColorGreen(colorLow_), ColorGreen(colorHigh_), t),
                      Channel(ColorBlue(colorLow_), ColorBlue(colorHigh_), t));
}

double TChartModel::CellValue(int i, int j) const {
    const double v1 = grid_.Cell(i, j), v2 = grid_.Cell(i + 1, j);
    const double v3 = grid_.Cell(i + 1, j + 1), v4 = grid_.Cell(i, j + 1);
    return colorCodeAvg_ ? (v1 + v2 + v3 + v4) / 4 : std::max(std::max(v1, v2), std::max(v3, v4));
}

bool TChartModel::CellShown(int i, int j) const {
    if (!gaps_) return true;
    const int nr = grid_.NrOfRows();
    const bool masked = undefined_.size() == static_cast<std::size_t>(grid_.NrOfColumns()) * static_cast<std::size_t>(nr);
    for (const auto& [ci, cj] : {std::pair{i, j}, std::pair{i + 1, j}, std::pair{i + 1, j + 1}, std::pair{i, j + 1}}) {
        if (!std::isfinite(grid_.Cell(ci, cj))) return false;
        if (masked && undefined_[static_cast<std::size_t>(ci - 1) * static_cast<std::size_t>(nr) + static_cast<std::size_t>(cj - 1)])
            return false;
    }
    return true;
}

}  // namespace chart
