// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's defaults and the rules of its property setters, and when a
// write paints.
#include "ChartTestSupport.h"
#include "TPlot3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// A shown chart of the window's size: Paint only composes while visible.
class ChartProperties : public ::testing::Test {
protected:
    // The size is set before the chart is shown, and both happen before the test body, so tests
    // that count paints take PaintCount as a baseline and compare differences rather than totals.
    void SetUp() override {
        chart.resize(823, 653);
        chart.show();
    }
    // GoogleTest builds a new fixture for each test, so property values and paint counts do not
    // carry over from one test to the next.
    TPlot3D chart;
};

// The published properties as a chart reads them back, in the shape of its
// defaults.
chart::TChartDefaults PropertiesOf(const TPlot3D& c) {
    // Gathers the four separate getters of one axis into a TAxis, so that the whole set can be
    // compared with a single ==.
    const auto axis = [&](bool visible, TColor color, int decPlace, int minTick) {
        return chart::TAxis{.visible = visible, .color = color, .decPlace = decPlace, .minTick = minTick};
    };
    // Designated initialisers have to follow the declaration order of TChartDefaults. A member
    // left out still compiles and takes its default instead of the chart's value, so a new
    // property needs an entry here as well as in SetProperties and Dressed.
    return {
        .width = c.width(),
        .height = c.height(),
        .viewAngleX = c.ViewAngleX(),
        .viewAngleY = c.ViewAngleY(),
        .viewAngleZ = c.ViewAngleZ(),
        .magnification = c.Magnification(),
        .scaleFact = {c.ScaleFactX(), c.ScaleFactY(), c.ScaleFactZ()},
        .rangeXLow = c.RangeXLow(),
        .rangeXHigh = c.RangeXHigh(),
        .rangeYLow = c.RangeYLow(),
        .rangeYHigh = c.RangeYHigh(),
        .rangeZLow = c.RangeZLow(),
        .rangeZHigh = c.RangeZHigh(),
        .colorScaleLow = c.ColorScaleLow(),
        .colorScaleHigh = c.ColorScaleHigh(),
        .colorLow = c.ColorLow(),
        .colorHigh = c.ColorHigh(),
        .colorMid = c.ColorMid(),
        .colorCodingMode = c.ColorCodingMode(),
        .colorCodeAvg = c.ColorCodeAvg(),
        .meshVisible = c.MeshVisible(),
        .colorMesh = c.ColorMesh(),
        .colorBakGnd = c.ColorBakGnd(),
        .gaps = c.Gaps(),
        .axisNames = c.AxisNames(),
        .legend = c.Legend(),
        .boundBoxStyle = c.BoundBoxStyle(),
        .colorCubeFrame = c.ColorCubeFrame(),
        .colorCubeHidLin = c.ColorCubeHidLin(),
        .colorCubeFaceLow = c.ColorCubeFaceLow(),
        .colorCubeFaceHigh = c.ColorCubeFaceHigh(),
        .axes = {axis(c.VisibleXCoords(), c.ColorXCoords(), c.DecPlaceX(), c.MinTickX()),
                 axis(c.VisibleYCoords(), c.ColorYCoords(), c.DecPlaceY(), c.MinTickY()),
                 axis(c.VisibleZCoords(), c.ColorZCoords(), c.DecPlaceZ(), c.MinTickZ())},
        .frameStyle = c.FrameStyle(),
        .colorFrame = c.ColorFrame(),
        .colorScheme = c.ColorScheme(),
        .mouseAction = c.MouseAction(),
    };
}

