// SPDX-License-Identifier: GPL-3.0-or-later
// Rotation by left-button drag and the OnMouseAction event.
#include "ChartTestSupport.h"
#include "TPlot3D.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

constexpr TShiftState kNoButton{Qt::NoModifier, Qt::NoButton};
constexpr TShiftState kLeft{Qt::NoModifier, Qt::LeftButton};
constexpr TShiftState kRight{Qt::NoModifier, Qt::RightButton};

class ChartMouse : public ::testing::Test {
protected:
    void SetUp() override {
        ApplyWindowSettings(chart);
        SampleLikeWindow(chart, DefaultSurface);
        chart.show();
    }
    // Rests the mouse at (x, y) with no button, then moves it with the left button.
    void Drag(int fromX, int fromY, int toX, int toY) {
        chart.MouseMove(kNoButton, fromX, fromY);
        chart.MouseMove(kLeft, toX, toY);
    }
    TPlot3D chart;
};

TEST_F(ChartMouse, DragTurnsAndTilts) {
    struct Case {
        const char* name;
        double startX, startZ;
        int toX, toY;
        double wantX, wantZ;
    };
    const Case cases[] = {
        {"right 100 lowers z", 66, 115, 500, 300, 66, 115 - 100 * 360.0 / 823},       // about 71.26
        {"up 100 raises x", 66, 115, 400, 200, 66 + 100 * 360.0 / 653, 115},          // about 121.13
        {"right from 10 wraps", 66, 10, 500, 300, 66, 10 - 100 * 360.0 / 823 + 360},  // about 326.26
        {"down from 10 wraps", 10, 115, 400, 400, 10 - 100 * 360.0 / 653 + 360, 115},
        {"left past 360 wraps", 66, 350, 300, 300, 66, 350 + 100 * 360.0 / 823 - 360},
        {"the right edge counts", 66, 115, 823, 300, 66, 115 - 423 * 360.0 / 823 + 360},
        {"the bottom edge counts", 66, 115, 400, 653, 66 - 353 * 360.0 / 653 + 360, 115},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        chart.SetViewAngleX(k.startX);
        chart.SetViewAngleZ(k.startZ);
        const int paints = chart.PaintCount();
        Drag(400, 300, k.toX, k.toY);
        EXPECT_NEAR(chart.ViewAngleX(), k.wantX, 1e-9);
        EXPECT_NEAR(chart.ViewAngleZ(), k.wantZ, 1e-9);
        EXPECT_EQ(chart.PaintCount(), paints + 1);
        // The matrix follows the stored angles.
        TPlot3D reference;
        reference.SetViewAngleX(chart.ViewAngleX());
        reference.SetViewAngleZ(chart.ViewAngleZ());
        EXPECT_EQ(chart.RotationMatrix(), reference.RotationMatrix());
    }
}

TEST_F(ChartMouse, MovesOutsideOrWithoutTheLeftButtonChangeNothing) {
    struct Case {
        const char* name;
        TShiftState shift;
        int x, y;
    };
    const Case cases[] = {
        {"left of the chart", kLeft, -1, 300},
        {"right of the chart", kLeft, 824, 300},
        {"above", kLeft, 400, -1},
        {"below", kLeft, 400, 654},
        {"right button", kRight, 500, 200},
        {"no button", kNoButton, 500, 200},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        chart.MouseMove(kNoButton, 400, 300);
        const int paints = chart.PaintCount();
        chart.MouseMove(k.shift, k.x, k.y);
        EXPECT_EQ(chart.ViewAngleX(), 66);
        EXPECT_EQ(chart.ViewAngleZ(), 115);
        EXPECT_EQ(chart.PaintCount(), paints);
    }
}

