// SPDX-License-Identifier: GPL-3.0-or-later
// Small value types shared by the chart and its users: colours, the
// enumerations of the chart's properties, and the optional draw recorder.
#pragma once

#include <QColor>
#include <QPoint>
#include <QString>

#include <cstdint>

// A colour as 0x00BBGGRR: red in the low byte.
using TColor = std::uint32_t;

constexpr TColor RgbToColor(int r, int g, int b) noexcept {
    return static_cast<TColor>(r & 0xFF) | (static_cast<TColor>(g & 0xFF) << 8) |
           (static_cast<TColor>(b & 0xFF) << 16);
}
constexpr int ColorRed(TColor c) noexcept { return static_cast<int>(c & 0xFF); }
constexpr int ColorGreen(TColor c) noexcept { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int ColorBlue(TColor c) noexcept { return static_cast<int>((c >> 16) & 0xFF); }

inline QColor ToQColor(TColor c) { return QColor(ColorRed(c), ColorGreen(c), ColorBlue(c)); }
inline TColor FromQColor(const QColor& c) { return RgbToColor(c.red(), c.green(), c.blue()); }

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

// Receives every primitive the drawing pass emits, in order, with the colours
// in force. Tests plug one in to check what is drawn without decoding pixels.
class TPlot3DRecorder {
public:
    enum class Stage { Faces, HiddenEdges, Cells, FrontEdges, ScaleX, ScaleY, ScaleZ, DataRendered };

    virtual ~TPlot3DRecorder() = default;
    virtual void BeginStage(Stage /*stage*/) {}
    virtual void Polygon(const QPoint* /*points*/, int /*count*/, TColor /*pen*/, TColor /*brush*/) {}
    // Cells also report their grid position (column, row of the first corner)
    // and the value their colour came from.
    virtual void Cell(int /*column*/, int /*row*/, double /*value*/) {}
    virtual void Line(QPoint /*from*/, QPoint /*to*/, TColor /*pen*/) {}
    virtual void Text(QPoint /*topLeft*/, const QString& /*text*/, TColor /*color*/) {}
};
