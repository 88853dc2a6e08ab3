// SPDX-License-Identifier: GPL-3.0-or-later
// TPlot3D: a surface chart. Shows the values of its Grid as colour-coded
// quadrilaterals in an orthographic view given by two angles, optionally
// inside a shaded axes cube with tick scales, and turns the view when the
// user drags over it with the left button.
//
// Every property write repaints at once unless SuppressPaint is on; wrap a
// batch of writes in SetSuppressPaint(true) ... (false) to paint once at the
// end. The widget is a Qt adapter over the chart library: the properties'
// rules, the geometry and the drawing pass are chart::TChartModel's and
// chart::DrawPass's, painted here through the Qt sink. A paint draws
// straight into the window's off-screen buffer, which Qt then shows; where
// that cannot be done at once (the window not yet on the screen, a scaled
// screen) it is composed in an image of the chart's own and copied over later.
#pragma once

#include "ChartModel.h"
#include "ChartPass.h"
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
#include <utility>
#include <vector>

class QPainter;
class TPlot3DCanvas;
struct TPlot3DCanvasCache;

// Keys and buttons held during a mouse move.
struct TShiftState {
    Qt::KeyboardModifiers keys;
    Qt::MouseButtons buttons;
};

// What a mouse action hands its handler: the chart's own view values, by
// reference (a write goes straight into the chart, past the setters'
// clamps), and the keys and buttons held.
struct TMouseAction {
    int& centerX;
    int& centerY;
    double& rotXAngle;
    double& rotZAngle;
    double& magnification;
    TShiftState shift;
};

using TTicks = chart::TTicks;

class TPlot3D : public QWidget {
    Q_OBJECT

public:
    using TMouseActionEvent = std::function<void(TPlot3D& sender, const TMouseAction& action)>;
    using TRenderEvent = std::function<void(TPlot3D& sender, QPainter& canvas)>;
    using TRotationMatrix = chart::TRotationMatrix;
    using TCellOrder = chart::TCellOrder;
    using TPick = chart::TPick;

    // Edge length of the axes cube in model units; half of it is the corner coordinate.
    static constexpr int BoxExtent = chart::TChartModel::BoxExtent;
    static constexpr int BoxHalf = chart::TChartModel::BoxHalf;
    // What a new chart holds: its properties' start values and its size.
    static constexpr const chart::TChartDefaults& Defaults = chart::ChartDefaults;

    explicit TPlot3D(QWidget* parent = nullptr);
    ~TPlot3D() override;

    TPlot3D(const TPlot3D&) = delete;
    TPlot3D& operator=(const TPlot3D&) = delete;

    // --- View (the rules are the model's, see ChartModel.h) -------------------
    double ViewAngleX() const { return model_.ViewAngleX(); }
    void SetViewAngleX(double v) { Changed(model_.SetViewAngleX(v)); }  // normalised into 0 ... 360
    double ViewAngleZ() const { return model_.ViewAngleZ(); }
    void SetViewAngleZ(double v) { Changed(model_.SetViewAngleZ(v)); }
    double Magnification() const { return model_.Magnification(); }
    void SetMagnification(double v) { Changed(model_.SetMagnification(v)); }  // clamped to 0.001 ... 3
    int CentX() const { return model_.CentX(); }
    void SetCentX(int v) { Changed(model_.SetCentX(v, width())); }  // clamped to -Width ... 2 Width
    int CentY() const { return model_.CentY(); }
    void SetCentY(int v) { Changed(model_.SetCentY(v, height())); }  // clamped to -Height ... 2 Height
    double ScaleFactX() const { return model_.ScaleFact(chart::AxisId::X); }
    void SetScaleFactX(double v) { Changed(model_.SetScaleFact(chart::AxisId::X, v)); }
    double ScaleFactY() const { return model_.ScaleFact(chart::AxisId::Y); }
    void SetScaleFactY(double v) { Changed(model_.SetScaleFact(chart::AxisId::Y, v)); }
    double ScaleFactZ() const { return model_.ScaleFact(chart::AxisId::Z); }
    void SetScaleFactZ(double v) { Changed(model_.SetScaleFact(chart::AxisId::Z, v)); }