// The drag turns from the angles of the last move without a button, whatever
// came between: each row rests at (400, 300), does its part, then moves 100
// pixels right with the left button.
TEST_F(ChartMouse, DragTurnsFromTheLastRestingMove) {
    struct Case {
        const char* name;
        std::function<void(TPlot3D&)> meanwhile;
        bool realEvents;  // through the widget's mouse events, not MouseMove
        bool paintsHeld;
    };
    const Case cases[] = {
        {"a move past the chart is ignored", [](TPlot3D& c) { c.MouseMove(kLeft, 2000, 300); }, false, false},
        {"the right button keeps the origin", [](TPlot3D& c) { c.MouseMove(kRight, 100, 100); }, false, false},
        // e.g. the animation turns the view meanwhile
        {"the origin keeps the resting angles", [](TPlot3D& c) { c.SetViewAngleZ(200); }, false, false},
        {"suppressed paint holds the drag paint", [](TPlot3D& c) { c.SetSuppressPaint(true); }, false, true},
        {"real mouse events reach the drag", [](TPlot3D&) {}, true, false},
    };
    const auto send = [this](QPoint p, Qt::MouseButtons buttons) {
        QMouseEvent event(QEvent::MouseMove, QPointF(p), chart.mapToGlobal(QPointF(p)), Qt::NoButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(&chart, &event);
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        chart.SetSuppressPaint(false);
        chart.SetViewAngleX(66);
        chart.SetViewAngleZ(115);
        if (k.realEvents) {
            send({400, 300}, Qt::NoButton);
        } else {
            chart.MouseMove(kNoButton, 400, 300);
        }
        k.meanwhile(chart);
        const int paints = chart.PaintCount();
        if (k.realEvents) {
            send({500, 300}, Qt::LeftButton);
        } else {
            chart.MouseMove(kLeft, 500, 300);
        }
        EXPECT_NEAR(chart.ViewAngleZ(), 115 - 100 * 360.0 / 823, 1e-9);
        EXPECT_EQ(chart.ViewAngleX(), 66);
        EXPECT_EQ(chart.PaintCount(), paints + (k.paintsHeld ? 0 : 1));
    }
}

TEST_F(ChartMouse, EveryQualifyingMovePaintsAndResetsViewAngleY) {
    chart.MouseMove(kNoButton, 400, 300);
    const int paints = chart.PaintCount();
    chart.MouseMove(kLeft, 400, 300);
    chart.MouseMove(kLeft, 400, 300);
    EXPECT_EQ(chart.PaintCount(), paints + 2);
    EXPECT_EQ(chart.ViewAngleY(), 0);
}

TEST_F(ChartMouse, OnMouseActionGetsTheChartsOwnValues) {
    int calls = 0;
    chart.OnMouseAction = [&](TPlot3D& sender, const TMouseAction& a) {
        int& cx = a.centerX;
        int& cy = a.centerY;
        double& rx = a.rotXAngle;
        double& rz = a.rotZAngle;
        double& mag = a.magnification;
        const TShiftState shift = a.shift;
        ++calls;
        EXPECT_EQ(&sender, &chart);
        EXPECT_EQ(cx, 411);
        EXPECT_EQ(cy, 326);
        EXPECT_NEAR(rx, 66, 1e-12);
        EXPECT_NEAR(rz, 115 - 100 * 360.0 / 823, 1e-12);
        EXPECT_EQ(mag, 1.33);
        EXPECT_EQ(shift.buttons, Qt::LeftButton);
        EXPECT_EQ(shift.keys, Qt::ShiftModifier);
        // Writes go straight into the chart, past the setters' clamps.
        cx = 100;
        mag = 7;
        EXPECT_EQ(sender.CentX(), 100);  // the parameters are the chart's own values
        rz = 42;
        EXPECT_EQ(sender.ViewAngleZ(), 42);
    };
    chart.MouseMove(kNoButton, 400, 300);
    DrawLog log;
    chart.SetRecorder(&log);
    chart.MouseMove({Qt::ShiftModifier, Qt::LeftButton}, 500, 300);
    chart.SetRecorder(nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(chart.CentX(), 100);
    EXPECT_EQ(chart.Magnification(), 7);
    EXPECT_EQ(chart.ViewAngleZ(), 42);
    // The paint that followed already used the new centre.
    const auto cells = log.Of(Stage::Cells, DrawEvent::Kind::Polygon);
    const auto first = log.Of(Stage::Cells, DrawEvent::Kind::Cell);
    ASSERT_FALSE(cells.empty());
    const int i = first[0].column, j = first[0].row;
    EXPECT_EQ(cells[0].points[0],
              chart.Project(chart.GridModelX(i), chart.GridModelY(j), chart.ModelZ(chart.Grid().Cell(i, j))));
}

TEST_F(ChartMouse, AnglesWrittenDuringTheEventAreKept) {
    // Like the window: the handler writes the rounded angle through the property.
    chart.OnMouseAction = [](TPlot3D& sender, const TMouseAction& a) {
        sender.SetViewAngleX(std::round(a.rotXAngle));
        sender.SetViewAngleX(10);
    };
    Drag(400, 300, 400, 200);
    EXPECT_EQ(chart.ViewAngleX(), 10);
    TPlot3D reference;
    reference.SetViewAngleX(10);
    reference.SetViewAngleZ(115);
    EXPECT_EQ(chart.RotationMatrix(), reference.RotationMatrix());
}

// Like the window, the handler writes the rounded angles back through the
// properties, which paint: within the drag those paints are held, and the one
// paint that follows shows what setting those angles directly shows, cube,
// scales and the label style the canvas keeps included.
TEST_F(ChartMouse, HandlerWritesAreHeldForTheOnePaintOfTheMove) {
    const auto dress = [](TPlot3D& p) {
        p.SetBoundBoxStyle(bbFaces);
        p.SetVisibleXCoords(true);
        p.SetVisibleYCoords(true);
        p.SetVisibleZCoords(true);
        p.OnDataRendered = [](TPlot3D&, QPainter& canvas) {
            canvas.setBrush(Qt::NoBrush);
            canvas.setPen(Qt::white);
            QFont font = canvas.font();
            font.setFamily(QStringLiteral("Verdana"));
            canvas.setFont(font);
        };
    };
    dress(chart);
    int heldPaints = 0;
    chart.OnMouseAction = [&](TPlot3D& sender, const TMouseAction& a) {
        const int before = sender.PaintCount();
        sender.SetViewAngleX(std::round(a.rotXAngle));
        sender.SetViewAngleZ(std::round(a.rotZAngle));
        heldPaints += sender.PaintCount() - before;
    };
    chart.MouseMove(kNoButton, 400, 300);
    const int paints = chart.PaintCount();
    chart.MouseMove(kLeft, 441, 321);
    chart.MouseMove(kLeft, 433, 312);
    EXPECT_EQ(heldPaints, 0);
    EXPECT_EQ(chart.PaintCount(), paints + 2);
    // 115 - 33 * 360 / 823 = 100.57 and 66 + (300 - 312) * 360 / 653 = 59.38
    ASSERT_EQ(chart.ViewAngleZ(), 101);
    ASSERT_EQ(chart.ViewAngleX(), 59);
    const QImage shown = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);

    TPlot3D reference;
    ApplyWindowSettings(reference);
    SampleLikeWindow(reference, DefaultSurface);
    dress(reference);
    reference.SetViewAngleX(59);
    reference.SetViewAngleZ(101);
    reference.Render();  // the label style reaches the canvas in an earlier paint
    EXPECT_EQ(shown, reference.Render().convertToFormat(QImage::Format_RGB32));

    // Without a button the handler's writes paint as ever.
    chart.SetViewAngleX(60);
    EXPECT_EQ(chart.PaintCount(), paints + 3);
}

}  // namespace
