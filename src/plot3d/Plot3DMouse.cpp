// SPDX-License-Identifier: GPL-3.0-or-later
// TPlot3D mouse rotation: dragging with the left button turns the view by
// 360 degrees per chart width (about z) and per chart height (tilt); the
// model turns, the widget tells its owner and paints.
#include "TPlot3D.h"

#include <QMouseEvent>

void TPlot3D::MouseMove(TShiftState shift, int x, int y) {
    const bool left = shift.buttons & Qt::LeftButton;
    const bool right = shift.buttons & Qt::RightButton;
    if (!model_.DragTo(left, right, x, y, width(), height())) return;
    if (OnMouseAction) {
        // The handler's writes through the properties are a batch: each would
        // paint a picture that the paint below replaces before it is shown.
        const bool suppressed = suppressPaint_;
        suppressPaint_ = true;
        const chart::TViewRefs v = model_.ViewRefs();
        OnMouseAction(*this, {.centerX = v.centX,
                              .centerY = v.centY,
                              .rotXAngle = v.viewAngleX,
                              .rotZAngle = v.viewAngleZ,
                              .magnification = v.magnification,
                              .shift = shift});
        suppressPaint_ = suppressed;
    }
    // The handler may have changed the angles; build from what is stored now.
    model_.RebuildRotationMatrix();
    Paint();
}

void TPlot3D::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    const QPoint p = event->position().toPoint();
    MouseMove({event->modifiers(), event->buttons()}, p.x(), p.y());
}
