// SPDX-License-Identifier: GPL-3.0-or-later
// The road of a paint straight into the window's buffer, saving the copy of
// a picture composed beside it.
//
// It relies on Qt's raster backing store, checked with Qt 6.4 (xcb and
// offscreen platforms): while Qt delivers a paint event to a widget of the
// window (between QBackingStore::beginPaint and endPaint, which
// QWidget::repaint runs at once), QBackingStore::paintDevice() is a QImage of
// the window's size and the widget's painter is redirected to it. Outside a
// paint Qt does not promise that device is valid, so nothing here touches it
// then: every call below is for use inside paintEvent only. Where the buffer
// is not a plain 32-bit image, or the paint does not cover the whole widget,
// the caller paints through a QPainter on the widget instead, and where a
// picture is wanted outside a paint it composes one.
#pragma once

#include <QImage>
#include <QRect>

#include <optional>

class QPaintEvent;
class QWidget;

class QPaintDevice;

class TScreenRoad {
public:
    // For one paint event of the widget; paintTarget is where the widget's
    // painting is redirected to (QWidget::redirected), nullptr for nowhere.
    TScreenRoad(const QWidget& widget, const QPaintDevice* paintTarget) : widget_(widget), target_(paintTarget) {}

    // Whether this paint goes to the window's buffer, not to a grab or a
    // render into another device.
    bool PaintingIntoBuffer() const;
    // The widget's part of the window's buffer as an image over the
    // buffer's own pixels, for a pass that covers it whole; nothing where
    // Usable says no.
    std::optional<QImage> WholeArea(const QPaintEvent& event) const;

    // The rule: plain 32-bit pixels, the whole widget to be painted, and the
    // widget's area inside the buffer.
    static bool Usable(QImage::Format format, QRect buffer, QRect area, bool wholeWidgetPainted);

private:
    QImage* Buffer() const;

    const QWidget& widget_;
    const QPaintDevice* target_;
};
