// SPDX-License-Identifier: GPL-3.0-or-later
// TPlot3D: a surface chart. Shows the values of its Grid as colour-coded
// quadrilaterals in an orthographic view given by two angles, optionally
// inside a shaded axes cube with tick scales, and turns the view when the
// user drags over it with the left button.
//
// Every property write repaints at once unless SuppressPaint is on; wrap a
// batch of writes in SetSuppressPaint(true) ... (false) to paint once at the
// end. A paint draws straight into the window's off-screen buffer, which Qt
// then shows; where that cannot be done at once (the window not yet on the
// screen, a scaled screen) it is composed in an image of the chart's own and
// copied over later.
#pragma once

#include "Plot3DTypes.h"
#include "TMatrix.h"

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QPoint>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class TPlot3DCanvas;
struct TPlot3DCanvasCache;

// Keys and buttons held during a mouse move.
struct TShiftState {
    Qt::KeyboardModifiers keys;
    Qt::MouseButtons buttons;
};

// First tick value and signed distance between ticks.
struct TTicks {
    double start = 0;
    double step = 0;
};

class TPlot3D : public QWidget {
    Q_OBJECT

public:
    using TMouseActionEvent =
        std::function<void(TPlot3D& sender, int& CenterX, int& CenterY, double& RotXAngle,
                           double& RotZAngle, double& Magnification, TShiftState shift)>;
    using TRenderEvent = std::function<void(TPlot3D& sender, QPainter& canvas)>;
    using TRotationMatrix = std::array<std::array<double, 3>, 3>;

    // Edge length of the axes cube in model units; half of it is the corner coordinate.
    static constexpr int BoxExtent = 300;
    static constexpr int BoxHalf = BoxExtent / 2;

    explicit TPlot3D(QWidget* parent = nullptr);
    ~TPlot3D() override;

    TPlot3D(const TPlot3D&) = delete;
    TPlot3D& operator=(const TPlot3D&) = delete;

    // --- View -------------------------------------------------------------
    double ViewAngleX() const { return viewAngleX_; }
    void SetViewAngleX(double v);  // normalised into 0 ... 360
    double ViewAngleZ() const { return viewAngleZ_; }
    void SetViewAngleZ(double v);
    // Stored, never read by the drawing: always 0 (every rotation drag resets
    // it); the chart turns about X and Z only.
    double ViewAngleY() const { return viewAngleY_; }
    double Magnification() const { return magnification_; }
    void SetMagnification(double v);  // clamped to 0.001 ... 3
    int CentX() const { return centX_; }
    void SetCentX(int v);  // clamped to -Width ... 2 Width
    int CentY() const { return centY_; }
    void SetCentY(int v);  // clamped to -Height ... 2 Height
    double ScaleFactX() const { return scaleFact_[0]; }
    void SetScaleFactX(double v);
    double ScaleFactY() const { return scaleFact_[1]; }
    void SetScaleFactY(double v);
    double ScaleFactZ() const { return scaleFact_[2]; }
    void SetScaleFactZ(double v);

    // --- Ranges (a pair's two ends never become equal) ---------------------
    double RangeXLow() const { return rangeXLow_; }
    void SetRangeXLow(double v);
    double RangeXHigh() const { return rangeXHigh_; }
    void SetRangeXHigh(double v);
    double RangeYLow() const { return rangeYLow_; }
    void SetRangeYLow(double v);
    double RangeYHigh() const { return rangeYHigh_; }
    void SetRangeYHigh(double v);
    double RangeZLow() const { return rangeZLow_; }
    void SetRangeZLow(double v);
    double RangeZHigh() const { return rangeZHigh_; }
    void SetRangeZHigh(double v);

    // --- Colour coding -----------------------------------------------------
    double ColorScaleLow() const { return colorScaleLow_; }
    void SetColorScaleLow(double v);  // ignored unless below ColorScaleHigh
    double ColorScaleHigh() const { return colorScaleHigh_; }
    void SetColorScaleHigh(double v);  // ignored unless above ColorScaleLow
    TColor ColorLow() const { return colorLow_; }
    void SetColorLow(TColor c);
    TColor ColorHigh() const { return colorHigh_; }
    void SetColorHigh(TColor c);
    // Stored, never read by the drawing: the coding has two colours.
    TColor ColorMid() const { return colorMid_; }
    void SetColorMid(TColor c);
    // Stored, never read by the drawing: every mode codes by two colours.
    TColorCodingMode ColorCodingMode() const { return colorCodingMode_; }
    void SetColorCodingMode(TColorCodingMode m);
    bool ColorCodeAvg() const { return colorCodeAvg_; }
    void SetColorCodeAvg(bool b);
    bool MeshVisible() const { return meshVisible_; }
    void SetMeshVisible(bool b);
    TColor ColorMesh() const { return colorMesh_; }
    void SetColorMesh(TColor c);
    TColor ColorBakGnd() const { return colorBakGnd_; }
    void SetColorBakGnd(TColor c);

