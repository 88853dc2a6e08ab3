// SPDX-License-Identifier: GPL-3.0-or-later
// TPlot3D: construction, the property setters and their rules, and where a
// paint goes: the window's buffer or a picture of the chart's own.
#include "TPlot3D.h"

#include "NewPicture.h"
#include "Plot3DCanvas.h"
#include "QuadFill.h"

#include <QBackingStore>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace {

// Brings an angle into 0 ... 360: values above 360 keep their remainder,
// negative ones come up from below, 360 itself stays. fmod is the exact form
// of 360 x frac(v / 360), so 400 gives 40, not 40.000000000000006.
double NormalisedAngle(double v) {
    if (v > 360) v = std::fmod(v, 360.0);
    if (v < 0) v = std::fmod(v, 360.0) + 360;
    return v;
}

}  // namespace

TPlot3D::TPlot3D(QWidget* parent) : QWidget(parent), canvasCache_(std::make_unique<TPlot3DCanvasCache>()) {
    // Defaults go in without painting.
    suppressPaint_ = true;
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    resize(650, 500);
    centX_ = width() / 2;
    centY_ = height() / 2;
    canvas_.pen = QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    canvas_.pen.setCosmetic(true);
    canvas_.brush = QBrush(Qt::white);
    canvas_.font = QFont(QStringLiteral("Verdana"));
    canvas_.font.setStyleHint(QFont::SansSerif);
    canvas_.font.setPixelSize(11);
    RebuildRotationMatrix();
    RebuildZScale();
    blankSize_ = QSize(std::max(width() - 2, 1), std::max(height() - 2, 1));
    suppressPaint_ = false;
}

TPlot3D::~TPlot3D() = default;

void TPlot3D::Changed() { Paint(); }

// --- View ------------------------------------------------------------------

void TPlot3D::SetAngle(double& stored, double v) {
    if (!std::isfinite(v) || v == stored) return;
    stored = NormalisedAngle(v);
    RebuildRotationMatrix();
    Changed();
}

void TPlot3D::SetViewAngleX(double v) { SetAngle(viewAngleX_, v); }
void TPlot3D::SetViewAngleZ(double v) { SetAngle(viewAngleZ_, v); }

void TPlot3D::SetMagnification(double v) {
    if (std::isnan(v)) return;
    magnification_ = std::clamp(v, 0.001, 3.0);
    Changed();
}

void TPlot3D::SetCentX(int v) {
    if (v == centX_) return;
    centX_ = std::clamp(v, -width(), 2 * width());
    Changed();
}

void TPlot3D::SetCentY(int v) {
    if (v == centY_) return;
    centY_ = std::clamp(v, -height(), 2 * height());
    Changed();
}

void TPlot3D::SetScaleFactX(double v) {
    if (!std::isfinite(v)) return;
    scaleFact_[0] = v;
    Changed();
}
void TPlot3D::SetScaleFactY(double v) {
    if (!std::isfinite(v)) return;
    scaleFact_[1] = v;
    Changed();
}
void TPlot3D::SetScaleFactZ(double v) {
    if (!std::isfinite(v)) return;
    scaleFact_[2] = v;
    Changed();
}

// --- Ranges ------------------------------------------------------------------

void TPlot3D::SetRange(double& stored, double partner, double v, bool isLow) {
    if (!std::isfinite(v)) return;
    // Ends so close that 300 / (high - low) overflows count as equal.
    if (v == partner || !std::isfinite(BoxExtent / (v - partner))) {
        // Keep the pair apart; far out, where one unit is lost in rounding,
        // step to the next representable value instead.
        const double moved = isLow ? v - 1 : v + 1;
        v = moved != v ? moved : std::nextafter(v, isLow ? -HUGE_VAL : HUGE_VAL);
    }
    stored = v;
    RebuildZScale();
    Changed();
}

void TPlot3D::SetRangeXLow(double v) { SetRange(rangeXLow_, rangeXHigh_, v, true); }
void TPlot3D::SetRangeXHigh(double v) { SetRange(rangeXHigh_, rangeXLow_, v, false); }
void TPlot3D::SetRangeYLow(double v) { SetRange(rangeYLow_, rangeYHigh_, v, true); }
void TPlot3D::SetRangeYHigh(double v) { SetRange(rangeYHigh_, rangeYLow_, v, false); }
void TPlot3D::SetRangeZLow(double v) { SetRange(rangeZLow_, rangeZHigh_, v, true); }
void TPlot3D::SetRangeZHigh(double v) { SetRange(rangeZHigh_, rangeZLow_, v, false); }

