// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's model: its properties with the rules their setters follow, its
// grid, the view geometry that follows from them (rotation, projection,
// corners), the order in which cells are painted and which cell is under a
// pixel, the colour coding, and the rotation by a drag.
//
// Setters return whether the picture is to be painted again: a write the
// rules ignore returns false, so does a write of the value already held
// where the rule says so. The caller decides when to paint.
#pragma once

#include "ChartTypes.h"
#include "TMatrix.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace chart {

// First tick value and signed distance between ticks.
struct TTicks {
    double start = 0;
    double step = 0;
};

// One of the three scales.
struct TAxis {
    bool visible = true;
    TColor color = clBlack;
    int decPlace = 1;
    int minTick = 3;
    bool operator==(const TAxis&) const = default;
};
enum class AxisId { X = 0, Y = 1, Z = 2 };

// What a new chart holds: its published properties' start values, given
// here once. The model's members start from ChartDefaults, the widget takes
// its size from it, and the model origin starts at the widget's centre.
struct TChartDefaults {
    int width = 650, height = 500;
    double viewAngleX = 60, viewAngleY = 0, viewAngleZ = 15;
    double magnification = 1.0;
    std::array<double, 3> scaleFact{1.0, 1.0, 1.0};  // x, y, z
    double rangeXLow = -1, rangeXHigh = 1;
    double rangeYLow = -1, rangeYHigh = 1;
    double rangeZLow = -1, rangeZHigh = 1;
    double colorScaleLow = 0, colorScaleHigh = 100;
    TColor colorLow = clBlack;
    TColor colorHigh = clYellow;
    TColor colorMid = 0xFF0000;
    TColorCodingMode colorCodingMode = ccmTwoColors;
    bool colorCodeAvg = false;
    bool meshVisible = true;
    TColor colorMesh = clBlack;
    TColor colorBakGnd = clWhite;
    bool gaps = false, axisNames = false, legend = false;
    TBoundingBox boundBoxStyle = bbFaces;
    TColor colorCubeFrame = 0x404040;
    TColor colorCubeHidLin = 0xB0B0B0;
    TColor colorCubeFaceLow = 0xC0C0C0;
    TColor colorCubeFaceHigh = 0xFEEEEE;
    std::array<TAxis, 3> axes{TAxis{true, clRed, 1, 3}, TAxis{true, clBlue, 1, 3}, TAxis{true, clBlack, 2, 3}};
    TFrameStyle frameStyle = fsLowered;
    TColor colorFrame = clBlack;
    TColorScheme colorScheme = csSystem;
    TMouseActMode mouseAction = maRotate;
    bool operator==(const TChartDefaults&) const = default;
};
inline constexpr TChartDefaults ChartDefaults{};

// The order in which the drawing pass paints the cells: rows from rowFirst
// by rowStep, within each row the columns from columnFirst by columnStep; a
// cell is named by its first corner (column, row).
struct TCellOrder {
    int rowFirst = 1, rowStep = 1;
    int columnFirst = 1, columnStep = 1;
};

// The cell painted last over a pixel, and the grid point of its four corners
// nearest to the pixel on the screen.
struct TPick {
    int column = 0, row = 0;            // the cell's first corner
    int pointColumn = 0, pointRow = 0;  // the nearest corner
};

// The view values a drag's observer may write straight into, without the
// setter rules.
struct TViewRefs {
    int& centX;
    int& centY;
    double& viewAngleX;
    double& viewAngleZ;
    double& magnification;
};

using TRotationMatrix = std::array<std::array<double, 3>, 3>;

class TChartModel {
public:
    // Edge length of the axes cube in model units; half of it is the corner coordinate.
    static constexpr int BoxExtent = 300;
    static constexpr int BoxHalf = BoxExtent / 2;

    TChartModel();

