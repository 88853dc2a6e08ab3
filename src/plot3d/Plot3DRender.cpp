// SPDX-License-Identifier: GPL-3.0-or-later
// TPlot3D drawing pass: the fixed order of cube, surface and scales, the
// surface cells painted back to front, and their two-colour coding.
#include "NewPicture.h"
#include "Plot3DCanvas.h"
#include "TPlot3D.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// One byte of a colour, interpolated and rounded halves to even.
int Channel(int low, int high, double t) {
    return static_cast<int>(std::nearbyint(low + t * (high - low)));
}

}  // namespace

TColor TPlot3D::CodeColor(double value) const {
    // A value that is no number counts as the low end.
    double v = std::isnan(value) ? colorScaleLow_ : value;
    v = std::clamp(v, colorScaleLow_, colorScaleHigh_);
    const double t = (v - colorScaleLow_) / (colorScaleHigh_ - colorScaleLow_);
    return RgbToColor(Channel(ColorRed(colorLow_), ColorRed(colorHigh_), t),
                      Channel(ColorGreen(colorLow_), ColorGreen(colorHigh_), t),
                      Channel(ColorBlue(colorLow_), ColorBlue(colorHigh_), t));
}

void TPlot3D::Compose() {
    const QSize wanted(std::max(width(), 1), std::max(height(), 1));
    if (offscreen_.size() != wanted) offscreen_ = NewPicture(wanted, QImage::Format_RGB32);

    QPainter painter(&offscreen_);
    PaintPass(painter, wanted, &offscreen_);
    pictureAt_ = TPictureAt::Image;
}

void TPlot3D::PaintPass(QPainter& painter, QSize size, QImage* wholeImage) {
    lastPassStart_ = canvas_;
    DrawPass(painter, size, lastPassStart_, *canvasCache_, recorder_, wholeImage);
    // The canvas keeps these for the next paint.
    canvas_ = {painter.pen(), painter.brush(), painter.font()};
}

void TPlot3D::RedrawShownPicture(QPainter& painter) {
    DrawPass(painter, shownSize_, lastPassStart_, *canvasCache_, nullptr, nullptr);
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
    DrawPass(painter, size, canvas_, cache, nullptr, nullptr);
    painter.restore();
}

void TPlot3D::DrawPass(QPainter& painter, QSize size, const TCanvasState& start, TPlot3DCanvasCache& cache,
                       TPlot3DRecorder* recorder, QImage* wholeImage) {
    // Start from the canvas state given: a paint's is what the last one left.
    painter.setPen(start.pen);
    painter.setBrush(start.brush);
    painter.setFont(start.font);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    TPlot3DCanvas canvas(painter, cache, recorder, wholeImage);

    canvas.SetPenColor(colorBakGnd_);
    canvas.SetBrushColor(colorBakGnd_);
    // An image the picture covers whole is filled at memory speed.
    if (wholeImage)
        wholeImage->fill(ToQColor(colorBakGnd_));
    else
        painter.fillRect(QRect(QPoint(0, 0), size), ToQColor(colorBakGnd_));

    DrawChart(canvas);
    DrawFrame(canvas, size);
}

void TPlot3D::DrawChart(TPlot3DCanvas& canvas) {
    const int farthest = FarthestCorner();
    const int nearest = 7 - farthest;
    const bool cube = boundBoxStyle_ != bbNone;

    if (cube) DrawFacesAndHiddenEdges(canvas, nearest, farthest);
    DrawCells(canvas);
    if (cube) DrawFrontEdges(canvas, nearest);
    if (axis_[0].visible) DrawScale(canvas, AxisId::X, nearest);
    if (axis_[1].visible) DrawScale(canvas, AxisId::Y, nearest);
    if (axis_[2].visible) DrawScale(canvas, AxisId::Z, nearest);

    canvas.Stage(TPlot3DRecorder::Stage::DataRendered);
    if (OnDataRendered) {
        OnDataRendered(*this, canvas.Painter());
        canvas.Forget();
    }
}

void TPlot3D::ProjectGrid() {
    const int nc = grid_.NrOfColumns();
    const int nr = grid_.NrOfRows();
    gridPoints_.resize(static_cast<std::size_t>(nc) * static_cast<std::size_t>(nr));
    auto* out = gridPoints_.data();
    for (int i = 1; i <= nc; ++i) {
        const double x = GridModelX(i);
        for (int j = 1; j <= nr; ++j) *out++ = Project(x, GridModelY(j), ModelZ(grid_.Cell(i, j)));
    }
}

void TPlot3D::DrawCells(TPlot3DCanvas& canvas) {
    const int nc = grid_.NrOfColumns();
    const int nr = grid_.NrOfRows();
    if (nc < 2 || nr < 2) return;
    canvas.Stage(TPlot3DRecorder::Stage::Cells);
    ProjectGrid();
    const auto point = [this, nr](int i, int j) {
        return gridPoints_[static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(nr) +
                           static_cast<std::size_t>(j - 1)];
    };

    canvas.SetBrushColor(colorHigh_);
    canvas.SetPenColor(colorMesh_);
    const TPlot3DCanvas::TCellRun run(canvas);

    // Back to front (see CellOrder).
    const TCellOrder order = CellOrder();
    for (int r = 0, j = order.rowFirst; r < nr - 1; ++r, j += order.rowStep) {
        for (int c = 0, i = order.columnFirst; c < nc - 1; ++c, i += order.columnStep) {
            const double v1 = grid_.Cell(i, j), v2 = grid_.Cell(i + 1, j);
            const double v3 = grid_.Cell(i + 1, j + 1), v4 = grid_.Cell(i, j + 1);
            const double value = colorCodeAvg_ ? (v1 + v2 + v3 + v4) / 4
                                               : std::max(std::max(v1, v2), std::max(v3, v4));
            const TColor color = CodeColor(value);
            canvas.SetBrushColor(color);
            if (!meshVisible_) canvas.SetPenColor(color);
            const QPoint quad[4] = {point(i, j), point(i + 1, j), point(i + 1, j + 1), point(i, j + 1)};
            canvas.CellDrawn(i, j, value);
            canvas.Polygon(quad, 4);
        }
    }
}

void TPlot3D::DrawFrame(TPlot3DCanvas& canvas, QSize size) {
    if (frameStyle_ == fsNone) return;
    // A one-pixel border: plain in ColorFrame, or a light and a dark side.
    const int right = size.width() - 1;
    const int bottom = size.height() - 1;
    TColor topLeft = colorFrame_, bottomRight = colorFrame_;
    if (frameStyle_ == fsLowered || frameStyle_ == fsEngraved) {
        topLeft = clGray;
        bottomRight = clWhite;
    } else if (frameStyle_ == fsRaised || frameStyle_ == fsEmbossed) {
        topLeft = clWhite;
        bottomRight = clGray;
    }
    canvas.SetPenColor(topLeft);
    canvas.Line({0, bottom}, {0, 0});
    canvas.Line({0, 0}, {right, 0});
    canvas.SetPenColor(bottomRight);
    canvas.Line({right, 0}, {right, bottom});
    canvas.Line({right, bottom}, {0, bottom});
}
