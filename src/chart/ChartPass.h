// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing pass: one picture of the chart on any sink (ChartSink.h), in
// a fixed order: the background, the cube's faces turned to the viewer and
// its hidden edges, the cells from back to front, the front edges, the
// scales that are switched on, the data-rendered mark (where the caller's
// hook runs) and the frame.
#pragma once

#include "ChartModel.h"
#include "ChartSink.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>
#include <vector>

namespace chart {

// What a pass keeps between paints so that it does not allocate: the
// projected grid points.
struct TPassScratch {
    std::vector<Point> gridPoints;
    std::vector<TBox> labelBoxes;  // the scales' numbers of this pass, for the axis names to keep clear of
};

// --- Axis names and legend (ChartLegend.cpp) ------------------------------------

// Where the name of an axis goes: clear of every box in taken and inside the
// picture, beside the outer end (at) of an edge that runs from `from`.
TBox AxisNameBox(Point from, Point at, int width, int height, Size picture, const std::vector<TBox>& taken);
// The legend's bar: the stripes from the top (the value ColorScaleHigh) to
// the bottom (ColorScaleLow), each with the value its colour codes.
struct TLegendStripe {
    TBox box;
    double value = 0;
};
inline constexpr int kLegendStripes = 40;
std::array<TLegendStripe, kLegendStripes> LegendStripes(const TChartModel& model, Size picture);

// --- The cube, its shading and its scales' edges (ChartCube.cpp) ------------------

// The three faces that meet at a corner, and its three neighbours, in drawing order.
const std::array<int, 3>& FacesAt(int corner);
const std::array<int, 3>& NeighboursOf(int corner);
// A face of the cube as projected, with its brush: the shade between
// ColorCubeFaceLow (seen edge-on) and ColorCubeFaceHigh (head-on).
struct TCubeFace {
    std::array<Point, 4> corners;
    TColor brush = 0;
};
TCubeFace CubeFace(const TChartModel& model, int face);
// The edge a scale is written along, from its low end to its high end, and
// the data interval it shows.
struct TScaleEdge {
    int lowCorner = 0, highCorner = 0;
    double low = 0, high = 0;
};
TScaleEdge ScaleEdge(const TChartModel& model, AxisId id, int nearest);

inline constexpr int kLabelPixelSize = 11;  // 8-point type on a screen of 96 pixels per inch
inline constexpr int kAxisNamePixelSize = 15;  // a little larger than the numbers, to tell them apart
inline constexpr int kTickLength = 8;
inline constexpr int kZLabelGap = 11;
inline constexpr int kMaxScaleTicks = 1000;

// --- The parts of the pass ------------------------------------------------------

template <ChartSink Sink>
void DrawFacesAndHiddenEdges(const TChartModel& m, Sink& sink, int nearest, int farthest) {
    sink.Mark(Stage::Faces);
    sink.SetPenColor(m.ColorCubeFrame());
    for (const int face : FacesAt(nearest)) {
        const TCubeFace f = CubeFace(m, face);
        sink.SetBrushColor(f.brush);
        sink.Polygon(f.corners.data(), 4);
    }
    sink.Mark(Stage::HiddenEdges);
    sink.SetPenColor(m.ColorCubeHidLin());
    const Point from = m.ProjectCorner(farthest);
    for (const int c : NeighboursOf(farthest)) sink.Line(from, m.ProjectCorner(c));
}

template <ChartSink Sink>
void DrawFrontEdges(const TChartModel& m, Sink& sink, int nearest) {
    sink.Mark(Stage::FrontEdges);
    sink.SetPenColor(m.ColorCubeFrame());
    const Point from = m.ProjectCorner(nearest);
    for (const int c : NeighboursOf(nearest)) sink.Line(from, m.ProjectCorner(c));
}

// The grid's points projected, column by column.
void ProjectGrid(const TChartModel& m, std::vector<Point>& points);

// --- The mesh on fine grids --------------------------------------------------

// On a fine grid a mesh line per grid line would turn the surface black: the
// mesh keeps about this many lines per side.
inline constexpr int kMeshLinesPerSide = 36;

// The mesh runs on every k-th grid line of a side of this many points; k is
// 1 (every line) up to 53 points.
constexpr int MeshStep(int points) {
    const int intervals = kMeshLinesPerSide - 1;
    return std::max(1, (points - 1 + intervals / 2) / intervals);
}

// Whether grid line `line` (1 ... points) carries the mesh: the first line,
// every k-th after it and the last one; a k-th line closer to the last than
// half a step gives way to it.
constexpr bool OnMesh(int line, int points) {
    if (line == 1 || line == points) return true;
    const int k = MeshStep(points);
    return (line - 1) % k == 0 && 2 * (points - line) >= k;
}

template <ChartSink Sink>
void DrawCells(const TChartModel& m, Sink& sink, TPassScratch& scratch) {
    const TMatrix& grid = m.Grid();
    const int nc = grid.NrOfColumns();
    const int nr = grid.NrOfRows();
    if (nc < 2 || nr < 2) return;
    sink.Mark(Stage::Cells);
    ProjectGrid(m, scratch.gridPoints);
    const Point* points = scratch.gridPoints.data();
    const auto point = [points, nr](int i, int j) {
        return points[static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(nr) + static_cast<std::size_t>(j - 1)];
    };

    const bool mesh = m.MeshVisible();
    // On a fine grid the cells are filled without their outlines and the
    // mesh is drawn on its lines only, cell by cell, so that nearer cells hide
    // it as they hide the cells behind them (an outline in the cell's colour
    // would also cut the mesh lines where cells are thin).
    const bool sparse = mesh && (MeshStep(nc) > 1 || MeshStep(nr) > 1);
    const bool gaps = m.Gaps();
    sink.SetBrushColor(m.ColorHigh());
    sink.SetPenColor(m.ColorMesh());
    sink.BeginCells();
    // Back to front (see CellOrder).
    const TCellOrder order = m.CellOrder();
    for (int r = 0, j = order.rowFirst; r < nr - 1; ++r, j += order.rowStep) {
        // A cell draws the mesh on its edges shared with the cells painted
        // before it, which its fill has just covered, and on the surface's far
        // borders: every segment once, after both cells beside it.
        const int rowBefore = order.rowStep > 0 ? j : j + 1;
        const int rowAfter = order.rowStep > 0 ? j + 1 : j;
        const bool meshBefore = sparse && OnMesh(rowBefore, nr);
        const bool meshAfter = sparse && r == nr - 2 && OnMesh(rowAfter, nr);
        for (int c = 0, i = order.columnFirst; c < nc - 1; ++c, i += order.columnStep) {
            if (gaps && !m.CellShown(i, j)) continue;
            const double value = m.CellValue(i, j);
            const TColor color = m.CodeColor(value);
            sink.SetBrushColor(color);
            if (!mesh) sink.SetPenColor(color);
            const Point quad[4] = {point(i, j), point(i + 1, j), point(i + 1, j + 1), point(i, j + 1)};
            sink.CellDrawn(i, j, value);
            if (!sparse) {
                sink.Quad(quad);
                continue;
            }
            sink.FillCell(quad);
            const int columnBefore = order.columnStep > 0 ? i : i + 1;
            const int columnAfter = order.columnStep > 0 ? i + 1 : i;
            const bool meshLeft = OnMesh(columnBefore, nc);
            const bool meshRight = c == nc - 2 && OnMesh(columnAfter, nc);
            if (!(meshBefore || meshAfter || meshLeft || meshRight)) continue;
            // Each segment from its lower grid index to its higher one.
            if (meshBefore) sink.Line(point(i, rowBefore), point(i + 1, rowBefore));
            if (meshAfter) sink.Line(point(i, rowAfter), point(i + 1, rowAfter));
            if (meshLeft) sink.Line(point(columnBefore, j), point(columnBefore, j + 1));
            if (meshRight) sink.Line(point(columnAfter, j), point(columnAfter, j + 1));
        }
    }
    sink.EndCells();
}

template <ChartSink Sink>
void DrawScale(const TChartModel& m, Sink& sink, AxisId id, int nearest, std::vector<TBox>& labelBoxes) {
    const TAxis& axis = m.Axis(id);
    const TScaleEdge edge = ScaleEdge(m, id, nearest);
    sink.Mark(id == AxisId::X ? Stage::ScaleX : id == AxisId::Y ? Stage::ScaleY : Stage::ScaleZ);
    sink.SetLabelFont(kLabelPixelSize);
    sink.SetPenColor(axis.color);
    sink.SetBrushClear();

    const double low = edge.low, high = edge.high;
    const TTicks ticks = NiceTicks(low, high, axis.minTick);
    if (ticks.step == 0 || !std::isfinite(ticks.start) || !std::isfinite(high - low)) return;

    const TTextMetrics metrics = sink.TextMetrics();
    const int th = metrics.height;
    const Point p0 = m.ProjectCorner(edge.lowCorner);
    const Point p1 = m.ProjectCorner(edge.highCorner);
    const double dir = high > low ? 1 : -1;
    const double ax = m.ViewAngleX(), azDegrees = m.ViewAngleZ();
    const bool tickDown = ax <= 90 || (ax > 180 && ax <= 270);
    const int s = ax > 180 ? -1 : 1;
    const double az = azDegrees * std::numbers::pi / 180;

    for (int k = 0; k < kMaxScaleTicks; ++k) {
        const double v = ticks.start + k * ticks.step;
        const double a = (v - low) / (high - low);
        const Point foot{p0.x + RoundPixel((p1.x - p0.x) * a), p0.y + RoundPixel((p1.y - p0.y) * a)};
        Point end;
        int labelOffset = 0;
        if (id == AxisId::Z) {
            end = {foot.x + kTickLength, foot.y};
            labelOffset = -(th / 2);
        } else if (tickDown) {
            end = {foot.x, foot.y + kTickLength};
        } else {
            end = {foot.x, foot.y - kTickLength};
            labelOffset = -th;
        }
        sink.Line(foot, end);

        const std::string text = TickLabel(v, low, high, axis.decPlace);
        const int half = static_cast<int>(sink.TextAdvance(text)) / 2;
        int left = 0;
        switch (id) {
            case AxisId::X: {
                const int shift = s * RoundPixel(std::sin(az) * half);
                left = (azDegrees <= 90 || azDegrees > 270) ? foot.x - half - shift : foot.x - half + shift;
                break;
            }
            case AxisId::Y: {
                const int shift = s * RoundPixel(std::cos(az) * half);
                left = azDegrees <= 180 ? foot.x - half + shift : foot.x - half - shift;
                break;
            }
            case AxisId::Z:
                left = foot.x + kZLabelGap;
                break;
        }
        const int top = id == AxisId::Z ? foot.y - th / 2 : end.y + labelOffset;
        sink.Text({left, top}, metrics.ascent, text);
        labelBoxes.push_back({left, top, half * 2 + 1, th});

        if (!(dir * (ticks.start + (k + 1) * ticks.step - high) <= 0.001 * std::fabs(ticks.step))) break;
    }
}

template <ChartSink Sink>
void DrawAxisNames(const TChartModel& m, Sink& sink, int nearest, Size size, std::vector<TBox>& taken) {
    sink.Mark(Stage::AxisNames);
    sink.SetLabelFont(kAxisNamePixelSize);
    sink.SetBrushClear();
    const TTextMetrics metrics = sink.TextMetrics();
    for (const AxisId id : {AxisId::X, AxisId::Y, AxisId::Z}) {
        const TScaleEdge edge = ScaleEdge(m, id, nearest);
        const std::string_view name = id == AxisId::X ? "x" : id == AxisId::Y ? "y" : "z";
        const TBox box = AxisNameBox(m.ProjectCorner(edge.lowCorner), m.ProjectCorner(edge.highCorner),
                                     sink.TextAdvance(name), metrics.height, size, taken);
        sink.SetPenColor(m.Axis(id).color);
        sink.Text({box.left, box.top}, metrics.ascent, name);
        taken.push_back(box);
    }
}

template <ChartSink Sink>
void DrawLegend(const TChartModel& m, Sink& sink, Size size) {
    sink.Mark(Stage::Legend);
    const auto stripes = LegendStripes(m, size);
    for (const TLegendStripe& s : stripes) {
        const TColor color = m.CodeColor(s.value);
        sink.SetPenColor(color);
        sink.SetBrushColor(color);
        const Point corners[4] = {{s.box.left, s.box.top},
                                  {s.box.left + s.box.width - 1, s.box.top},
                                  {s.box.left + s.box.width - 1, s.box.top + s.box.height - 1},
                                  {s.box.left, s.box.top + s.box.height - 1}};
        sink.Polygon(corners, 4);
    }
    // A thin frame, and the values at its two ends in the z scale's colour.
    const TBox& first = stripes.front().box;
    const TBox& last = stripes.back().box;
    const Point tl{first.left - 1, first.top - 1};
    const Point br{last.left + last.width, last.top + last.height};
    const TColor text = m.Axis(AxisId::Z).color;
    sink.SetPenColor(text);
    sink.Line(tl, {br.x, tl.y});
    sink.Line({br.x, tl.y}, br);
    sink.Line(br, {tl.x, br.y});
    sink.Line({tl.x, br.y}, tl);
    sink.SetLabelFont(kLabelPixelSize);
    sink.SetBrushClear();
    const TTextMetrics metrics = sink.TextMetrics();
    const double high = m.ColorScaleHigh(), low = m.ColorScaleLow();
    sink.Text({br.x + 4, tl.y}, metrics.ascent, TickLabel(high, low, high, m.Axis(AxisId::Z).decPlace));
    sink.Text({br.x + 4, br.y - metrics.height}, metrics.ascent, TickLabel(low, low, high, m.Axis(AxisId::Z).decPlace));
}

template <ChartSink Sink>
void DrawFrame(const TChartModel& m, Sink& sink, Size size) {
    const TFrameStyle style = m.FrameStyle();
    if (style == fsNone) return;
    // A one-pixel border: plain in ColorFrame, or a light and a dark side.
    const int right = size.width - 1;
    const int bottom = size.height - 1;
    TColor topLeft = m.ColorFrame(), bottomRight = m.ColorFrame();
    if (style == fsLowered || style == fsEngraved) {
        topLeft = clGray;
        bottomRight = clWhite;
    } else if (style == fsRaised || style == fsEmbossed) {
        topLeft = clWhite;
        bottomRight = clGray;
    }
    sink.SetPenColor(topLeft);
    sink.Line({0, bottom}, {0, 0});
    sink.Line({0, 0}, {right, 0});
    sink.SetPenColor(bottomRight);
    sink.Line({right, 0}, {right, bottom});
    sink.Line({right, bottom}, {0, bottom});
}

struct TNoHook {
    void operator()() const {}
};

// The whole picture over size. afterData runs at the data-rendered mark,
// before the frame: the place where an owner may draw on the sink's painter.
template <ChartSink Sink, class AfterData = TNoHook>
void DrawPass(const TChartModel& m, Size size, Sink& sink, TPassScratch& scratch, AfterData&& afterData = {}) {
    const TColor background = m.ColorBakGnd();
    sink.SetPenColor(background);
    sink.SetBrushColor(background);
    sink.FillBackground(background, size);

    const int farthest = m.FarthestCorner();
    const int nearest = 7 - farthest;
    const bool cube = m.BoundBoxStyle() != bbNone;
    if (cube) DrawFacesAndHiddenEdges(m, sink, nearest, farthest);
    DrawCells(m, sink, scratch);
    if (cube) DrawFrontEdges(m, sink, nearest);
    scratch.labelBoxes.clear();
    for (const AxisId id : {AxisId::X, AxisId::Y, AxisId::Z})
        if (m.Axis(id).visible) DrawScale(m, sink, id, nearest, scratch.labelBoxes);
    if (m.AxisNames()) DrawAxisNames(m, sink, nearest, size, scratch.labelBoxes);
    if (m.Legend()) DrawLegend(m, sink, size);

    sink.Mark(Stage::DataRendered);
    afterData();
    DrawFrame(m, sink, size);
}

}  // namespace chart
