// SPDX-License-Identifier: GPL-3.0-or-later
// TPlot3D: construction, and where a paint goes: the window's buffer or a
// picture of the chart's own.
#include "TPlot3D.h"

#include "NewPicture.h"
#include "Plot3DCanvas.h"

#include <QBackingStore>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

TPlot3D::TPlot3D(QWidget* parent) : QWidget(parent), canvasCache_(std::make_unique<TPlot3DCanvasCache>()) {
    // Defaults go in without painting.
    suppressPaint_ = true;
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    resize(650, 500);
    model_.PlaceCentre(width() / 2, height() / 2);
    canvas_.pen = QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    canvas_.pen.setCosmetic(true);
    canvas_.brush = QBrush(Qt::white);
    canvas_.font = QFont(QStringLiteral("Verdana"));
    canvas_.font.setStyleHint(QFont::SansSerif);
    canvas_.font.setPixelSize(11);
    blankSize_ = QSize(std::max(width() - 2, 1), std::max(height() - 2, 1));
    suppressPaint_ = false;
}

TPlot3D::~TPlot3D() = default;

// --- Painting ----------------------------------------------------------------

void TPlot3D::SetSuppressPaint(bool b) {
    if (b == suppressPaint_) return;
    suppressPaint_ = b;
    if (!b) Paint();
}

void TPlot3D::Paint() {
    if (suppressPaint_ || !isVisible()) return;
    ++paintCount_;
    // Straight into the window's buffer saves composing the picture beside
    // it and copying it over. On a scaled screen that would draw finer than
    // the picture composed at the chart's own scale, so those keep the copy.
    if (devicePixelRatioF() == 1.0) {
        screenPassDue_ = true;
        repaint();
        if (!screenPassDue_) return;
        // Not on the screen yet (or Qt is busy resizing it): compose now,
        // show when Qt next paints.
        screenPassDue_ = false;
    }
    Compose();
    update();
}

QImage TPlot3D::Render() {
    Compose();
    return offscreen_;
}

const QImage& TPlot3D::OffscreenImage() {
    if (pictureAt_ == TPictureAt::Screen) {
        offscreen_ = ShownPicture();
        pictureAt_ = TPictureAt::Image;
    }
    if (offscreen_.isNull()) MakeBlankPicture();
    return offscreen_;
}

QImage* TPlot3D::WindowBuffer() const {
    QBackingStore* store = window()->backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    return device && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
}

bool TPlot3D::PaintingIntoWindowBuffer() const {
    const QImage* buffer = WindowBuffer();
    return buffer && redirected(nullptr) == buffer;
}

QRect TPlot3D::AreaInWindow() const { return {mapTo(window(), QPoint(0, 0)), shownSize_}; }

QImage TPlot3D::ShownPicture() {
    // What the window's buffer holds where the chart is; where Qt does not
    // keep it as an image, the same picture drawn again.
    const QRect area = AreaInWindow();
    if (const QImage* buffer = WindowBuffer(); buffer && buffer->rect().contains(area))
        return buffer->copy(area).convertToFormat(QImage::Format_RGB32);
    QImage picture = NewPicture(shownSize_, QImage::Format_RGB32);
    QPainter painter(&picture);
    RedrawShownPicture(painter);
    return picture;
}

void TPlot3D::MakeBlankPicture() {
    offscreen_ = QImage(blankSize_, QImage::Format_RGB32);
    offscreen_.fill(Qt::white);
}

void TPlot3D::paintEvent(QPaintEvent* event) {
    if (screenPassDue_) {
        screenPassDue_ = false;
        PaintOnScreen(*event);
        return;
    }
    QPainter painter(this);
    // A picture of another size is stale (the widget was resized while
    // painting was off or before it was shown): compose it afresh.
    const QSize pictureSize = pictureAt_ == TPictureAt::Screen ? shownSize_ : offscreen_.size();
    if (pictureSize != size() && !suppressPaint_) Compose();
    if (pictureAt_ == TPictureAt::Screen) {
        // A grab copies what the window shows; a buffer that Qt lost is drawn
        // again.
        if (!PaintingIntoWindowBuffer()) {
            painter.drawImage(QPoint(0, 0), OffscreenImage());
            return;
        }
        RedrawShownPicture(painter);
        return;
    }
    if (offscreen_.isNull()) MakeBlankPicture();
    painter.drawImage(QPoint(0, 0), offscreen_);
}

void TPlot3D::PaintOnScreen(const QPaintEvent& event) {
    shownSize_ = QSize(std::max(width(), 1), std::max(height(), 1));
    pictureAt_ = TPictureAt::Screen;
    // Where all of the chart is to be painted and the buffer holds plain
    // 32-bit pixels, the pass draws on the chart's part of the buffer as on a
    // picture of its own: nothing to clip, no offset to add to every point.
    QImage* buffer = PaintingIntoWindowBuffer() ? WindowBuffer() : nullptr;
    const QRect area = AreaInWindow();
    const bool whole = QRegion(rect()).subtracted(event.region()).isEmpty();
    if (buffer && IsPlain32Bit(buffer->format()) && whole && buffer->rect().contains(area)) {
        QImage part(buffer->bits() + area.y() * buffer->bytesPerLine() + area.x() * 4, area.width(), area.height(),
                    buffer->bytesPerLine(), buffer->format());
        QPainter painter(&part);
        PaintPass(painter, shownSize_, &part);
        return;
    }
    QPainter painter(this);
    PaintPass(painter, shownSize_, nullptr);
}

void TPlot3D::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isVisible()) Paint();
}
