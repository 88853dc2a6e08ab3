// SPDX-License-Identifier: GPL-3.0-or-later
// TPlot3D mouse rotation: dragging with the left button turns the view by
// 360 degrees per chart width (about z) and per chart height (tilt).
#include "TPlot3D.h"

#include <QMouseEvent>

#include <algorithm>

namespace {

double Wrapped(double angle) {
    if (angle > 360) angle -= 360;
    if (angle < 0) angle += 360;
    return std::clamp(angle, 0.0, 360.0);
}

}  // namespace

void TPlot3D::MouseMove(TShiftState shift, int x, int y) {
    // Every move without a button down marks where the next drag starts from.
    if (!(shift.buttons & (Qt::LeftButton | Qt::RightButton))) {
        dragOrigin_ = {x, y, centX_, centY_, magnification_, viewAngleX_, viewAngleZ_};
    }
    const int w = width();
    const int h = height();
    if (mouseAction_ != maRotate || !(shift.buttons & Qt::LeftButton)) return;
    if (x < 0 || x > w || y < 0 || y > h || w < 1 || h < 1) return;

    // Stored directly, without the setters' equality test: every move paints.
    viewAngleZ_ = Wrapped((dragOrigin_.x - x) * 360 / static_cast<double>(w) + dragOrigin_.viewAngleZ);
    viewAngleX_ = Wrapped((dragOrigin_.y - y) * 360 / static_cast<double>(h) + dragOrigin_.viewAngleX);
    viewAngleY_ = 0;
    if (OnMouseAction) {
        // The handler's writes through the properties are a batch: each would
        // paint a picture that the paint below replaces before it is shown.
        const bool suppressed = suppressPaint_;
        suppressPaint_ = true;
        OnMouseAction(*this, centX_, centY_, viewAngleX_, viewAngleZ_, magnification_, shift);
        suppressPaint_ = suppressed;
    }
    // The handler may have changed the angles; build from what is stored now.
    RebuildRotationMatrix();
    Paint();
}

void TPlot3D::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    const QPoint p = event->position().toPoint();
    MouseMove({event->modifiers(), event->buttons()}, p.x(), p.y());
}