    // --- View -------------------------------------------------------------
    double ViewAngleX() const { return viewAngleX_; }
    bool SetViewAngleX(double v);  // normalised into 0 ... 360
    double ViewAngleZ() const { return viewAngleZ_; }
    bool SetViewAngleZ(double v);
    double Magnification() const { return magnification_; }
    bool SetMagnification(double v);  // clamped to 0.001 ... 3
    int CentX() const { return centX_; }
    bool SetCentX(int v, int width);  // clamped to -width ... 2 width
    int CentY() const { return centY_; }
    bool SetCentY(int v, int height);  // clamped to -height ... 2 height
    // Places the model origin without the rules, as a new chart does.
    void PlaceCentre(int x, int y);
    double ScaleFact(AxisId a) const { return scaleFact_[Index(a)]; }
    bool SetScaleFact(AxisId a, double v);

    // --- Ranges (a pair's two ends never become equal) ---------------------
    double RangeXLow() const { return rangeXLow_; }
    bool SetRangeXLow(double v) { return SetRange(rangeXLow_, rangeXHigh_, v, true); }
    double RangeXHigh() const { return rangeXHigh_; }
    bool SetRangeXHigh(double v) { return SetRange(rangeXHigh_, rangeXLow_, v, false); }
    double RangeYLow() const { return rangeYLow_; }
    bool SetRangeYLow(double v) { return SetRange(rangeYLow_, rangeYHigh_, v, true); }
    double RangeYHigh() const { return rangeYHigh_; }
    bool SetRangeYHigh(double v) { return SetRange(rangeYHigh_, rangeYLow_, v, false); }
    double RangeZLow() const { return rangeZLow_; }
    bool SetRangeZLow(double v) { return SetRange(rangeZLow_, rangeZHigh_, v, true); }
    double RangeZHigh() const { return rangeZHigh_; }
    bool SetRangeZHigh(double v) { return SetRange(rangeZHigh_, rangeZLow_, v, false); }

    // --- Colour coding -----------------------------------------------------
    double ColorScaleLow() const { return colorScaleLow_; }
    bool SetColorScaleLow(double v);  // ignored unless below ColorScaleHigh
    double ColorScaleHigh() const { return colorScaleHigh_; }
    bool SetColorScaleHigh(double v);  // ignored unless above ColorScaleLow
    TColor ColorLow() const { return colorLow_; }
    bool SetColorLow(TColor c) { return SetColor(colorLow_, c); }
    TColor ColorHigh() const { return colorHigh_; }
    bool SetColorHigh(TColor c) { return SetColor(colorHigh_, c); }
    bool ColorCodeAvg() const { return colorCodeAvg_; }
    bool SetColorCodeAvg(bool b) { return SetChanged(colorCodeAvg_, b); }
    bool MeshVisible() const { return meshVisible_; }
    bool SetMeshVisible(bool b) { return SetChanged(meshVisible_, b); }
    TColor ColorMesh() const { return colorMesh_; }
    bool SetColorMesh(TColor c) { return SetColor(colorMesh_, c); }
    TColor ColorBakGnd() const { return colorBakGnd_; }
    bool SetColorBakGnd(TColor c) { return SetColor(colorBakGnd_, c); }

    // --- Cube ---------------------------------------------------------------
    TBoundingBox BoundBoxStyle() const { return boundBoxStyle_; }
    bool SetBoundBoxStyle(TBoundingBox b) { return SetChanged(boundBoxStyle_, b); }
    TColor ColorCubeFrame() const { return colorCubeFrame_; }
    bool SetColorCubeFrame(TColor c) { return SetColor(colorCubeFrame_, c); }
    TColor ColorCubeHidLin() const { return colorCubeHidLin_; }
    bool SetColorCubeHidLin(TColor c) { return SetColor(colorCubeHidLin_, c); }
    TColor ColorCubeFaceLow() const { return colorCubeFaceLow_; }
    bool SetColorCubeFaceLow(TColor c) { return SetColor(colorCubeFaceLow_, c); }
    TColor ColorCubeFaceHigh() const { return colorCubeFaceHigh_; }
    bool SetColorCubeFaceHigh(TColor c) { return SetColor(colorCubeFaceHigh_, c); }

    // --- Scales -------------------------------------------------------------
    const TAxis& Axis(AxisId a) const { return axis_[Index(a)]; }
    bool SetVisible(AxisId a, bool b);
    bool SetAxisColor(AxisId a, TColor c) { return SetColor(axis_[Index(a)].color, c); }
    bool SetDecPlace(AxisId a, int n);  // clamped to -2 ... 12
    bool SetMinTick(AxisId a, int n);   // clamped to 2 ... 20