// --- Colour coding -----------------------------------------------------------

void TPlot3D::SetColorScaleLow(double v) {
    if (!(v < colorScaleHigh_) || !std::isfinite(v)) return;
    colorScaleLow_ = v;
    Changed();
}

void TPlot3D::SetColorScaleHigh(double v) {
    if (!(v > colorScaleLow_) || !std::isfinite(v)) return;
    colorScaleHigh_ = v;
    Changed();
}

void TPlot3D::SetColor(TColor& stored, TColor c) {
    stored = c & 0xFFFFFF;
    Changed();
}

void TPlot3D::SetColorLow(TColor c) { SetColor(colorLow_, c); }
void TPlot3D::SetColorHigh(TColor c) { SetColor(colorHigh_, c); }
void TPlot3D::SetColorMid(TColor c) { SetColor(colorMid_, c); }
void TPlot3D::SetColorMesh(TColor c) { SetColor(colorMesh_, c); }
void TPlot3D::SetColorBakGnd(TColor c) { SetColor(colorBakGnd_, c); }
void TPlot3D::SetColorCubeFrame(TColor c) { SetColor(colorCubeFrame_, c); }
void TPlot3D::SetColorCubeHidLin(TColor c) { SetColor(colorCubeHidLin_, c); }
void TPlot3D::SetColorCubeFaceLow(TColor c) { SetColor(colorCubeFaceLow_, c); }
void TPlot3D::SetColorCubeFaceHigh(TColor c) { SetColor(colorCubeFaceHigh_, c); }
void TPlot3D::SetColorXCoords(TColor c) { SetColor(axis_[0].color, c); }
void TPlot3D::SetColorYCoords(TColor c) { SetColor(axis_[1].color, c); }
void TPlot3D::SetColorZCoords(TColor c) { SetColor(axis_[2].color, c); }
void TPlot3D::SetColorFrame(TColor c) { SetColor(colorFrame_, c); }

void TPlot3D::SetColorCodingMode(TColorCodingMode m) {
    if (m == colorCodingMode_) return;
    colorCodingMode_ = m;
    Changed();
}

void TPlot3D::SetColorCodeAvg(bool b) {
    if (b == colorCodeAvg_) return;
    colorCodeAvg_ = b;
    Changed();
}

void TPlot3D::SetMeshVisible(bool b) {
    if (b == meshVisible_) return;
    meshVisible_ = b;
    Changed();
}

void TPlot3D::SetBoundBoxStyle(TBoundingBox b) {
    if (b == boundBoxStyle_) return;
    boundBoxStyle_ = b;
    Changed();
}

void TPlot3D::SetFrameStyle(TFrameStyle s) {
    if (s == frameStyle_) return;
    frameStyle_ = s;
    Changed();
}

void TPlot3D::SetColorScheme(TColorScheme s) {
    if (s == colorScheme_) return;
    colorScheme_ = s;
    Changed();
}

// --- Scales ------------------------------------------------------------------

void TPlot3D::SetVisible(Axis& axis, bool b) {
    axis.visible = b;
    Changed();
}

void TPlot3D::SetDecPlace(Axis& axis, int n) {
    axis.decPlace = std::clamp(n, -2, 12);
    Changed();
}

void TPlot3D::SetMinTick(Axis& axis, int n) {
    if (n == axis.minTick) return;
    axis.minTick = std::clamp(n, 2, 20);
    Changed();
}

void TPlot3D::SetVisibleXCoords(bool b) { SetVisible(axis_[0], b); }
void TPlot3D::SetVisibleYCoords(bool b) { SetVisible(axis_[1], b); }
void TPlot3D::SetVisibleZCoords(bool b) { SetVisible(axis_[2], b); }
void TPlot3D::SetDecPlaceX(int n) { SetDecPlace(axis_[0], n); }
void TPlot3D::SetDecPlaceY(int n) { SetDecPlace(axis_[1], n); }
void TPlot3D::SetDecPlaceZ(int n) { SetDecPlace(axis_[2], n); }
void TPlot3D::SetMinTickX(int n) { SetMinTick(axis_[0], n); }
void TPlot3D::SetMinTickY(int n) { SetMinTick(axis_[1], n); }
void TPlot3D::SetMinTickZ(int n) { SetMinTick(axis_[2], n); }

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
