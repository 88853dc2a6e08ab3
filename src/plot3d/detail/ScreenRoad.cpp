// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenRoad.h"

#include "Plot3DCanvas.h"

#include <QBackingStore>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

// Follows the chain from the widget's window to its backing store and paint device, giving nullptr
// where a link is missing. The devType test must come before the static_cast, which checks nothing
// itself.
QImage* TScreenRoad::Buffer() const {
    const QWidget* top = widget_.window();
    QBackingStore* store = top ? top->backingStore() : nullptr;
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    return device && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
}

bool TScreenRoad::PaintingIntoBuffer() const {
    const QImage* buffer = Buffer();
    // Without the null test, a missing target would equal a missing buffer and count as a match.
    return buffer && target_ == buffer;
}

bool TScreenRoad::Usable(QImage::Format format, QRect buffer, QRect area, bool wholeWidgetPainted) {
    return IsPlain32Bit(format) && wholeWidgetPainted && !area.isEmpty() && buffer.contains(area);
}

std::optional<QImage> TScreenRoad::WholeArea(const QPaintEvent& event) const {
    if (!PaintingIntoBuffer()) return std::nullopt;
    QImage* buffer = Buffer();
    const QRect area(widget_.mapTo(widget_.window(), QPoint(0, 0)), widget_.size());
    const bool whole = QRegion(widget_.rect()).subtracted(event.region()).isEmpty();
    if (!Usable(buffer->format(), buffer->rect(), area, whole)) return std::nullopt;
    // Usable admitted only 32-bit formats, hence four bytes per pixel: with 4000 bytes per line,
    // an area at (10, 5) starts at byte 20040. The buffer's own stride makes each row skip the
    // neighbouring widgets.
    return QImage(buffer->bits() + area.y() * buffer->bytesPerLine() + area.x() * 4, area.width(), area.height(),
                  buffer->bytesPerLine(), buffer->format());
}