// The same written through the setters (ViewAngleY has none).
void SetProperties(TPlot3D& c, const chart::TChartDefaults& d) {
    // CentX and CentY are not among the properties written here, so the picture comparison below
    // also depends on where resizing to another size and back leaves the origin.
    c.resize(d.width, d.height);
    c.SetViewAngleX(d.viewAngleX);
    c.SetViewAngleZ(d.viewAngleZ);
    c.SetMagnification(d.magnification);
    c.SetScaleFactX(d.scaleFact[0]);
    c.SetScaleFactY(d.scaleFact[1]);
    c.SetScaleFactZ(d.scaleFact[2]);
    // A range end written onto the stored other end is moved aside, so the values arrive unchanged
    // only if neither write meets the other end on the way. Dressed's Y pair passes: 4 is written
    // against a new chart's high end of 1 and kept as a reversed pair, then -4 is written against
    // 4.
    c.SetRangeXLow(d.rangeXLow);
    c.SetRangeXHigh(d.rangeXHigh);
    c.SetRangeYLow(d.rangeYLow);
    c.SetRangeYHigh(d.rangeYHigh);
    c.SetRangeZLow(d.rangeZLow);
    c.SetRangeZHigh(d.rangeZHigh);
    // The colour scale refuses a write that would put the low end above the high end or the high
    // end on or below the low one. Going from 10 .. 20 to 30 .. 40, the first low write of 30 is
    // refused, the high end becomes 40, and the repeated low write then succeeds. Going down to 0
    // .. 5, the first low write is what lets the high end through.
    c.SetColorScaleLow(d.colorScaleLow);
    c.SetColorScaleHigh(d.colorScaleHigh);
    c.SetColorScaleLow(d.colorScaleLow);  // once the high end no longer holds it back
    c.SetColorLow(d.colorLow);
    c.SetColorHigh(d.colorHigh);
    c.SetColorMid(d.colorMid);
    c.SetColorCodingMode(d.colorCodingMode);
    c.SetColorCodeAvg(d.colorCodeAvg);
    c.SetMeshVisible(d.meshVisible);
    c.SetColorMesh(d.colorMesh);
    c.SetColorBakGnd(d.colorBakGnd);
    c.SetGaps(d.gaps);
    c.SetAxisNames(d.axisNames);
    c.SetLegend(d.legend);
    c.SetBoundBoxStyle(d.boundBoxStyle);
    c.SetColorCubeFrame(d.colorCubeFrame);
    c.SetColorCubeHidLin(d.colorCubeHidLin);
    c.SetColorCubeFaceLow(d.colorCubeFaceLow);
    c.SetColorCubeFaceHigh(d.colorCubeFaceHigh);
    // The binding compiles as long as axes has exactly three elements, and it relies on the X, Y,
    // Z order in which PropertiesOf fills them.
    const auto& [x, y, z] = d.axes;
    c.SetVisibleXCoords(x.visible);
    c.SetVisibleYCoords(y.visible);
    c.SetVisibleZCoords(z.visible);
    c.SetColorXCoords(x.color);
    c.SetColorYCoords(y.color);
    c.SetColorZCoords(z.color);
    c.SetDecPlaceX(x.decPlace);
    c.SetDecPlaceY(y.decPlace);
    c.SetDecPlaceZ(z.decPlace);
    c.SetMinTickX(x.minTick);
    c.SetMinTickY(y.minTick);
    c.SetMinTickZ(z.minTick);
    c.SetFrameStyle(d.frameStyle);
    c.SetColorFrame(d.colorFrame);
    c.SetColorScheme(d.colorScheme);
    c.SetMouseAction(d.mouseAction);
}

// Every property another value than a new chart's.
chart::TChartDefaults Dressed() {
    // The values must pass the setters unchanged, because the test compares them with what the
    // chart reads back. That keeps angles within 0 to 360, the magnification within 0.001 to 3,
    // decimal places within -2 to 12 and minimum ticks within 2 to 20. The reversed Y range is a
    // legal value. viewAngleY is the exception to the rule above: without a setter it has to equal
    // what a new chart holds.
    return {
        .width = 640,
        .height = 480,
        .viewAngleX = 40,
        .viewAngleY = 0,
        .viewAngleZ = 115,
        .magnification = 1.3,
        .scaleFact = {1.5, 0.5, 2},
        .rangeXLow = -3,
        .rangeXHigh = 2,
        .rangeYLow = 4,
        .rangeYHigh = -4,
        .rangeZLow = -2,
        .rangeZHigh = 5,
        .colorScaleLow = 10,
        .colorScaleHigh = 20,
        .colorLow = clFuchsia,
        .colorHigh = RgbToColor(0, 255, 0),
        .colorMid = clWhite,
        .colorCodingMode = ccmThreeColors,
        .colorCodeAvg = true,
        .meshVisible = false,
        .colorMesh = clMaroon,
        .colorBakGnd = clSilver,
        .gaps = true,
        .axisNames = true,
        .legend = true,
        .boundBoxStyle = bbFrame,
        .colorCubeFrame = clNavy,
        .colorCubeHidLin = RgbToColor(0, 128, 0),
        .colorCubeFaceLow = clGray,
        .colorCubeFaceHigh = RgbToColor(0, 255, 255),
        .axes = {chart::TAxis{false, clBlue, 3, 5}, chart::TAxis{false, clRed, 0, 6}, chart::TAxis{false, clYellow, 4, 7}},
        .frameStyle = fsRaised,
        .colorFrame = clRed,
        .colorScheme = csBWG,
        .mouseAction = maZoom,
    };
}

