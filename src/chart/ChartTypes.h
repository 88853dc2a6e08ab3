// SPDX-License-Identifier: GPL-3.0-or-later
// Small value types of the chart, free of any toolkit: colours, the
// enumerations of the chart's properties, pixel points and sizes, the stages
// of a drawing pass and the optional observer of what a pass draws.
#pragma once

#include <cstdint>
#include <string_view>

// A colour as 0x00BBGGRR: red in the low byte.
using TColor = std::uint32_t;

constexpr TColor RgbToColor(int r, int g, int b) noexcept {
    return static_cast<TColor>(r & 0xFF) | (static_cast<TColor>(g & 0xFF) << 8) |
           (static_cast<TColor>(b & 0xFF) << 16);
}
constexpr int ColorRed(TColor c) noexcept { return static_cast<int>(c & 0xFF); }
constexpr int ColorGreen(TColor c) noexcept { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int ColorBlue(TColor c) noexcept { return static_cast<int>((c >> 16) & 0xFF); }

// The named standard colours the program uses.
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clWhite = 0xFFFFFF;

enum TBoundingBox { bbNone, bbFrame, bbFaces };
enum TColorCodingMode { ccmTwoColors, ccmThreeColors };
enum TColorScheme { csBWG, csSystem };
enum TFrameStyle { fsNone, fsSimple, fsLowered, fsRaised, fsEmbossed, fsEngraved };
enum TMouseActMode {
    maNone,
    maPan,
    maPanHoriz,
    maPanVert,
    maRubberBand,
    maZoom,
    maZoomWind,
    maZoomWindPos,
    maZoomDrag,
    maDragCrossH,
    maDragLabel,
    maRotate,
    maRotAndZoom,
    maRotXOnly,
    maRotZOnly
};

namespace chart {

// A pixel position relative to the picture's top-left corner, y downwards.
struct Point {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(Size, Size) = default;
};

// A rectangle of pixels: left and top included, width and height in pixels.
struct TBox {
    int left = 0, top = 0;
    int width = 0, height = 0;
    constexpr bool Overlaps(const TBox& o) const {
        return left < o.left + o.width && o.left < left + width && top < o.top + o.height && o.top < top + height;
    }
    constexpr bool Inside(Size s) const { return left >= 0 && top >= 0 && left + width <= s.width && top + height <= s.height; }
    friend constexpr bool operator==(const TBox&, const TBox&) = default;
};

// The parts of a drawing pass, in the order they are drawn.
enum class Stage { Faces, HiddenEdges, Cells, FrontEdges, ScaleX, ScaleY, ScaleZ, AxisNames, Legend, DataRendered };

// Receives every primitive a pass draws, in order, with the colours in force.
// Tests plug one in to check what is drawn without decoding pixels.
class TRecorder {
public:
    virtual ~TRecorder() = default;
    virtual void BeginStage(Stage /*stage*/) {}
    virtual void Polygon(const Point* /*points*/, int /*count*/, TColor /*pen*/, TColor /*brush*/) {}
    // Cells also report their grid position (column, row of the first corner)
    // and the value their colour came from.
    virtual void Cell(int /*column*/, int /*row*/, double /*value*/) {}
    virtual void Line(Point /*from*/, Point /*to*/, TColor /*pen*/) {}
    virtual void Text(Point /*topLeft*/, std::string_view /*text*/, TColor /*color*/) {}
};

}  // namespace chart
