// SPDX-License-Identifier: GPL-3.0-or-later
// The chart model's property rules and the rotation by a drag.
#include "ChartModel.h"

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

// Brings an angle into 0 ... 360: values above 360 keep their remainder,
// negative ones come up from below, 360 itself stays. fmod is the exact form
// of 360 x frac(v / 360), so 400 gives 40, not 40.000000000000006.
double NormalisedAngle(double v) {
    if (v > 360) v = std::fmod(v, 360.0);
    if (v < 0) v = std::fmod(v, 360.0) + 360;
    return v;
}

// One wrap of a dragged angle, then the chart's fixed angle limits.
double Wrapped(double angle) {
    if (angle > 360) angle -= 360;
    if (angle < 0) angle += 360;
    return std::clamp(angle, 0.0, 360.0);
}

}  // namespace

TChartModel::TChartModel() {
    RebuildRotationMatrix();
    RebuildZScale();
}

// --- View ------------------------------------------------------------------

bool TChartModel::SetAngle(double& stored, double v) {
    if (!std::isfinite(v) || v == stored) return false;
    stored = NormalisedAngle(v);
    RebuildRotationMatrix();
    return true;
}

bool TChartModel::SetViewAngleX(double v) { return SetAngle(viewAngleX_, v); }
bool TChartModel::SetViewAngleZ(double v) { return SetAngle(viewAngleZ_, v); }

bool TChartModel::SetMagnification(double v) {
    if (std::isnan(v)) return false;
    magnification_ = std::clamp(v, 0.001, 3.0);
    return true;
}

bool TChartModel::SetCentX(int v, int width) {
    if (v == centX_) return false;
    centX_ = std::clamp(v, -width, 2 * width);
    return true;
}

bool TChartModel::SetCentY(int v, int height) {
    if (v == centY_) return false;
    centY_ = std::clamp(v, -height, 2 * height);
    return true;
}

void TChartModel::PlaceCentre(int x, int y) {
    centX_ = x;
    centY_ = y;
}

bool TChartModel::SetScaleFact(AxisId a, double v) {
    if (!std::isfinite(v)) return false;
    scaleFact_[Index(a)] = v;
    return true;
}

// --- Ranges ------------------------------------------------------------------

bool TChartModel::SetRange(double& stored, double partner, double v, bool isLow) {
    if (!std::isfinite(v)) return false;
    // Ends so close that 300 / (high - low) overflows count as equal.
    if (v == partner || !std::isfinite(BoxExtent / (v - partner))) {
        // Keep the pair apart; far out, where one unit is lost in rounding,
        // step to the next representable value instead.
        const double moved = isLow ? v - 1 : v + 1;
        v = moved != v ? moved : std::nextafter(v, isLow ? -HUGE_VAL : HUGE_VAL);
    }
    stored = v;
    RebuildZScale();
    return true;
}

// --- Colours -------------------------------------------------------------------

bool TChartModel::SetColorScaleLow(double v) {
    if (!(v < colorScaleHigh_) || !std::isfinite(v)) return false;
    colorScaleLow_ = v;
    return true;
}

bool TChartModel::SetColorScaleHigh(double v) {
    if (!(v > colorScaleLow_) || !std::isfinite(v)) return false;
    colorScaleHigh_ = v;
    return true;
}

bool TChartModel::SetColor(TColor& stored, TColor c) {
    stored = c & 0xFFFFFF;
    return true;
}

// --- Scales ------------------------------------------------------------------

bool TChartModel::SetVisible(AxisId a, bool b) {
    axis_[Index(a)].visible = b;
    return true;
}

bool TChartModel::SetDecPlace(AxisId a, int n) {
    axis_[Index(a)].decPlace = std::clamp(n, -2, 12);
    return true;
}

bool TChartModel::SetMinTick(AxisId a, int n) {
    TAxis& axis = axis_[Index(a)];
    if (n == axis.minTick) return false;
    axis.minTick = std::clamp(n, 2, 20);
    return true;
}

// --- Drag ----------------------------------------------------------------------

bool TChartModel::DragTo(bool leftButton, bool rightButton, int x, int y, int width, int height) {
    // Every move without a button down marks where the next drag starts from.
    if (!leftButton && !rightButton)
        dragOrigin_ = {x, y, centX_, centY_, magnification_, viewAngleX_, viewAngleZ_};
    if (mouseAction_ != maRotate || !leftButton) return false;
    if (x < 0 || x > width || y < 0 || y > height || width < 1 || height < 1) return false;

    // Stored directly, without the setters' equality test: every move paints.
    viewAngleZ_ = Wrapped((dragOrigin_.x - x) * 360 / static_cast<double>(width) + dragOrigin_.viewAngleZ);
    viewAngleX_ = Wrapped((dragOrigin_.y - y) * 360 / static_cast<double>(height) + dragOrigin_.viewAngleX);
    viewAngleY_ = 0;
    return true;
}

}  // namespace chart