    // --- Cube ---------------------------------------------------------------
    TBoundingBox BoundBoxStyle() const { return boundBoxStyle_; }
    void SetBoundBoxStyle(TBoundingBox b);
    TColor ColorCubeFrame() const { return colorCubeFrame_; }
    void SetColorCubeFrame(TColor c);
    TColor ColorCubeHidLin() const { return colorCubeHidLin_; }
    void SetColorCubeHidLin(TColor c);
    TColor ColorCubeFaceLow() const { return colorCubeFaceLow_; }
    void SetColorCubeFaceLow(TColor c);
    TColor ColorCubeFaceHigh() const { return colorCubeFaceHigh_; }
    void SetColorCubeFaceHigh(TColor c);

    // --- Scales -------------------------------------------------------------
    bool VisibleXCoords() const { return axis_[0].visible; }
    void SetVisibleXCoords(bool b);
    bool VisibleYCoords() const { return axis_[1].visible; }
    void SetVisibleYCoords(bool b);
    bool VisibleZCoords() const { return axis_[2].visible; }
    void SetVisibleZCoords(bool b);
    TColor ColorXCoords() const { return axis_[0].color; }
    void SetColorXCoords(TColor c);
    TColor ColorYCoords() const { return axis_[1].color; }
    void SetColorYCoords(TColor c);
    TColor ColorZCoords() const { return axis_[2].color; }
    void SetColorZCoords(TColor c);
    int DecPlaceX() const { return axis_[0].decPlace; }
    void SetDecPlaceX(int n);  // clamped to -2 ... 12
    int DecPlaceY() const { return axis_[1].decPlace; }
    void SetDecPlaceY(int n);
    int DecPlaceZ() const { return axis_[2].decPlace; }
    void SetDecPlaceZ(int n);
    int MinTickX() const { return axis_[0].minTick; }
    void SetMinTickX(int n);  // clamped to 2 ... 20
    int MinTickY() const { return axis_[1].minTick; }
    void SetMinTickY(int n);
    int MinTickZ() const { return axis_[2].minTick; }
    void SetMinTickZ(int n);

    // --- Frame, mouse -------------------------------------------------------
    TFrameStyle FrameStyle() const { return frameStyle_; }
    // A one-pixel border around the picture: fsNone draws none, fsSimple one
    // in ColorFrame; fsLowered and fsEngraved grey top and left, white bottom
    // and right; fsRaised and fsEmbossed the other way round.
    void SetFrameStyle(TFrameStyle s);
    TColor ColorFrame() const { return colorFrame_; }
    void SetColorFrame(TColor c);
    // Stored, never read by the drawing.
    TColorScheme ColorScheme() const { return colorScheme_; }
    void SetColorScheme(TColorScheme s);
    TMouseActMode MouseAction() const { return mouseAction_; }
    void SetMouseAction(TMouseActMode m) { mouseAction_ = m; }

    // --- Events -------------------------------------------------------------
    // Called on every rotating drag move with references to the chart's own
    // CentX, CentY, ViewAngleX, ViewAngleZ and Magnification; writes go
    // straight into the chart, without the setter rules. Painting is
    // suppressed while it runs: the move paints once, after it.
    TMouseActionEvent OnMouseAction;
    // Called at the end of every drawing pass with the pass's painter; the
    // pen, brush and font a paint leaves there are kept for the following
    // paints.
    TRenderEvent OnDataRendered;

    // --- Data, painting -----------------------------------------------------
    TMatrix& Grid() { return grid_; }
    const TMatrix& Grid() const { return grid_; }

    bool SuppressPaint() const { return suppressPaint_; }
    void SetSuppressPaint(bool b);  // releasing it paints once

    int Width() const { return width(); }
    int Height() const { return height(); }