// Uses a chart of its own, because the fixture's has already been resized and shown and so no
// longer has the default size or an untouched paint count.
TEST_F(ChartProperties, ANewChartHoldsItsDefaults) {
    TPlot3D fresh;
    EXPECT_EQ(PropertiesOf(fresh), TPlot3D::Defaults);
    // What follows from them: the origin in the middle, the z range spread
    // over the cube, an empty grid, nothing painted yet.
    EXPECT_EQ(fresh.CentX(), fresh.width() / 2);
    EXPECT_EQ(fresh.CentY(), fresh.height() / 2);
    // A height z maps to ZScale * z + ZOffset, and the two ends of the range must land on the
    // bottom and top of the cube. The comparison is exact, without the rounding tolerance used in
    // RangeWritesRebuildTheHeightMapping.
    EXPECT_EQ(fresh.ZScale() * fresh.RangeZLow() + fresh.ZOffset(), -TPlot3D::BoxHalf);
    EXPECT_EQ(fresh.ZScale() * fresh.RangeZHigh() + fresh.ZOffset(), TPlot3D::BoxHalf);
    EXPECT_FALSE(fresh.SuppressPaint());
    EXPECT_EQ(fresh.Grid().NrOfColumns(), 1);
    EXPECT_EQ(fresh.Grid().NrOfRows(), 1);
    // The count is still zero because this chart was not shown.
    EXPECT_EQ(fresh.PaintCount(), 0);
}

// The defaults describe a new chart whole: a chart given other values and
// then its defaults through the setters draws the new chart's picture.
TEST_F(ChartProperties, ANewChartDrawsAsItsDefaultsSetOneByOne) {
    // Neither chart is shown; Render composes a picture without that.
    TPlot3D fresh;
    TPlot3D reset;
    SetProperties(reset, Dressed());
    // Stops the test if a setter altered or refused a value, since the way back to the defaults
    // would then start from something other than the intended state.
    ASSERT_EQ(PropertiesOf(reset), Dressed());
    SampleLikeWindow(reset, DefaultSurface);
    const QImage dressed = reset.Render();
    SetProperties(reset, TPlot3D::Defaults);
    EXPECT_EQ(PropertiesOf(reset), TPlot3D::Defaults);
    // The grid follows the ranges: sampled once they are the same.
    SampleLikeWindow(reset, DefaultSurface);
    // Both charts need the same samples before their pictures can be compared. By now reset has
    // rendered once and fresh has not, so the comparison also covers anything the first pass left
    // behind in reset.
    SampleLikeWindow(fresh, DefaultSurface);
    const QImage picture = fresh.Render();
    EXPECT_NE(dressed, picture);
    EXPECT_EQ(reset.Render(), picture);
}

// One row per write: what is stored afterwards and whether it painted.
struct WriteCase {
    // Shown through SCOPED_TRACE when a row fails, as all rows run inside one test.
    const char* name;
    std::function<void(TPlot3D&)> before;  // set-up, not counted
    // The single write whose paint is counted; it runs once, after the set-up.
    std::function<void(TPlot3D&)> write;
    // Numbers, switches, colours and enumerators all come back as double, so one table can hold
    // them; a switch that is on reads as 1.
    std::function<double(const TPlot3D&)> read;
    // Compared exactly. For the pair at 1e20 the value is 16384, the distance between neighbouring
    // doubles there: a step of 1 would be rounded away and leave both ends equal.
    double want;
    // True asks for exactly one paint, false for none.
    bool paints;
};