    // --- Frame ---------------------------------------------------------------
    TFrameStyle FrameStyle() const { return frameStyle_; }
    bool SetFrameStyle(TFrameStyle s) { return SetChanged(frameStyle_, s); }
    TColor ColorFrame() const { return colorFrame_; }
    bool SetColorFrame(TColor c) { return SetColor(colorFrame_, c); }
    // --- Kept only for the published interface -----------------------------
    // Stored and read back, never read by the drawing: the chart turns about
    // X and Z only (ViewAngleY stays 0; every rotation drag resets it), codes
    // by two colours whatever the mode and the scheme, and of the mouse modes
    // only maRotate acts.
    double ViewAngleY() const { return viewAngleY_; }
    TColor ColorMid() const { return colorMid_; }
    bool SetColorMid(TColor c) { return SetColor(colorMid_, c); }
    TColorCodingMode ColorCodingMode() const { return colorCodingMode_; }
    bool SetColorCodingMode(TColorCodingMode m) { return SetChanged(colorCodingMode_, m); }
    TColorScheme ColorScheme() const { return colorScheme_; }
    bool SetColorScheme(TColorScheme s) { return SetChanged(colorScheme_, s); }
    TMouseActMode MouseAction() const { return mouseAction_; }
    void SetMouseAction(TMouseActMode m) { mouseAction_ = m; }

    // --- Data ---------------------------------------------------------------
    TMatrix& Grid() { return grid_; }
    const TMatrix& Grid() const { return grid_; }
    // Grid points whose value is no value of the function (the owner knows
    // why), point (i, j) at (i - 1) * rows + (j - 1); a mask of another size
    // than the grid counts as empty.
    void SetUndefinedPoints(std::vector<bool> undefined) { undefined_ = std::move(undefined); }
    // --- Options that keep a picture from misleading (all off at start) -----
    // Leaves out every cell with a corner that is undefined or not finite:
    // not drawn, no mesh, not picked.
    bool Gaps() const { return gaps_; }
    bool SetGaps(bool b) { return SetChanged(gaps_, b); }
    // Writes x, y and z beside the outer end of the scales' edges.
    bool AxisNames() const { return axisNames_; }
    bool SetAxisNames(bool b) { return SetChanged(axisNames_, b); }
    // A bar of the colour gradation in the top left corner, with the values
    // that get ColorHigh and ColorLow.
    bool Legend() const { return legend_; }
    bool SetLegend(bool b) { return SetChanged(legend_, b); }
    // Whether the cell with first corner (column, row) is drawn.
    bool CellShown(int column, int row) const;

    // --- Rotation by a drag -------------------------------------------------
    // A mouse move over a picture of width x height. Without a button down it
    // marks where the next drag starts from. With the left button down and
    // the point inside (edges included) it turns the view by 360 degrees per
    // width about z and per height in tilt, from the marked start, and
    // returns true: the caller then lets an observer write into ViewRefs(),
    // calls RebuildRotationMatrix() and paints.
    bool DragTo(bool leftButton, bool rightButton, int x, int y, int width, int height);
    TViewRefs ViewRefs() { return {centX_, centY_, viewAngleX_, viewAngleZ_, magnification_}; }

    // --- Geometry -------------------------------------------------------------
    void RebuildRotationMatrix();
    const TRotationMatrix& RotationMatrix() const { return rotation_; }
    double ZScale() const { return zScale_; }
    double ZOffset() const { return zOffset_; }
    // Model position of grid column i / row j (1-based).
    double GridModelX(int column) const;
    double GridModelY(int row) const;
    // ZScale * v + ZOffset, formed from the range in long double: for a
    // range only a few units in the last place wide the double sum cancels
    // two numbers near 300 * 2^52 and misses the cube by hundreds of units.
    double ModelZ(double value) const {
        return static_cast<double>((static_cast<long double>(value) - rangeZLow_) * BoxExtent /
                                       (static_cast<long double>(rangeZHigh_) - rangeZLow_) -
                                   BoxHalf);
    }
    // A model point stretched by ScaleFact and projected to a pixel.
    Point Project(double x, double y, double z) const;
    // Depth of a point already stretched: greater is nearer to the viewer.
    double Depth(double x, double y, double z) const;
    // Cube corner c (0 ... 7) in model units.
    static std::array<double, 3> Corner(int c);
    Point ProjectCorner(int c) const;
    int NearestCorner() const { return 7 - FarthestCorner(); }
    int FarthestCorner() const;
    // Two-colour coding of a value between ColorScaleLow and ColorScaleHigh.
    TColor CodeColor(double value) const;
    // The value a cell's colour comes from: the mean or the highest of its corners.
    double CellValue(int column, int row) const;

