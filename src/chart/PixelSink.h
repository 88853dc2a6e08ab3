// SPDX-License-Identifier: GPL-3.0-or-later
// A sink that draws the chart into plain 32-bit pixels without any toolkit:
// the background, polygons of four corners and cells filled by the same rule
// as the direct cell fill (QuadFill.h) and outlined, and one-pixel lines.
// It writes no text; labels are measured as a fixed-pitch font would be, so
// that the pass places their tick marks all the same.
#pragma once

#include "ChartSink.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace chart {

// How a pixel's colour is laid out in its 32-bit word.
enum class PixelLayout {
    Argb32,  // the word 0xFFRRGGBB
    Rgba8,   // the bytes red, green, blue, 255 in memory order
};

struct TPixelPicture {
    Size size;
    std::vector<std::uint32_t> pixels;  // rows top to bottom, size.width words each

    std::uint32_t At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(size.width) + static_cast<std::size_t>(x)];
    }
};

// The word a colour is written as.
std::uint32_t PixelWord(TColor c, PixelLayout layout);

class TPixelSink {
public:
    explicit TPixelSink(TPixelPicture& picture, PixelLayout layout = PixelLayout::Argb32, TTextMetrics metrics = {13, 10},
                        int advance = 7)
        : picture_(picture), layout_(layout), metrics_(metrics), advance_(advance) {}

    void Mark(Stage) {}
    void SetPenColor(TColor c) { pen_ = PixelWord(c, layout_); }
    void SetBrushColor(TColor c) {
        brush_ = PixelWord(c, layout_);
        filled_ = true;
    }
    void SetBrushClear() { filled_ = false; }
    // Also sizes the picture.
    void FillBackground(TColor c, Size size);
    // Polygons of four corners are filled; every polygon is outlined.
    void Polygon(const Point* points, int count);
    void BeginCells() {}
    void CellDrawn(int, int, double) {}
    void Quad(const Point* points) { Polygon(points, 4); }
    void FillCell(const Point* points) { Fill(points); }
    void EndCells() {}
    void Line(Point from, Point to);
    void SetLabelFont(int) {}
    TTextMetrics TextMetrics() const { return metrics_; }
    int TextAdvance(std::string_view text) const { return advance_ * static_cast<int>(text.size()); }
    void Text(Point, int, std::string_view) {}

private:
    void Plot(int x, int y) {
        if (x < 0 || y < 0 || x >= picture_.size.width || y >= picture_.size.height) return;
        picture_.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(picture_.size.width) +
                        static_cast<std::size_t>(x)] = pen_;
    }
    void Fill(const Point* corners);
    void FillClipped(const Point* corners);

    TPixelPicture& picture_;
    PixelLayout layout_;
    TTextMetrics metrics_;
    int advance_;
    std::uint32_t pen_ = 0;
    std::uint32_t brush_ = 0;
    bool filled_ = false;
};

static_assert(ChartSink<TPixelSink>);

}  // namespace chart