    // Draws the whole picture and shows it. Does nothing while SuppressPaint
    // is on or the widget is not visible.
    void Paint();
    void Repaint() { Paint(); }
    // Runs the same drawing pass regardless of SuppressPaint and visibility
    // (for the headless renderer and tests) and returns the picture.
    QImage Render();
    // The picture of the last paint as it is shown (blank before the first).
    const QImage& OffscreenImage();
    // Runs the same drawing pass with any painter (an image of another size,
    // a vector picture, a printer): the chart's pixel (x, y) is the painter's
    // point (x, y), so the caller's transform places and scales the picture.
    // The painter's state is restored; the chart's own picture and canvas
    // state stay as they are.
    void DrawOn(QPainter& painter);
    // Number of pictures Paint has composed so far.
    int PaintCount() const { return paintCount_; }
    // Optional observer of every primitive drawn; not owned; nullptr for none.
    void SetRecorder(TPlot3DRecorder* recorder) { recorder_ = recorder; }

    // The mouse-move handling, also reachable without a real mouse event.
    void MouseMove(TShiftState shift, int x, int y);

    // --- Geometry (read access for tests and tools) -------------------------
    const TRotationMatrix& RotationMatrix() const { return rotation_; }
    double ZScale() const { return zScale_; }
    double ZOffset() const { return zOffset_; }
    // Model position of grid column i / row j (1-based) and the height of a value.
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
    QPoint Project(double x, double y, double z) const;
    // Depth of a point already stretched: greater is nearer to the viewer.
    double Depth(double x, double y, double z) const;
    // Cube corner c (0 ... 7) in model units.
    static std::array<double, 3> Corner(int c);
    int NearestCorner() const;
    int FarthestCorner() const;
    // Two-colour coding of a value between ColorScaleLow and ColorScaleHigh.
    TColor CodeColor(double value) const;

    // --- Picking (Plot3DPick.cpp) ----------------------------------------------
    // The order in which the drawing pass paints the cells: rows from
    // rowFirst by rowStep, within each row the columns from columnFirst by
    // columnStep; a cell is named by its first corner (column, row).
    struct TCellOrder {
        int rowFirst = 1, rowStep = 1;
        int columnFirst = 1, columnStep = 1;
    };
    TCellOrder CellOrder() const;
    // The cell painted last over pixel p, and the grid point of its four
    // corners nearest to p on the screen.
    struct TPick {
        int column = 0, row = 0;                // the cell's first corner
        int pointColumn = 0, pointRow = 0;      // the nearest corner
    };
    // Nothing over the background or for a grid too small to draw cells.
    std::optional<TPick> PickCell(QPoint p) const;

    // Round-number ticks for the interval lo ... hi with at least n intervals.
    static TTicks NiceTicks(double lo, double hi, int n);
    // A scale label for tick value v on the interval low ... high.
    static QString TickLabel(double v, double low, double high, int decimals);
    // Nearest integer, halves to the even neighbour; clamped far outside any picture.
    static int RoundPixel(double v);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Axis {
        bool visible = true;
        TColor color = clBlack;
        int decPlace = 1;
        int minTick = 3;
    };
    struct DragState {
        int x = 0;
        int y = 0;
        int centX = 0;
        int centY = 0;
        double magnification = 0;
        double viewAngleX = 0;
        double viewAngleZ = 0;
    };
    enum class AxisId { X = 0, Y = 1, Z = 2 };

    // Setter helpers.
    void Changed();  // paint unless suppressed
    void SetAngle(double& stored, double v);
    void SetRange(double& stored, double partner, double v, bool isLow);
    void SetColor(TColor& stored, TColor c);
    void SetDecPlace(Axis& axis, int n);
    void SetMinTick(Axis& axis, int n);
    void SetVisible(Axis& axis, bool b);

    // Geometry.
    void RebuildRotationMatrix();
    void RebuildZScale();
    double ProjectX(double x, double y) const;

    // The pen, brush and font a paint leaves for the next one.
    struct TCanvasState {
        QPen pen;
        QBrush brush;
        QFont font;
    };
    // Where the picture of the last paint is kept.
    enum class TPictureAt { Image, Screen };