    // --- Cells -------------------------------------------------------------------
    TCellOrder CellOrder() const;
    // Nothing over the background or for a grid too small to draw cells.
    std::optional<TPick> PickCell(Point p) const;

private:
    static constexpr int Index(AxisId a) { return static_cast<int>(a); }
    template <class T>
    static bool SetChanged(T& stored, T v) {
        if (v == stored) return false;
        stored = v;
        return true;
    }
    bool SetAngle(double& stored, double v);
    bool SetRange(double& stored, double partner, double v, bool isLow);
    static bool SetColor(TColor& stored, TColor c);
    void RebuildZScale();

    struct DragOrigin {
        int x = 0;
        int y = 0;
        int centX = 0;
        int centY = 0;
        double magnification = 0;
        double viewAngleX = 0;
        double viewAngleZ = 0;
    };

    TMatrix grid_;
    std::vector<bool> undefined_;
    static constexpr const TChartDefaults& D = ChartDefaults;
    bool gaps_ = D.gaps;
    bool axisNames_ = D.axisNames;
    bool legend_ = D.legend;

    double viewAngleX_ = D.viewAngleX;
    double viewAngleY_ = D.viewAngleY;
    double viewAngleZ_ = D.viewAngleZ;
    double magnification_ = D.magnification;
    int centX_ = 0;  // placed by the owner, which knows the picture's size
    int centY_ = 0;
    std::array<double, 3> scaleFact_ = D.scaleFact;
    double rangeXLow_ = D.rangeXLow, rangeXHigh_ = D.rangeXHigh;
    double rangeYLow_ = D.rangeYLow, rangeYHigh_ = D.rangeYHigh;
    double rangeZLow_ = D.rangeZLow, rangeZHigh_ = D.rangeZHigh;
    double colorScaleLow_ = D.colorScaleLow, colorScaleHigh_ = D.colorScaleHigh;
    TColor colorLow_ = D.colorLow;
    TColor colorHigh_ = D.colorHigh;
    TColor colorMid_ = D.colorMid;
    TColorCodingMode colorCodingMode_ = D.colorCodingMode;
    bool colorCodeAvg_ = D.colorCodeAvg;
    bool meshVisible_ = D.meshVisible;
    TColor colorMesh_ = D.colorMesh;
    TColor colorBakGnd_ = D.colorBakGnd;
    TBoundingBox boundBoxStyle_ = D.boundBoxStyle;
    TColor colorCubeFrame_ = D.colorCubeFrame;
    TColor colorCubeHidLin_ = D.colorCubeHidLin;
    TColor colorCubeFaceLow_ = D.colorCubeFaceLow;
    TColor colorCubeFaceHigh_ = D.colorCubeFaceHigh;
    std::array<TAxis, 3> axis_ = D.axes;
    TFrameStyle frameStyle_ = D.frameStyle;
    TColor colorFrame_ = D.colorFrame;
    TColorScheme colorScheme_ = D.colorScheme;
    TMouseActMode mouseAction_ = D.mouseAction;

    TRotationMatrix rotation_{};
    double zScale_ = 150;
    double zOffset_ = 0;
    DragOrigin dragOrigin_;
};

// Nearest integer, halves to the even neighbour; clamped far outside any picture.
int RoundPixel(double v);

// Round-number ticks for the interval lo ... hi with at least n intervals.
TTicks NiceTicks(double lo, double hi, int n);
// A scale label for tick value v on the interval low ... high: plain ASCII.
std::string TickLabel(double v, double low, double high, int decimals);

}  // namespace chart