    // --- Ranges (a pair's two ends never become equal) ---------------------
    double RangeXLow() const { return model_.RangeXLow(); }
    void SetRangeXLow(double v) { Changed(model_.SetRangeXLow(v)); }
    double RangeXHigh() const { return model_.RangeXHigh(); }
    void SetRangeXHigh(double v) { Changed(model_.SetRangeXHigh(v)); }
    double RangeYLow() const { return model_.RangeYLow(); }
    void SetRangeYLow(double v) { Changed(model_.SetRangeYLow(v)); }
    double RangeYHigh() const { return model_.RangeYHigh(); }
    void SetRangeYHigh(double v) { Changed(model_.SetRangeYHigh(v)); }
    double RangeZLow() const { return model_.RangeZLow(); }
    void SetRangeZLow(double v) { Changed(model_.SetRangeZLow(v)); }
    double RangeZHigh() const { return model_.RangeZHigh(); }
    void SetRangeZHigh(double v) { Changed(model_.SetRangeZHigh(v)); }

    // --- Colour coding -----------------------------------------------------
    double ColorScaleLow() const { return model_.ColorScaleLow(); }
    void SetColorScaleLow(double v) { Changed(model_.SetColorScaleLow(v)); }  // ignored unless below ColorScaleHigh
    double ColorScaleHigh() const { return model_.ColorScaleHigh(); }
    void SetColorScaleHigh(double v) { Changed(model_.SetColorScaleHigh(v)); }  // ignored unless above ColorScaleLow
    TColor ColorLow() const { return model_.ColorLow(); }
    void SetColorLow(TColor c) { Changed(model_.SetColorLow(c)); }
    TColor ColorHigh() const { return model_.ColorHigh(); }
    void SetColorHigh(TColor c) { Changed(model_.SetColorHigh(c)); }
    bool ColorCodeAvg() const { return model_.ColorCodeAvg(); }
    void SetColorCodeAvg(bool b) { Changed(model_.SetColorCodeAvg(b)); }
    bool MeshVisible() const { return model_.MeshVisible(); }
    void SetMeshVisible(bool b) { Changed(model_.SetMeshVisible(b)); }
    // Options that keep a picture from misleading (see TChartModel); off at start.
    bool Gaps() const { return model_.Gaps(); }
    void SetGaps(bool b) { Changed(model_.SetGaps(b)); }
    bool AxisNames() const { return model_.AxisNames(); }
    void SetAxisNames(bool b) { Changed(model_.SetAxisNames(b)); }
    bool Legend() const { return model_.Legend(); }
    void SetLegend(bool b) { Changed(model_.SetLegend(b)); }
    // The grid points that are no value of the function; read with the gaps on.
    void SetUndefinedPoints(std::vector<bool> undefined) { model_.SetUndefinedPoints(std::move(undefined)); }
    TColor ColorMesh() const { return model_.ColorMesh(); }
    void SetColorMesh(TColor c) { Changed(model_.SetColorMesh(c)); }
    TColor ColorBakGnd() const { return model_.ColorBakGnd(); }
    void SetColorBakGnd(TColor c) { Changed(model_.SetColorBakGnd(c)); }

    // --- Cube ---------------------------------------------------------------
    TBoundingBox BoundBoxStyle() const { return model_.BoundBoxStyle(); }
    void SetBoundBoxStyle(TBoundingBox b) { Changed(model_.SetBoundBoxStyle(b)); }
    TColor ColorCubeFrame() const { return model_.ColorCubeFrame(); }
    void SetColorCubeFrame(TColor c) { Changed(model_.SetColorCubeFrame(c)); }
    TColor ColorCubeHidLin() const { return model_.ColorCubeHidLin(); }
    void SetColorCubeHidLin(TColor c) { Changed(model_.SetColorCubeHidLin(c)); }
    TColor ColorCubeFaceLow() const { return model_.ColorCubeFaceLow(); }
    void SetColorCubeFaceLow(TColor c) { Changed(model_.SetColorCubeFaceLow(c)); }
    TColor ColorCubeFaceHigh() const { return model_.ColorCubeFaceHigh(); }
    void SetColorCubeFaceHigh(TColor c) { Changed(model_.SetColorCubeFaceHigh(c)); }