// Angles outside 0 to 360 are reduced by whole turns, and a negative remainder gets 360 added:
// -450 leaves -90 and becomes 270, and -360 becomes 360, while 720 becomes 0. So 0 and 360 can
// both be stored. Out-of-range counts, magnifications and origins are moved to the nearest limit,
// whereas NaN, infinity and a crossed colour scale leave the old value and do not paint. Some
// setters skip an unchanged value and others paint regardless; the rows pin down which does what.
const WriteCase kWrites[] = {
    {"angle 400 -> 40", nullptr, [](TPlot3D& p) { p.SetViewAngleX(400); },
     [](const TPlot3D& p) { return p.ViewAngleX(); }, 40, true},
    {"angle -30 -> 330", nullptr, [](TPlot3D& p) { p.SetViewAngleX(-30); },
     [](const TPlot3D& p) { return p.ViewAngleX(); }, 330, true},
    {"angle 720 -> 0", nullptr, [](TPlot3D& p) { p.SetViewAngleZ(720); },
     [](const TPlot3D& p) { return p.ViewAngleZ(); }, 0, true},
    {"angle 360 stays", nullptr, [](TPlot3D& p) { p.SetViewAngleZ(360); },
     [](const TPlot3D& p) { return p.ViewAngleZ(); }, 360, true},
    {"angle -360 -> 360", nullptr, [](TPlot3D& p) { p.SetViewAngleX(-360); },
     [](const TPlot3D& p) { return p.ViewAngleX(); }, 360, true},
    {"angle -450 -> 270 (negative remainder)", nullptr, [](TPlot3D& p) { p.SetViewAngleX(-450); },
     [](const TPlot3D& p) { return p.ViewAngleX(); }, 270, true},
    {"same angle again does nothing", [](TPlot3D& p) { p.SetViewAngleX(40); },
     [](TPlot3D& p) { p.SetViewAngleX(40); }, [](const TPlot3D& p) { return p.ViewAngleX(); }, 40, false},
    {"400 while 40 is stored paints", [](TPlot3D& p) { p.SetViewAngleX(40); },
     [](TPlot3D& p) { p.SetViewAngleX(400); }, [](const TPlot3D& p) { return p.ViewAngleX(); }, 40, true},
    {"NaN angle is ignored", nullptr, [](TPlot3D& p) { p.SetViewAngleZ(std::nan("")); },
     [](const TPlot3D& p) { return p.ViewAngleZ(); }, 15, false},
    {"magnification 5 -> 3", nullptr, [](TPlot3D& p) { p.SetMagnification(5); },
     [](const TPlot3D& p) { return p.Magnification(); }, 3.0, true},
    {"magnification 0 -> 0.001", nullptr, [](TPlot3D& p) { p.SetMagnification(0); },
     [](const TPlot3D& p) { return p.Magnification(); }, 0.001, true},
    {"magnification has no equality test", nullptr, [](TPlot3D& p) { p.SetMagnification(1.0); },
     [](const TPlot3D& p) { return p.Magnification(); }, 1.0, true},
    {"CentX 5000 -> 2 Width", nullptr, [](TPlot3D& p) { p.SetCentX(5000); },
     [](const TPlot3D& p) { return p.CentX(); }, 1646, true},
    {"CentX -5000 -> -Width", nullptr, [](TPlot3D& p) { p.SetCentX(-5000); },
     [](const TPlot3D& p) { return p.CentX(); }, -823, true},
    {"CentY 5000 -> 2 Height", nullptr, [](TPlot3D& p) { p.SetCentY(5000); },
     [](const TPlot3D& p) { return p.CentY(); }, 1306, true},
    {"CentX unchanged does nothing", [](TPlot3D& p) { p.SetCentX(411); }, [](TPlot3D& p) { p.SetCentX(411); },
     [](const TPlot3D& p) { return p.CentX(); }, 411, false},
    {"RangeZLow onto High steps down", [](TPlot3D& p) { p.SetRangeZHigh(4); },
     [](TPlot3D& p) { p.SetRangeZLow(4); }, [](const TPlot3D& p) { return p.RangeZLow(); }, 3, true},
    {"RangeZHigh onto Low steps up",
     [](TPlot3D& p) {
         // The set-up leaves the pair at 3 .. 4: the high end goes to 4, and the low end written
         // onto it steps down to 3. The counted write of 3 then meets that low end and steps up to
         // 4, the value already stored, and still paints.
         p.SetRangeZHigh(4);
         p.SetRangeZLow(4);
     },
     [](TPlot3D& p) { p.SetRangeZHigh(3); }, [](const TPlot3D& p) { return p.RangeZHigh(); }, 4, true},
    {"RangeXHigh onto Low steps up", nullptr, [](TPlot3D& p) { p.SetRangeXHigh(-1); },
     [](const TPlot3D& p) { return p.RangeXHigh(); }, 0, true},
    {"RangeYLow onto High steps down", nullptr, [](TPlot3D& p) { p.SetRangeYLow(1); },
     [](const TPlot3D& p) { return p.RangeYLow(); }, 0, true},
    {"a reversed pair is kept", nullptr, [](TPlot3D& p) { p.SetRangeYLow(4); },
     [](const TPlot3D& p) { return p.RangeYLow(); }, 4, true},
    {"pair far out stays apart", [](TPlot3D& p) { p.SetRangeXHigh(1e20); },
     [](TPlot3D& p) { p.SetRangeXLow(1e20); }, [](const TPlot3D& p) { return p.RangeXHigh() - p.RangeXLow(); },
     16384, true},
    {"infinite range end is ignored", nullptr,
     [](TPlot3D& p) { p.SetRangeZLow(-std::numeric_limits<double>::infinity()); },
     [](const TPlot3D& p) { return p.RangeZLow(); }, -1, false},
    {"ColorScaleHigh below Low ignored", [](TPlot3D& p) { p.SetColorScaleLow(-7); },
     [](TPlot3D& p) { p.SetColorScaleHigh(-10); }, [](const TPlot3D& p) { return p.ColorScaleHigh(); }, 100,
     false},
    {"ColorScaleHigh equal to Low ignored", [](TPlot3D& p) { p.SetColorScaleLow(-7); },
     [](TPlot3D& p) { p.SetColorScaleHigh(-7); }, [](const TPlot3D& p) { return p.ColorScaleHigh(); }, 100, false},
    {"ColorScaleLow above High ignored", [](TPlot3D& p) { p.SetColorScaleHigh(8); },
     [](TPlot3D& p) { p.SetColorScaleLow(9); }, [](const TPlot3D& p) { return p.ColorScaleLow(); }, 0, false},
    {"ColorScaleLow accepted", [](TPlot3D& p) { p.SetColorScaleHigh(8); },
     [](TPlot3D& p) { p.SetColorScaleLow(-7); }, [](const TPlot3D& p) { return p.ColorScaleLow(); }, -7, true},
    {"MinTickX 1 -> 2", nullptr, [](TPlot3D& p) { p.SetMinTickX(1); },
     [](const TPlot3D& p) { return p.MinTickX(); }, 2, true},
    {"MinTickY 50 -> 20", nullptr, [](TPlot3D& p) { p.SetMinTickY(50); },
     [](const TPlot3D& p) { return p.MinTickY(); }, 20, true},
    {"MinTickZ unchanged does nothing", nullptr, [](TPlot3D& p) { p.SetMinTickZ(3); },
     [](const TPlot3D& p) { return p.MinTickZ(); }, 3, false},
    {"DecPlaceZ 20 -> 12", nullptr, [](TPlot3D& p) { p.SetDecPlaceZ(20); },
     [](const TPlot3D& p) { return p.DecPlaceZ(); }, 12, true},
    {"DecPlaceX -5 -> -2", nullptr, [](TPlot3D& p) { p.SetDecPlaceX(-5); },
     [](const TPlot3D& p) { return p.DecPlaceX(); }, -2, true},
    {"DecPlaceY same value still paints", nullptr, [](TPlot3D& p) { p.SetDecPlaceY(1); },
     [](const TPlot3D& p) { return p.DecPlaceY(); }, 1, true},
    {"colour always paints", nullptr, [](TPlot3D& p) { p.SetColorMesh(clBlack); },
     [](const TPlot3D& p) { return p.ColorMesh(); }, clBlack, true},
    {"same mesh switch does nothing", nullptr, [](TPlot3D& p) { p.SetMeshVisible(true); },
     [](const TPlot3D& p) { return p.MeshVisible(); }, 1, false},
    {"mesh switch paints", nullptr, [](TPlot3D& p) { p.SetMeshVisible(false); },
     [](const TPlot3D& p) { return p.MeshVisible(); }, 0, true},
    {"same cube style does nothing", nullptr, [](TPlot3D& p) { p.SetBoundBoxStyle(bbFaces); },
     [](const TPlot3D& p) { return p.BoundBoxStyle(); }, bbFaces, false},
    {"visible switch always paints", nullptr, [](TPlot3D& p) { p.SetVisibleXCoords(true); },
     [](const TPlot3D& p) { return p.VisibleXCoords(); }, 1, true},
    {"scale factor paints", nullptr, [](TPlot3D& p) { p.SetScaleFactZ(2); },
     [](const TPlot3D& p) { return p.ScaleFactZ(); }, 2, true},
    {"mouse mode never paints", nullptr, [](TPlot3D& p) { p.SetMouseAction(maZoom); },
     [](const TPlot3D& p) { return p.MouseAction(); }, maZoom, false},
};

