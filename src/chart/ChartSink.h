// SPDX-License-Identifier: GPL-3.0-or-later
// What the drawing pass draws on. The pass (ChartPass.h) is written once and
// drives any type that offers these calls: a painter of a toolkit, plain
// pixels, or a recorder in a test. Text is measured by the sink, since only
// it knows its font.
//
// The calls, in the words of a classic raster canvas:
//   Mark(stage)                 a new part of the picture begins
//   SetPenColor(c)              solid one-pixel lines of colour c
//   SetBrushColor(c)            solid fill of colour c
//   SetBrushClear()             no fill
//   FillBackground(c, size)     the whole picture in c
//   Polygon(points, n)          filled by the odd-even rule, then outlined
//   BeginCells() ... EndCells() the surface's cells; in between, cells come
//                               as Quad(points) (four corners, filled and
//                               outlined like a polygon) or, on a fine grid
//                               whose mesh runs on some lines only, as
//                               FillCell(points): filled in the brush's
//                               colour without an outline where the sink
//                               draws pixels one to one, else framed in
//                               that colour so that no seam shows; each
//                               announced by CellDrawn(column, row, value)
//   Line(from, to)              covers its start pixel, stops one short of
//                               its end
//   SetLabelFont(pixels)        the scale labels' font, by pixel size
//   TextMetrics(), TextAdvance(text)   the label font's measures
//   Text(topLeft, ascent, text) text in the pen's colour, no background
#pragma once

#include "ChartTypes.h"

#include <concepts>
#include <string_view>

namespace chart {

struct TTextMetrics {
    int height = 0;
    int ascent = 0;
};

template <class S>
concept ChartSink = requires(S& sink, TColor color, Size size, const Point* points, int count, Point p,
                             std::string_view text, Stage stage, double value) {
    sink.Mark(stage);
    sink.SetPenColor(color);
    sink.SetBrushColor(color);
    sink.SetBrushClear();
    sink.FillBackground(color, size);
    sink.Polygon(points, count);
    sink.BeginCells();
    sink.CellDrawn(count, count, value);
    sink.Quad(points);
    sink.FillCell(points);
    sink.EndCells();
    sink.Line(p, p);
    sink.SetLabelFont(count);
    { sink.TextMetrics() } -> std::same_as<TTextMetrics>;
    { sink.TextAdvance(text) } -> std::convertible_to<int>;
    sink.Text(p, count, text);
};

// A sink that passes everything on to another and tells a recorder what was
// drawn, with the pen and brush colours in force.
template <ChartSink Inner>
class TRecordedSink {
public:
    TRecordedSink(Inner& inner, TRecorder& recorder) : inner_(inner), recorder_(recorder) {}

    void Mark(Stage stage) {
        recorder_.BeginStage(stage);
        inner_.Mark(stage);
    }
    void SetPenColor(TColor c) {
        pen_ = c;
        inner_.SetPenColor(c);
    }
    void SetBrushColor(TColor c) {
        brush_ = c;
        inner_.SetBrushColor(c);
    }
    void SetBrushClear() { inner_.SetBrushClear(); }
    void FillBackground(TColor c, Size size) { inner_.FillBackground(c, size); }
    void Polygon(const Point* points, int count) {
        inner_.Polygon(points, count);
        recorder_.Polygon(points, count, pen_, brush_);
    }
    void BeginCells() { inner_.BeginCells(); }
    void CellDrawn(int column, int row, double value) {
        recorder_.Cell(column, row, value);
        inner_.CellDrawn(column, row, value);
    }
    void Quad(const Point* points) {
        inner_.Quad(points);
        recorder_.Polygon(points, 4, pen_, brush_);
    }
    // Told as a polygon outlined in its own colour: the same look.
    void FillCell(const Point* points) {
        inner_.FillCell(points);
        recorder_.Polygon(points, 4, brush_, brush_);
    }
    void EndCells() { inner_.EndCells(); }
    void Line(Point from, Point to) {
        inner_.Line(from, to);
        recorder_.Line(from, to, pen_);
    }
    void SetLabelFont(int pixelSize) { inner_.SetLabelFont(pixelSize); }
    TTextMetrics TextMetrics() { return inner_.TextMetrics(); }
    int TextAdvance(std::string_view text) { return inner_.TextAdvance(text); }
    void Text(Point topLeft, int ascent, std::string_view text) {
        inner_.Text(topLeft, ascent, text);
        recorder_.Text(topLeft, text, pen_);
    }

private:
    Inner& inner_;
    TRecorder& recorder_;
    TColor pen_ = 0;
    TColor brush_ = 0;
};

// Draws nothing; measures text as a fixed-pitch font would. With a recorder
// around it, the pass can be checked without any painter.
class TNullSink {
public:
    explicit TNullSink(TTextMetrics metrics = {13, 10}, int advance = 7) : metrics_(metrics), advance_(advance) {}
    void Mark(Stage) {}
    void SetPenColor(TColor) {}
    void SetBrushColor(TColor) {}
    void SetBrushClear() {}
    void FillBackground(TColor, Size) {}
    void Polygon(const Point*, int) {}
    void BeginCells() {}
    void CellDrawn(int, int, double) {}
    void Quad(const Point*) {}
    void FillCell(const Point*) {}
    void EndCells() {}
    void Line(Point, Point) {}
    void SetLabelFont(int) {}
    TTextMetrics TextMetrics() const { return metrics_; }
    int TextAdvance(std::string_view text) const { return advance_ * static_cast<int>(text.size()); }
    void Text(Point, int, std::string_view) {}

private:
    TTextMetrics metrics_;
    int advance_;
};

static_assert(ChartSink<TNullSink>);
static_assert(ChartSink<TRecordedSink<TNullSink>>);

}  // namespace chart