    // The drawing pass and its parts.
    void Compose();
    // One paint on any painter: from the canvas state the last paint left,
    // which this one leaves for the next. wholeImage: the image the painter
    // draws on, if the picture covers it whole; nullptr otherwise.
    void PaintPass(QPainter& painter, QSize size, QImage* wholeImage);
    // The last paint's picture again, when only the screen has it; the canvas
    // state stays as that paint left it.
    void RedrawShownPicture(QPainter& painter);
    QImage ShownPicture();
    // A paint's pass, drawn straight into the window's buffer.
    void PaintOnScreen(const QPaintEvent& event);
    // The window's buffer if Qt keeps it as an image, and where the chart's
    // last picture is in it.
    QImage* WindowBuffer() const;
    QRect AreaInWindow() const;
    // Inside paintEvent: whether it paints the window's buffer (not a grab).
    bool PaintingIntoWindowBuffer() const;
    // The blank picture a control has before its first paint.
    void MakeBlankPicture();
    // The pass itself: from the given canvas state, the background (filled
    // in wholeImage as for PaintPass), the chart and its frame over a picture
    // of this size.
    void DrawPass(QPainter& painter, QSize size, const TCanvasState& start, TPlot3DCanvasCache& cache,
                  TPlot3DRecorder* recorder, QImage* wholeImage);
    void DrawChart(TPlot3DCanvas& canvas);
    void ProjectGrid();
    void DrawCells(TPlot3DCanvas& canvas);
    void DrawFacesAndHiddenEdges(TPlot3DCanvas& canvas, int nearest, int farthest);
    void DrawFrontEdges(TPlot3DCanvas& canvas, int nearest);
    void DrawScale(TPlot3DCanvas& canvas, AxisId id, int nearest);
    void DrawFrame(TPlot3DCanvas& canvas, QSize size);
    QPoint ProjectCorner(int c) const;

    TMatrix grid_;

    double viewAngleX_ = 60;
    double viewAngleY_ = 0;
    double viewAngleZ_ = 15;
    double magnification_ = 1.0;
    int centX_ = 0;
    int centY_ = 0;
    std::array<double, 3> scaleFact_{1.0, 1.0, 1.0};
    double rangeXLow_ = -1, rangeXHigh_ = 1;
    double rangeYLow_ = -1, rangeYHigh_ = 1;
    double rangeZLow_ = -1, rangeZHigh_ = 1;
    double colorScaleLow_ = 0, colorScaleHigh_ = 100;
    TColor colorLow_ = clBlack;
    TColor colorHigh_ = clYellow;
    TColor colorMid_ = 0xFF0000;
    TColorCodingMode colorCodingMode_ = ccmTwoColors;
    bool colorCodeAvg_ = false;
    bool meshVisible_ = true;
    TColor colorMesh_ = clBlack;
    TColor colorBakGnd_ = clWhite;
    TBoundingBox boundBoxStyle_ = bbFaces;
    TColor colorCubeFrame_ = 0x404040;
    TColor colorCubeHidLin_ = 0xB0B0B0;
    TColor colorCubeFaceLow_ = 0xC0C0C0;
    TColor colorCubeFaceHigh_ = 0xFEEEEE;
    std::array<Axis, 3> axis_{Axis{true, clRed, 1, 3}, Axis{true, clBlue, 1, 3},
                              Axis{true, clBlack, 2, 3}};
    TFrameStyle frameStyle_ = fsLowered;
    TColor colorFrame_ = clBlack;
    TColorScheme colorScheme_ = csSystem;
    TMouseActMode mouseAction_ = maRotate;

    TRotationMatrix rotation_{};
    double zScale_ = 150;
    double zOffset_ = 0;
    DragState dragOrigin_;

    bool suppressPaint_ = false;
    int paintCount_ = 0;
    // Made at the first paint that cannot go to the screen, or blank when
    // first shown or read before it: a picture that is never seen costs no
    // memory.
    QImage offscreen_;
    QSize blankSize_;
    TPictureAt pictureAt_ = TPictureAt::Image;
    // A paint asked for the screen and not yet drawn there.
    bool screenPassDue_ = false;
    QSize shownSize_;
    // What the canvas keeps from one paint to the next, and what the last
    // paint started from.
    TCanvasState canvas_;
    TCanvasState lastPassStart_;
    std::unique_ptr<TPlot3DCanvasCache> canvasCache_;
    // Projected grid points of the current paint, reused between paints.
    std::vector<QPoint> gridPoints_;
    TPlot3DRecorder* recorder_ = nullptr;
};