// Each row gets a new chart, so rows do not depend on their order and can be added anywhere in the
// table.
TEST_F(ChartProperties, WritesFollowTheSetterRules) {
    for (const WriteCase& k : kWrites) {
        SCOPED_TRACE(k.name);
        TPlot3D p;
        // The expected origins in the table come from this size: the limits 1646 and -823 from the
        // width, 1306 from twice the height. Changing it means changing those rows.
        p.resize(823, 653);
        p.show();
        // A row without set-up holds an empty std::function, and calling one throws
        // std::bad_function_call.
        if (k.before) k.before(p);
        // Taken after show and the set-up, so that their paints are not charged to the write under
        // test.
        const int paintsBefore = p.PaintCount();
        k.write(p);
        EXPECT_EQ(k.read(p), k.want);
        EXPECT_EQ(p.PaintCount() - paintsBefore, k.paints ? 1 : 0);
    }
}

// With Z at 0, only the turn about X remains in the matrix, so the sine of 90 degrees stands in
// [2][1] and its negative in [1][2]. Both are exactly 1 in size, which allows a comparison without
// tolerance.
TEST_F(ChartProperties, AngleWriteRebuildsTheRotationMatrix) {
    chart.SetViewAngleX(90);
    chart.SetViewAngleZ(0);
    EXPECT_EQ(chart.RotationMatrix()[2][1], 1.0);
    chart.SetViewAngleX(450);  // stores 90 again, still rebuilds and paints
    EXPECT_EQ(chart.ViewAngleX(), 90);
    EXPECT_EQ(chart.RotationMatrix()[1][2], -1.0);
}