    // --- Scales -------------------------------------------------------------
    bool VisibleXCoords() const { return model_.Axis(chart::AxisId::X).visible; }
    void SetVisibleXCoords(bool b) { Changed(model_.SetVisible(chart::AxisId::X, b)); }
    bool VisibleYCoords() const { return model_.Axis(chart::AxisId::Y).visible; }
    void SetVisibleYCoords(bool b) { Changed(model_.SetVisible(chart::AxisId::Y, b)); }
    bool VisibleZCoords() const { return model_.Axis(chart::AxisId::Z).visible; }
    void SetVisibleZCoords(bool b) { Changed(model_.SetVisible(chart::AxisId::Z, b)); }
    TColor ColorXCoords() const { return model_.Axis(chart::AxisId::X).color; }
    void SetColorXCoords(TColor c) { Changed(model_.SetAxisColor(chart::AxisId::X, c)); }
    TColor ColorYCoords() const { return model_.Axis(chart::AxisId::Y).color; }
    void SetColorYCoords(TColor c) { Changed(model_.SetAxisColor(chart::AxisId::Y, c)); }
    TColor ColorZCoords() const { return model_.Axis(chart::AxisId::Z).color; }
    void SetColorZCoords(TColor c) { Changed(model_.SetAxisColor(chart::AxisId::Z, c)); }
    int DecPlaceX() const { return model_.Axis(chart::AxisId::X).decPlace; }
    void SetDecPlaceX(int n) { Changed(model_.SetDecPlace(chart::AxisId::X, n)); }  // clamped to -2 ... 12
    int DecPlaceY() const { return model_.Axis(chart::AxisId::Y).decPlace; }
    void SetDecPlaceY(int n) { Changed(model_.SetDecPlace(chart::AxisId::Y, n)); }
    int DecPlaceZ() const { return model_.Axis(chart::AxisId::Z).decPlace; }
    void SetDecPlaceZ(int n) { Changed(model_.SetDecPlace(chart::AxisId::Z, n)); }
    int MinTickX() const { return model_.Axis(chart::AxisId::X).minTick; }
    void SetMinTickX(int n) { Changed(model_.SetMinTick(chart::AxisId::X, n)); }  // clamped to 2 ... 20
    int MinTickY() const { return model_.Axis(chart::AxisId::Y).minTick; }
    void SetMinTickY(int n) { Changed(model_.SetMinTick(chart::AxisId::Y, n)); }
    int MinTickZ() const { return model_.Axis(chart::AxisId::Z).minTick; }
    void SetMinTickZ(int n) { Changed(model_.SetMinTick(chart::AxisId::Z, n)); }

    // --- Frame ---------------------------------------------------------------
    TFrameStyle FrameStyle() const { return model_.FrameStyle(); }
    // A one-pixel border around the picture: fsNone draws none, fsSimple one
    // in ColorFrame; fsLowered and fsEngraved grey top and left, white bottom
    // and right; fsRaised and fsEmbossed the other way round.
    void SetFrameStyle(TFrameStyle s) { Changed(model_.SetFrameStyle(s)); }
    TColor ColorFrame() const { return model_.ColorFrame(); }
    void SetColorFrame(TColor c) { Changed(model_.SetColorFrame(c)); }
    // --- Kept only for the published interface -----------------------------
    // Stored and read back, but nothing draws or acts on them: the chart turns
    // about X and Z only (ViewAngleY stays 0), codes by two colours whatever
    // the mode and the scheme (ColorMid unused), and of the mouse modes only
    // maRotate acts.
    double ViewAngleY() const { return model_.ViewAngleY(); }
    TColor ColorMid() const { return model_.ColorMid(); }
    void SetColorMid(TColor c) { Changed(model_.SetColorMid(c)); }
    TColorCodingMode ColorCodingMode() const { return model_.ColorCodingMode(); }
    void SetColorCodingMode(TColorCodingMode m) { Changed(model_.SetColorCodingMode(m)); }
    TColorScheme ColorScheme() const { return model_.ColorScheme(); }
    void SetColorScheme(TColorScheme s) { Changed(model_.SetColorScheme(s)); }
    TMouseActMode MouseAction() const { return model_.MouseAction(); }
    void SetMouseAction(TMouseActMode m) { model_.SetMouseAction(m); }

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
    TMatrix& Grid() { return model_.Grid(); }
    const TMatrix& Grid() const { return model_.Grid(); }
    // The model the widget shows: what any other sink draws from.
    const chart::TChartModel& Model() const { return model_; }
    // Changes the model through its own setters, the same rules as the
    // properties', and paints once after: for settings the model's users
    // share (the window's design, WindowDesign.h).
    template <class Change>
    void ChangeModel(Change&& change) {
        std::forward<Change>(change)(model_);
        Changed(true);
    }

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
    // The picture of the last paint as it is shown (blank before the first);
    // where that paint went only to the window's buffer, drawn again as it
    // was, never read from there.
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
    const TRotationMatrix& RotationMatrix() const { return model_.RotationMatrix(); }
    double ZScale() const { return model_.ZScale(); }
    double ZOffset() const { return model_.ZOffset(); }
    // Model position of grid column i / row j (1-based) and the height of a value.
    double GridModelX(int column) const { return model_.GridModelX(column); }
    double GridModelY(int row) const { return model_.GridModelY(row); }
    double ModelZ(double value) const { return model_.ModelZ(value); }
    // A model point stretched by ScaleFact and projected to a pixel.
    QPoint Project(double x, double y, double z) const {
        const chart::Point p = model_.Project(x, y, z);
        return {p.x, p.y};
    }
    // Depth of a point already stretched: greater is nearer to the viewer.
    double Depth(double x, double y, double z) const { return model_.Depth(x, y, z); }
    // Cube corner c (0 ... 7) in model units.
    static std::array<double, 3> Corner(int c) { return chart::TChartModel::Corner(c); }
    int NearestCorner() const { return model_.NearestCorner(); }
    int FarthestCorner() const { return model_.FarthestCorner(); }
    // Two-colour coding of a value between ColorScaleLow and ColorScaleHigh.
    TColor CodeColor(double value) const { return model_.CodeColor(value); }

