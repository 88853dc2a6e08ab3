// SPDX-License-Identifier: GPL-3.0-or-later
// TPlot3D drawing: the chart's pass (ChartPass.h) on a QPainter, for the
// chart's own picture, the screen and any other painter.
#include "NewPicture.h"
#include "Plot3DCanvas.h"
#include "TPlot3D.h"

#include <QPainter>

#include <algorithm>

void TPlot3D::Compose() {
    // On a scaled screen the picture has the screen's pixels and the painter
    // scales to them, so that lines and labels are as sharp as the window's
    // text; at 1 it is the chart's own size, pixel for pixel as always.
    const qreal ratio = devicePixelRatioF();
    const QSize wanted(std::max(width(), 1), std::max(height(), 1));
    const QSize pixels = ratio == 1.0 ? wanted : (QSizeF(wanted) * ratio).toSize();
    if (offscreen_.size() != pixels || offscreen_.devicePixelRatio() != ratio) {
        offscreen_ = NewPicture(pixels, QImage::Format_RGB32);
        offscreen_.setDevicePixelRatio(ratio);
    }
    // Thin lines one chart pixel wide: one screen pixel at 1, more where scaled.
    const bool hairlines = ratio == 1.0;
    if (canvasCache_->hairlines != hairlines) {
        canvasCache_->hairlines = hairlines;
        canvasCache_->pens.clear();
    }

    QPainter painter(&offscreen_);
    PaintPass(painter, wanted, &offscreen_);
    shown_.onScreen = false;
}

void TPlot3D::PaintPass(QPainter& painter, QSize size, QImage* wholeImage) {
    DrawPass(painter, model_, size, canvas_, *canvasCache_, recorder_, wholeImage);
    // The canvas keeps these for the next paint.
    canvas_ = {painter.pen(), painter.brush(), painter.font()};
}

void TPlot3D::RedrawShown(QPainter& painter, QImage* wholeImage) {
    DrawPass(painter, shown_.model, shown_.size, shown_.start, *canvasCache_, nullptr, wholeImage);
}

void TPlot3D::DrawOn(QPainter& painter) {
    // Raster targets at the chart's own scale keep the one-pixel lines;
    // scaled and vector targets get lines one chart pixel wide that scale
    // with the picture.
    const QPaintDevice* device = painter.device();
    const bool raster = device && (device->devType() == QInternal::Image || device->devType() == QInternal::Pixmap);
    TPlot3DCanvasCache cache;
    cache.hairlines = raster && painter.worldTransform().type() <= QTransform::TxTranslate;

    const QSize size(std::max(width(), 1), std::max(height(), 1));
    // Starts from the state a screen paint starts from; what this pass
    // leaves on the painter is not kept for the screen.
    painter.save();
    DrawPass(painter, model_, size, canvas_, cache, nullptr, nullptr);
    painter.restore();
}

void TPlot3D::DrawPass(QPainter& painter, const chart::TChartModel& model, QSize size, const TCanvasState& start,
                       TPlot3DCanvasCache& cache, TPlot3DRecorder* recorder, QImage* wholeImage) {
    // Start from the canvas state given: a paint's is what the last one left.
    painter.setPen(start.pen);
    painter.setBrush(start.brush);
    painter.setFont(start.font);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    TPlot3DCanvas canvas(painter, cache, wholeImage);
    // The owner draws on the pass's painter after the data, before the frame.
    const auto dataRendered = [this, &canvas] {
        if (!OnDataRendered) return;
        OnDataRendered(*this, canvas.Painter());
        canvas.Forget();
    };
    const chart::Size extent{size.width(), size.height()};
    if (recorder) {
        chart::TRecordedSink<TPlot3DCanvas> recorded(canvas, *recorder);
        chart::DrawPass(model, extent, recorded, scratch_, dataRendered);
    } else {
        chart::DrawPass(model, extent, canvas, scratch_, dataRendered);
    }
}