TEST_F(ChartProperties, RangeWritesRebuildTheHeightMapping) {
    struct Case {
        // The scale is 300 / (high - low) and the offset is -150 - scale * low. For 0 .. 10 that
        // gives 30 and -150; for the reversed 4 .. -4 it gives -37.5 and -150 + 150 = 0.
        double low, high, scale, offset;
    };
    for (const Case k : {Case{-4, 4, 37.5, 0}, Case{0, 10, 30, -150}, Case{4, -4, -37.5, 0}}) {
        SCOPED_TRACE(testing::Message() << k.low << " .. " << k.high);
        chart.SetRangeZLow(-1e9);  // keeps the pair apart while both ends move
        chart.SetRangeZHigh(k.high);
        // The high end already has its final value here and differs from low in all three cases,
        // so this write is stored without a step.
        chart.SetRangeZLow(k.low);
        EXPECT_DOUBLE_EQ(chart.ZScale(), k.scale);
        EXPECT_DOUBLE_EQ(chart.ZOffset(), k.offset);
        // The low end belongs at the bottom of the cube even when it is the larger number: for 4
        // .. -4, -37.5 * 4 is -150.
        EXPECT_DOUBLE_EQ(chart.ModelZ(k.low), -150);
        EXPECT_DOUBLE_EQ(chart.ModelZ(k.high), 150);
    }
}

