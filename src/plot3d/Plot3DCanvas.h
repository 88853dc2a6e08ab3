// The chart's drawing surface: a QPainter on the off-screen picture that
// changes pen and brush only when their colour really changes, draws with the
// pixel rules of a classic raster canvas, and reports every primitive to an
// optional recorder.
//
// Pixel rules: no antialiasing; a cosmetic one-pixel pen with flat caps, so a
// line covers its start pixel and stops one pixel short of its end point (the
// end pixel of one edge is the start pixel of the next); polygons are filled
// at the pixel centres inside the outline and then outlined, so a polygon
// with integer corners covers the same pixels as the classic filled-and-framed
// polygon call.
#pragma once

#include "Plot3DTypes.h"

#include <QBrush>
#include <QFont>
#include <QPainter>
#include <QPen>

class TPlot3DCanvas {
public:
    TPlot3DCanvas(QPainter& painter, TPlot3DRecorder* recorder) : painter_(painter), recorder_(recorder) {
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setRenderHint(QPainter::TextAntialiasing, false);
    }

    QPainter& Painter() { return painter_; }

    void Stage(TPlot3DRecorder::Stage stage) {
        if (recorder_) recorder_->BeginStage(stage);
    }

    // Solid pen of the given colour, keeping the pen's width.
    void SetPenColor(TColor c) {
        if (penColor_ == c && penSolid_) return;
        QPen pen = painter_.pen();
        pen.setStyle(Qt::SolidLine);
        pen.setColor(ToQColor(c));
        if (pen.widthF() <= 1) {
            // Thin lines keep the raster rules whatever pen someone left.
            pen.setWidth(1);
            pen.setCosmetic(true);
            pen.setCapStyle(Qt::FlatCap);
            pen.setJoinStyle(Qt::MiterJoin);
        }
        painter_.setPen(pen);
        penColor_ = c;
        penSolid_ = true;
    }

    // Solid brush of the given colour.
    void SetBrushColor(TColor c) {
        if (brush_ == Brush::Solid && brushColor_ == c) return;
        painter_.setBrush(QBrush(ToQColor(c), Qt::SolidPattern));
        brushColor_ = c;
        brush_ = Brush::Solid;
    }

    void SetBrushClear() {
        if (brush_ == Brush::Clear) return;
        painter_.setBrush(Qt::NoBrush);
        brush_ = Brush::Clear;
    }

    void Polygon(const QPoint* points, int count) {
        painter_.drawPolygon(points, count);
        if (recorder_) recorder_->Polygon(points, count, penColor_, brushColor_);
    }

    void Line(QPoint from, QPoint to) {
        painter_.drawLine(from, to);
        if (recorder_) recorder_->Line(from, to, penColor_);
    }

    // Writes text with its top-left corner at the given point, in the pen's
    // colour, without a background.
    void Text(QPoint topLeft, const QString& text, int ascent) {
        painter_.drawText(QPoint(topLeft.x(), topLeft.y() + ascent), text);
        if (recorder_) recorder_->Text(topLeft, text, penColor_);
    }

    void CellDrawn(int column, int row, double value) {
        if (recorder_) recorder_->Cell(column, row, value);
    }

    // After someone else used the painter: forget what is known of it.
    void Forget() {
        penSolid_ = false;
        brush_ = Brush::Unknown;
    }

private:
    QPainter& painter_;
    TPlot3DRecorder* recorder_;
    TColor penColor_ = 0;
    TColor brushColor_ = 0;
    bool penSolid_ = false;
    enum class Brush { Unknown, Solid, Clear } brush_ = Brush::Unknown;
};