    // --- Picking -------------------------------------------------------------
    // The order in which the drawing pass paints the cells.
    TCellOrder CellOrder() const { return model_.CellOrder(); }
    // The cell painted last over pixel p; nothing over the background or for
    // a grid too small to draw cells.
    std::optional<TPick> PickCell(QPoint p) const { return model_.PickCell({p.x(), p.y()}); }

    // Round-number ticks for the interval lo ... hi with at least n intervals.
    static TTicks NiceTicks(double lo, double hi, int n) { return chart::NiceTicks(lo, hi, n); }
    // A scale label for tick value v on the interval low ... high.
    static QString TickLabel(double v, double low, double high, int decimals) {
        return QString::fromStdString(chart::TickLabel(v, low, high, decimals));
    }
    // Nearest integer, halves to the even neighbour; clamped far outside any picture.
    static int RoundPixel(double v) { return chart::RoundPixel(v); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A focus frame shows that the chart takes keys.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Paints when a setter's rule says the picture changed.
    void Changed(bool due) {
        if (due) Paint();
    }

    // The pen, brush and font a paint leaves for the next one.
    struct TCanvasState {
        QPen pen;
        QBrush brush;
        QFont font;
    };
    // What the last paint drew, while its picture lives only in the window's
    // buffer: enough to draw it again, since the buffer is read by no one
    // outside a paint.
    struct TShown {
        bool onScreen = false;
        chart::TChartModel model;
        TCanvasState start;
        QSize size;
    };

    // The drawing pass and its parts.
    void Compose();
    // One paint on any painter: from the canvas state the last paint left,
    // which this one leaves for the next. wholeImage: the image the painter
    // draws on, if the picture covers it whole; nullptr otherwise.
    void PaintPass(QPainter& painter, QSize size, QImage* wholeImage);
    // The picture of the last paint again, when only the window's buffer has
    // it; the canvas state stays as that paint left it.
    void RedrawShown(QPainter& painter, QImage* wholeImage);
    // A paint's pass, drawn straight into the window's buffer where it can.
    void PaintOnScreen(const QPaintEvent& event);
    void DrawFocusFrame(QPainter& painter);
    // The blank picture a control has before its first paint.
    void MakeBlankPicture();
    // The pass itself: the model's picture over a picture of this size, from
    // the given canvas state, the background filled in wholeImage as for
    // PaintPass.
    void DrawPass(QPainter& painter, const chart::TChartModel& model, QSize size, const TCanvasState& start,
                  TPlot3DCanvasCache& cache, TPlot3DRecorder* recorder, QImage* wholeImage);
    chart::TChartModel model_;

    bool suppressPaint_ = false;
    int paintCount_ = 0;
    // The composed picture: made at the first paint that cannot go to the
    // screen, or blank when first shown or read before it, so that a picture
    // that is never seen costs no memory; or composed from shown_ when asked
    // for. It is the picture of the last paint unless shown_.onScreen.
    QImage offscreen_;
    QSize blankSize_;
    TShown shown_;
    // A paint asked for the screen and not yet drawn there.
    bool screenPassDue_ = false;
    // What the canvas keeps from one paint to the next.
    TCanvasState canvas_;
    std::unique_ptr<TPlot3DCanvasCache> canvasCache_;
    // What the pass reuses from one paint to the next.
    chart::TPassScratch scratch_;
    TPlot3DRecorder* recorder_ = nullptr;
};