// Suppression delays painting but not storing: the writes take effect at once and share one paint
// at the end.
TEST_F(ChartProperties, SuppressPaintHoldsEveryWriteAndPaintsOnceOnRelease) {
    const int before = chart.PaintCount();
    chart.SetSuppressPaint(true);
    chart.SetViewAngleX(10);
    chart.SetRangeXLow(-5);
    chart.SetColorHigh(clRed);
    chart.SetSuppressPaint(true);  // no change, nothing happens
    // A direct call to Paint is held back too, not just the paints that setters ask for.
    chart.Paint();
    EXPECT_EQ(chart.PaintCount(), before);
    // The change from true to false is what paints, once, however many writes were held.
    chart.SetSuppressPaint(false);
    EXPECT_EQ(chart.PaintCount(), before + 1);
    chart.SetSuppressPaint(false);  // no change, no paint
    EXPECT_EQ(chart.PaintCount(), before + 1);
}

TEST_F(ChartProperties, ReleaseComposesTheLatestState) {
    chart.SetSuppressPaint(true);
    chart.SetColorBakGnd(clNavy);
    // The stored colour is already navy, but the composed picture is still the old one. The pixel
    // lies inside the frame, which has colours of its own at the very edge.
    EXPECT_NE(PixelAt(chart.OffscreenImage(), 2, 2), clNavy);
    chart.SetSuppressPaint(false);
    EXPECT_EQ(PixelAt(chart.OffscreenImage(), 2, 2), clNavy);
}

// PaintCount covers paints of a visible chart. Render builds its image from the current properties
// and leaves the count alone, so it can be used without a window.
TEST(ChartPainting, HiddenChartDoesNotPaintButRenders) {
    TPlot3D hidden;
    hidden.resize(100, 80);
    hidden.SetColorBakGnd(clNavy);
    EXPECT_EQ(hidden.PaintCount(), 0);
    const QImage image = hidden.Render();
    EXPECT_EQ(image.size(), QSize(100, 80));
    EXPECT_EQ(PixelAt(image, 5, 5), clNavy);
    EXPECT_EQ(PixelAt(image, 0, 0), clGray);  // the lowered frame of a new chart
    EXPECT_EQ(hidden.PaintCount(), 0);
}

// The picture a chart has before it first paints: white, the size it was
// created with less its frame, however it was resized since.
TEST(ChartPainting, BeforeItsFirstPaintThePictureIsBlank) {
    TPlot3D fresh;
    // Has to come before show, which could otherwise paint and replace the blank picture this test
    // is about.
    fresh.SetSuppressPaint(true);
    fresh.resize(300, 200);
    fresh.show();
    const QImage shown = fresh.grab().toImage();
    EXPECT_EQ(PixelAt(shown, 5, 5), clWhite);
    const QImage& blank = fresh.OffscreenImage();
    // An assertion, so that a wrong size is reported by itself before the pixels are compared.
    ASSERT_EQ(blank.size(), QSize(648, 498));
    // QImage equality takes in the format as well as the size and pixels, so the expected picture
    // is built as Format_RGB32.
    EXPECT_EQ(blank, [] {
        QImage white(648, 498, QImage::Format_RGB32);
        white.fill(Qt::white);
        return white;
    }());
    // The release makes the first paint, and that composes at the present size of 300 x 200
    // instead of the size at creation.
    fresh.SetSuppressPaint(false);
    EXPECT_EQ(fresh.OffscreenImage().size(), QSize(300, 200));
}

// Suppression holds back paints, while Render draws from the stored properties and therefore shows
// the colour written during it.
TEST(ChartPainting, RenderIgnoresSuppressPaint) {
    TPlot3D chart;
    chart.resize(60, 40);
    chart.SetSuppressPaint(true);
    chart.SetColorBakGnd(clGray);
    EXPECT_EQ(PixelAt(chart.Render(), 30, 5), clGray);
}

TEST(ChartPainting, GridStoresDoNotPaint) {
    TPlot3D chart;
    // A hidden chart counts no paints, so without this the unchanged count below would prove
    // nothing.
    chart.show();
    const int before = chart.PaintCount();
    // A new grid is 1 x 1, so it has to grow before cell (3, 3) can be stored; grid indices count
    // from 1.
    chart.Grid().Resize(36, 36);
    chart.Grid().SetCell(3, 3, 1.0);
    EXPECT_EQ(chart.PaintCount(), before);
    // Storing samples gives the chart no signal to paint, so whoever fills the grid calls Repaint
    // once when done.
    chart.Repaint();
    EXPECT_EQ(chart.PaintCount(), before + 1);
}

}  // namespace
