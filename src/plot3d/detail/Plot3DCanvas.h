// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's Qt sink (see ChartSink.h): a QPainter on the picture (or the
// window's buffer) that changes pen and brush only when their colour really
// changes and draws with the pixel rules of a classic raster canvas.
//
// Pixel rules: no antialiasing; a cosmetic one-pixel pen with flat caps, so a
// line covers its start pixel and stops one pixel short of its end point (the
// end pixel of one edge is the start pixel of the next); polygons are filled
// at the pixel centres inside the outline and then outlined, so a polygon
// with integer corners covers the same pixels as the classic filled-and-framed
// polygon call.
//
// Cells drawn on a plain 32-bit image the painter covers one to one are
// filled straight into its pixels (the same pixels, see QuadFill.h) and only
// outlined by the painter.
//
// Checked with Qt 6.4: the raster painter fills a polygon without
// antialiasing at the pixel centres inside it (odd-even rule), the rule
// FillQuad follows; Plot3DCanvas_test pins it.
#pragma once

#include "ChartSink.h"
#include "Plot3DTypes.h"
#include "QuadFill.h"

#include <QBrush>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QVarLengthArray>

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <unordered_map>

// Images whose pixels are 32-bit words 0xAARRGGBB, alpha premultiplied or
// not: an opaque colour is the same word in each.
inline bool IsPlain32Bit(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

// Brushes by colour in a table indexed by a hash of the colour: the lookup,
// one per cell, is a multiply and a compare. A colour that meets another in
// its slot takes the slot over.
class TBrushTable {
public:
    const QBrush& For(TColor c) {
        Slot& slot = slots_[(c * 2654435761u) >> (32 - kBits)];
        if (!slot.used || slot.color != c) slot = {c, true, QBrush(ToQColor(c))};
        return slot.brush;
    }

private:
    // Room for the 256 colours a two-colour scale has, with few meetings.
    static constexpr int kBits = 10;
    struct Slot {
        TColor color = 0;
        bool used = false;
        QBrush brush;
    };
    std::array<Slot, std::size_t{1} << kBits> slots_{};
};

// Pens and brushes by colour, kept from one paint to the next so that a
// colour change costs a lookup instead of a new Qt pen or brush.
struct TPlot3DCanvasCache {
    std::unordered_map<TColor, QPen> pens;
    TBrushTable brushes;
    // A bound on what a long session of changing pen colours can pile up.
    static constexpr std::size_t kMaxEntries = 8192;
    // Thin lines one device pixel wide (the raster rules); otherwise one unit
    // of the painter's coordinates wide, so they scale with the picture.
    bool hairlines = true;
};

class TPlot3DCanvas {
public:
    // `image`, when given, is the painter's device and the picture covers it whole.
    TPlot3DCanvas(QPainter& painter, TPlot3DCanvasCache& cache, QImage* image = nullptr)
        : painter_(painter), cache_(cache), image_(image) {
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setRenderHint(QPainter::TextAntialiasing, false);
        if (cache_.pens.size() > TPlot3DCanvasCache::kMaxEntries) cache_.pens.clear();
    }

    QPainter& Painter() { return painter_; }

    void Mark(chart::Stage) {}

    // Solid pen of the given colour, keeping the pen's width.
    void SetPenColor(TColor c) {
        if (penColor_ == c && penSolid_) return;
        if (painter_.pen().widthF() <= 1) {
            // Thin lines keep the raster rules whatever pen someone left.
            auto found = cache_.pens.find(c);
            if (found == cache_.pens.end()) {
                QPen pen(ToQColor(c), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
                pen.setCosmetic(cache_.hairlines);
                found = cache_.pens.emplace(c, pen).first;
            }
            painter_.setPen(found->second);
        } else {
            QPen pen = painter_.pen();
            pen.setStyle(Qt::SolidLine);
            pen.setColor(ToQColor(c));
            painter_.setPen(pen);
        }
        penColor_ = c;
        penSolid_ = true;
    }

    // Solid brush of the given colour. While cells are filled directly the
    // painter gets it only when a polygon needs the painter's fill.
    void SetBrushColor(TColor c) {
        if (brush_ == Brush::Solid && brushColor_ == c) return;
        brushColor_ = c;
        brush_ = Brush::Solid;
        if (directFill_) {
            if (painterBrush_ == PainterBrush::Set) painterBrush_ = PainterBrush::Stale;
            return;
        }
        painter_.setBrush(cache_.brushes.For(c));
        painterBrush_ = PainterBrush::Set;
    }

    void SetBrushClear() {
        if (brush_ == Brush::Clear) return;
        painter_.setBrush(Qt::NoBrush);
        brush_ = Brush::Clear;
        painterBrush_ = PainterBrush::Set;
    }

    // An image the picture covers whole is filled at memory speed.
    void FillBackground(TColor c, chart::Size size) {
        if (image_)
            image_->fill(ToQColor(c));
        else
            painter_.fillRect(QRect(0, 0, size.width, size.height), ToQColor(c));
    }

    void Polygon(const chart::Point* points, int count) {
        SyncPainterBrush();
        QVarLengthArray<QPoint, 8> corners;
        for (int k = 0; k < count; ++k) corners.append(QPoint(points[k].x, points[k].y));
        painter_.drawPolygon(corners.data(), count);
    }

    // Cells are filled directly between these two, where the painter draws
    // one to one on a plain 32-bit image; afterwards the painter holds the
    // brush it would have held anyway.
    void BeginCells() {
        if (!image_ || painter_.device() != image_) return;
        if (!IsPlain32Bit(image_->format()) || painter_.hasClipping() ||
            painter_.deviceTransform().type() != QTransform::TxNone ||
            painter_.compositionMode() != QPainter::CompositionMode_SourceOver || painter_.opacity() != 1.0 ||
            painter_.testRenderHint(QPainter::Antialiasing))
            return;
        // The painter has the image to itself, so this neither copies nor moves it.
        bits_ = image_->bits();
        bytesPerLine_ = image_->bytesPerLine();
        width_ = image_->width();
        height_ = image_->height();
        directFill_ = bits_ != nullptr;
    }

    void CellDrawn(int, int, double) {}

    void Quad(const chart::Point* points) {
        if (directFill_ && brush_ != Brush::Unknown && OnImage(points)) {
            if (brush_ == Brush::Solid)
                chart::FillQuad(bits_, bytesPerLine_, points,
                                qRgb(ColorRed(brushColor_), ColorGreen(brushColor_), ColorBlue(brushColor_)));
            ClearPainterBrush();
        } else {
            SyncPainterBrush();
        }
        const QPoint corners[4] = {{points[0].x, points[0].y}, {points[1].x, points[1].y},
                                   {points[2].x, points[2].y}, {points[3].x, points[3].y}};
        painter_.drawPolygon(corners, 4);
    }

    // Filled straight into the pixels where cells are; the painter fills
    // without a pen where it draws one to one, and frames the cell in its own
    // colour on scaled and vector targets, whose smoothing would show seams.
    void FillCell(const chart::Point* points) {
        if (directFill_ && brush_ == Brush::Solid && OnImage(points)) {
            chart::FillQuad(bits_, bytesPerLine_, points,
                            qRgb(ColorRed(brushColor_), ColorGreen(brushColor_), ColorBlue(brushColor_)));
            return;
        }
        SyncPainterBrush();
        const QPen pen = painter_.pen();
        if (cache_.hairlines) {
            painter_.setPen(Qt::NoPen);
        } else {
            QPen framed = pen;
            framed.setColor(ToQColor(brushColor_));
            painter_.setPen(framed);
        }
        const QPoint corners[4] = {{points[0].x, points[0].y}, {points[1].x, points[1].y},
                                   {points[2].x, points[2].y}, {points[3].x, points[3].y}};
        painter_.drawPolygon(corners, 4);
        painter_.setPen(pen);
    }

    void EndCells() {
        SyncPainterBrush();
        directFill_ = false;
    }

    void Line(chart::Point from, chart::Point to) { painter_.drawLine(from.x, from.y, to.x, to.y); }

    // The scale labels' font: the canvas's face at the given pixel size,
    // without smoothing, so that labels keep their pure colour.
    void SetLabelFont(int pixelSize) {
        QFont font = painter_.font();
        font.setPixelSize(pixelSize);
        font.setStyleStrategy(QFont::NoAntialias);
        painter_.setFont(font);
        metrics_.reset();
    }

    chart::TTextMetrics TextMetrics() {
        const QFontMetrics& m = Metrics();
        return {m.height(), m.ascent()};
    }

    int TextAdvance(std::string_view text) { return Metrics().horizontalAdvance(Latin1(text)); }

    // Writes text with its top-left corner at the given point, in the pen's
    // colour, without a background.
    void Text(chart::Point topLeft, int ascent, std::string_view text) {
        painter_.drawText(QPoint(topLeft.x, topLeft.y + ascent), Latin1(text));
    }

    // After someone else used the painter: forget what is known of it.
    void Forget() {
        penSolid_ = false;
        brush_ = Brush::Unknown;
        painterBrush_ = PainterBrush::Set;
        metrics_.reset();
    }

private:
    static QString Latin1(std::string_view text) {
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    }

    const QFontMetrics& Metrics() {
        if (!metrics_) metrics_.emplace(painter_.fontMetrics());
        return *metrics_;
    }

    bool OnImage(const chart::Point* points) const {
        for (int k = 0; k < 4; ++k)
            if (points[k].x < 0 || points[k].x > width_ || points[k].y < 0 || points[k].y > height_) return false;
        return true;
    }

    // The painter only outlines a cell filled directly.
    void ClearPainterBrush() {
        if (painterBrush_ == PainterBrush::Clear) return;
        painter_.setBrush(Qt::NoBrush);
        painterBrush_ = PainterBrush::Clear;
    }

    void SyncPainterBrush() {
        if (painterBrush_ == PainterBrush::Set) return;
        if (brush_ == Brush::Solid)
            painter_.setBrush(cache_.brushes.For(brushColor_));
        else
            painter_.setBrush(Qt::NoBrush);
        painterBrush_ = PainterBrush::Set;
    }

    QPainter& painter_;
    TPlot3DCanvasCache& cache_;
    QImage* image_;
    std::uint8_t* bits_ = nullptr;
    qsizetype bytesPerLine_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool directFill_ = false;
    // Whether the painter holds the brush above (Set), none while cells are
    // filled directly (Clear), or an earlier one (Stale).
    enum class PainterBrush { Set, Clear, Stale } painterBrush_ = PainterBrush::Set;
    TColor penColor_ = 0;
    TColor brushColor_ = 0;
    bool penSolid_ = false;
    enum class Brush { Unknown, Solid, Clear } brush_ = Brush::Unknown;
    // The label font's measures, taken once per scale.
    std::optional<QFontMetrics> metrics_;
};

static_assert(chart::ChartSink<TPlot3DCanvas>);
