// SPDX-License-Identifier: GPL-3.0-or-later
// TPlot3D: construction, and where a paint goes: the window's buffer or a
// picture of the chart's own.
#include "TPlot3D.h"

#include "NewPicture.h"
#include "Plot3DCanvas.h"
#include "ScreenRoad.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <optional>

TPlot3D::TPlot3D(QWidget* parent) : QWidget(parent), canvasCache_(std::make_unique<TPlot3DCanvasCache>()) {
    // Defaults go in without painting.
    suppressPaint_ = true;
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    resize(chart::ChartDefaults.width, chart::ChartDefaults.height);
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
    repaint();
}

QImage TPlot3D::Render() {
    Compose();
    return offscreen_;
}

const QImage& TPlot3D::OffscreenImage() {
    // The window's buffer is Qt's to read only inside a paint: the picture
    // that lives only there is drawn again.
    if (shown_.onScreen) {
        const QSize size = shown_.size;
        if (offscreen_.size() != size) offscreen_ = NewPicture(size, QImage::Format_RGB32);
        QPainter painter(&offscreen_);
        RedrawShown(painter, &offscreen_);
        shown_.onScreen = false;
    }
    if (offscreen_.isNull()) MakeBlankPicture();
    return offscreen_;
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
    // A picture of another size is stale (the widget was resized while
    // painting was off or before it was shown): compose it afresh.
    const QSize pictureSize = shown_.onScreen ? shown_.size : offscreen_.deviceIndependentSize().toSize();
    if (pictureSize != size() && !suppressPaint_) Compose();
    QPainter painter(this);
    if (shown_.onScreen && TScreenRoad(*this, redirected(nullptr)).PaintingIntoBuffer()) {
        // Qt lost what the buffer held: the same picture again.
        RedrawShown(painter, nullptr);
        DrawFocusFrame(painter);
        return;
    }
    // A grab copies what the window shows.
    painter.drawImage(QPoint(0, 0), OffscreenImage());
    DrawFocusFrame(painter);
}

void TPlot3D::PaintOnScreen(const QPaintEvent& event) {
    shown_.onScreen = true;
    shown_.size = QSize(std::max(width(), 1), std::max(height(), 1));
    shown_.start = canvas_;
    shown_.model = model_;
    // Where the window's buffer allows, the pass draws on the chart's part
    // of it as on a picture of its own: nothing to clip, no offset to add to
    // every point.
    if (std::optional<QImage> part = TScreenRoad(*this, redirected(nullptr)).WholeArea(event)) {
        QPainter painter(&*part);
        PaintPass(painter, shown_.size, &*part);
        DrawFocusFrame(painter);
        return;
    }
    QPainter painter(this);
    PaintPass(painter, shown_.size, nullptr);
    DrawFocusFrame(painter);
}

void TPlot3D::DrawFocusFrame(QPainter& painter) {
    // On the screen only: the picture that is copied or saved has none. Not
    // the style's focus rectangle, which some styles draw only after Tab.
    if (!hasFocus()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    painter.restore();
}

void TPlot3D::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void TPlot3D::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void TPlot3D::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isVisible()) Paint();
}
