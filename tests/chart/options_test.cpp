// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing options that keep a picture from misleading, through the
// recorder: gaps where points are undefined, the axis names clear of every
// number, the colour legend with the values the gradation gives its two
// colours. Off, each leaves the pass as it was.
#include "ChartPass.h"
#include "chart_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace charttest;
using chart::AxisId;
using chart::TBox;

// Holds the model that each test changes and then has drawn. A test samples a surface on a grid of
// 36 by 36 points, which makes 35 by 35 cells, sets its options, and calls Record to run a pass.
// The DrawLog that comes back keeps the events in drawing order, and its Of picks those of one
// stage and kind to compare with expectations worked out apart from the pass. Options therefore
// have to be set before Record, and a changed option needs a new one. Picking is the exception: it
// asks the model directly, without a pass.
class ChartOptions : public ::testing::Test {
protected:
    void SetUp() override { ApplyWindowSettings(model); }
    // The hemisphere over the window's intervals: undefined outside the unit
    // disc, where the window's grid holds the replacement value 0.
    std::vector<bool> Hemisphere() {
        // Has to equal the number of points per side that SampleLikeWindow uses when it is given
        // none, or the flags would belong to other points.
        const int n = 36;
        std::vector<bool> undefined(static_cast<std::size_t>(n * n));
        SampleLikeWindow(model, [](double x, double y) {
            const double r = 1 - x * x - y * y;
            return r < 0 ? 0.0 : std::sqrt(r);
        });
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) {
                // Counting from 1 puts the first point one step inside the interval and the last
                // on its far end: i = 18 of 36 lies halfway, i = 36 adds the full width. The
                // coordinates have to be those the surface was sampled at, since the flag is
                // worked out from them and not from the stored value, where 0 may also be a real
                // height.
                const double x = model.RangeXLow() + std::fabs(model.RangeXHigh() - model.RangeXLow()) * i / n;
                const double y = model.RangeYHigh() + std::fabs(model.RangeYHigh() - model.RangeYLow()) * j / n;
                // The flags lie column by column with j running fastest: point (1, 1) is entry 0,
                // (1, 36) entry 35 and (2, 1) entry 36. A point exactly on the unit circle gives
                // 0, not less, and stays defined.
                undefined[static_cast<std::size_t>((i - 1) * n + (j - 1))] = 1 - x * x - y * y < 0;
            }
        return undefined;
    }
    void AllScales(bool on) {
        for (const AxisId a : {AxisId::X, AxisId::Y, AxisId::Z}) model.SetVisible(a, on);
    }
    chart::TChartModel model;
};

TEST_F(ChartOptions, GapsLeaveOutEveryCellWithAnUndefinedCornerAndNoOther) {
    const std::vector<bool> undefined = Hemisphere();
    model.SetUndefinedPoints(undefined);
    // Reads the flags with the same layout Hemisphere wrote them in, indices from 1.
    const auto isUndefined = [&](int i, int j) { return undefined[static_cast<std::size_t>((i - 1) * 36 + (j - 1))]; };
    std::set<std::pair<int, int>> defined;
    // Cell (i, j) reaches to point (i + 1, j + 1), so the last cell on each side is 35.
    for (int i = 1; i < 36; ++i)
        for (int j = 1; j < 36; ++j)
            if (!isUndefined(i, j) && !isUndefined(i + 1, j) && !isUndefined(i + 1, j + 1) && !isUndefined(i, j + 1))
                defined.insert({i, j});
    // With no cell left, or with none missing, the comparison below would prove nothing.
    ASSERT_GT(defined.size(), 0u);
    ASSERT_LT(defined.size(), 35u * 35u);

    // Off: every cell, as before.
    EXPECT_EQ(Record(model).Of(Stage::Cells, DrawEvent::Kind::Cell).size(), 35u * 35u);

    // The flags were already set during the full pass above, so it is this switch that makes them
    // count.
    model.SetGaps(true);
    const DrawLog log = Record(model);
    std::set<std::pair<int, int>> drawn;
    for (const DrawEvent& e : log.Of(Stage::Cells, DrawEvent::Kind::Cell)) drawn.insert({e.column, e.row});
    // A set hides a cell reported twice; the polygon count below would still show one painted
    // twice.
    EXPECT_EQ(drawn, defined);
    // A cell is filled and outlined in one polygon: no mesh without a cell.
    EXPECT_EQ(log.Of(Stage::Cells, DrawEvent::Kind::Polygon).size(), defined.size());
}

TEST_F(ChartOptions, GapsLeaveOutValuesThatAreNoNumbers) {
    SampleLikeWindow(model, DefaultSurface);
    // Both points lie inside the grid and far apart, so their cells do not overlap: columns 9 and
    // 10 by rows 9 and 10, then columns 19 and 20 by rows 4 and 5. That makes 8 separate cells. No
    // flags are set here, so the values alone must cause the gaps.
    model.Grid().SetCell(10, 10, std::numeric_limits<double>::quiet_NaN());
    model.Grid().SetCell(20, 5, std::numeric_limits<double>::infinity());
    model.SetGaps(true);
    const DrawLog log = Record(model);
    // Each such point takes the four cells around it.
    EXPECT_EQ(log.Of(Stage::Cells, DrawEvent::Kind::Cell).size(), 35u * 35u - 8u);
}

TEST_F(ChartOptions, PickingPassesThroughAGap) {
    const std::vector<bool> undefined = Hemisphere();
    model.SetUndefinedPoints(undefined);
    model.SetViewAngleX(90);  // seen from the side: the plane at 0 lies in front of the cap
    int hiddenByPlane = 0;
    for (int x = 0; x < chart::Size(kWindowChart).width; x += 7)
        for (int y = 0; y < kWindowChart.height; y += 7) {
            // Switched back and forth at each position, so that both picks see the same view and
            // pixel and differ in nothing but the gaps.
            model.SetGaps(false);
            const auto withPlane = model.PickCell({x, y});
            model.SetGaps(true);
            const auto withGaps = model.PickCell({x, y});
            if (withGaps) {
                // Asked while the gaps are still on, as the answer is wanted for that state.
                EXPECT_TRUE(model.CellShown(withGaps->column, withGaps->row));
                if (withPlane && (withPlane->column != withGaps->column || withPlane->row != withGaps->row)) ++hiddenByPlane;
            }
        }
    EXPECT_GT(hiddenByPlane, 0);  // somewhere the pointer now reaches the cap behind the plane's place
}

// The boxes the scales' numbers take, measured as the null sink measures.
std::vector<TBox> NumberBoxes(const DrawLog& log) {
    // The first point of a text is taken as the top left corner of its box. At 7 pixels a
    // character and 13 in height, "-7.0" takes 28 by 13.
    std::vector<TBox> boxes;
    for (const Stage s : {Stage::ScaleX, Stage::ScaleY, Stage::ScaleZ})
        for (const DrawEvent& e : log.Of(s, DrawEvent::Kind::Text))
            boxes.push_back({e.points[0].x, e.points[0].y, 7 * static_cast<int>(e.text.size()), 13});
    return boxes;
}

TEST_F(ChartOptions, AxisNamesKeepClearOfNumbersAndInsideAtSixteenViews) {
    SampleLikeWindow(model, DefaultSurface);
    model.SetAxisNames(true);
    const struct {
        const char* name;
        TBoundingBox box;
        bool scales;
    } setups[] = {{"Scales", bbNone, true}, {"CubeAndScales", bbFaces, true}, {"CubeOnly", bbFaces, false}};
    for (const auto& setup : setups) {
        model.SetBoundBoxStyle(setup.box);
        AllScales(setup.scales);
        for (int k = 0; k < 16; ++k) {
            // The tilt runs from 5 to 342.5 degrees while the turn falls from 360 to 22.5, so the
            // two angles change together in 16 steps.
            const double ax = 22.5 * k + 5, az = 360 - 22.5 * k;  // tilts past 90 and 270, turns all round
            model.SetViewAngleX(ax);
            // Brings the first turn, 360, back to 0.
            model.SetViewAngleZ(std::fmod(az, 360));
            SCOPED_TRACE(std::string(setup.name) + " at " + std::to_string(ax) + ", " + std::to_string(az));
            const DrawLog log = Record(model);
            const std::vector<DrawEvent> names = log.Of(Stage::AxisNames, DrawEvent::Kind::Text);
            ASSERT_EQ(names.size(), 3u);
            const std::vector<TBox> numbers = NumberBoxes(log);
            // Shows that the overlap test has numbers to work on when the scales are on. Without
            // them the names are still held to the picture and kept off each other.
            EXPECT_EQ(numbers.empty(), !setup.scales);
            const char* const expected[] = {"x", "y", "z"};
            std::vector<TBox> placed;
            for (std::size_t n = 0; n < 3; ++n) {
                EXPECT_EQ(names[n].text, expected[n]);
                // The cast relies on x, y and z being numbered 0, 1 and 2, the order in which the
                // names are expected.
                EXPECT_EQ(names[n].pen, model.Axis(static_cast<AxisId>(n)).color);
                const TBox box{names[n].points[0].x, names[n].points[0].y, 7, 13};
                EXPECT_TRUE(box.Inside(kWindowChart)) << expected[n];
                for (const TBox& number : numbers) EXPECT_FALSE(box.Overlaps(number)) << expected[n];
                // Compares with the names before this one, so the three pairs are each tested
                // once.
                for (const TBox& other : placed) EXPECT_FALSE(box.Overlaps(other)) << expected[n];
                placed.push_back(box);
            }
        }
    }
}

TEST_F(ChartOptions, AxisNamesSitAtTheOuterEndOfTheirEdge) {
    SampleLikeWindow(model, DefaultSurface);
    model.SetAxisNames(true);
    const DrawLog log = Record(model);
    const std::vector<DrawEvent> names = log.Of(Stage::AxisNames, DrawEvent::Kind::Text);
    ASSERT_EQ(names.size(), 3u);
    // The edge that carries a scale depends on the nearest corner, and so on the view, which must
    // not change between Record and here.
    const int nearest = model.NearestCorner();
    for (std::size_t n = 0; n < 3; ++n) {
        const chart::TScaleEdge edge = chart::ScaleEdge(model, static_cast<AxisId>(n), nearest);
        const chart::Point low = model.ProjectCorner(edge.lowCorner), high = model.ProjectCorner(edge.highCorner);
        // Half of a 7 by 13 character in whole pixels, from the corner of the text to its middle.
        const chart::Point centre{names[n].points[0].x + 3, names[n].points[0].y + 6};
        const auto dist = [](chart::Point a, chart::Point b) { return std::hypot(a.x - b.x, a.y - b.y); };
        EXPECT_LT(dist(centre, high), dist(centre, low)) << names[n].text;
        // Being nearer to the high end is not enough, as a name far beyond it would pass that too.
        EXPECT_LT(dist(centre, high), 40) << names[n].text;
    }
}

TEST_F(ChartOptions, LegendShowsTheValuesTheGradationGivesBothColours) {
    SampleLikeWindow(model, DefaultSurface);
    const struct {
        const char* name;
        double low, high;
        TColor colorLow, colorHigh;
        const char* lowText;
        const char* highText;
    } cases[] = {
        {.name = "WindowStart", .low = -7, .high = 8, .colorLow = clFuchsia, .colorHigh = clYellow, .lowText = "-7.0", .highText = "8.0"},
        {.name = "GradationZero", .low = -15, .high = 0, .colorLow = clFuchsia, .colorHigh = clYellow, .lowText = "-15.0", .highText = "0.0"},
        {.name = "OtherColours", .low = -5.1, .high = 9.9, .colorLow = 0x102030, .colorHigh = 0xF0E0D0, .lowText = "-5.1", .highText = "9.9"},
    };
    // Stays on for all three cases; each changes just the bounds and colours.
    model.SetLegend(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model.SetColorScaleHigh(1e6);  // the setters keep high above low: open the room first
        model.SetColorScaleLow(c.low);
        model.SetColorScaleHigh(c.high);
        model.SetColorLow(c.colorLow);
        model.SetColorHigh(c.colorHigh);
        const DrawLog log = Record(model);
        const std::vector<DrawEvent> stripes = log.Of(Stage::Legend, DrawEvent::Kind::Polygon);
        ASSERT_EQ(stripes.size(), static_cast<std::size_t>(chart::kLegendStripes));
        EXPECT_EQ(stripes.front().brush, c.colorHigh);
        EXPECT_EQ(stripes.back().brush, c.colorLow);
        const std::vector<DrawEvent> texts = log.Of(Stage::Legend, DrawEvent::Kind::Text);
        ASSERT_EQ(texts.size(), 2u);
        // One decimal is enough for each bound used here, so reading the text back gives the same
        // number, "-5.1" becoming -5.1, and the colour is asked for exactly at the end of the
        // gradation.
        EXPECT_EQ(texts[0].text, c.highText);
        EXPECT_EQ(texts[1].text, c.lowText);
        // The values written are those the coding maps to the two colours.
        EXPECT_EQ(model.CodeColor(std::stod(texts[0].text)), c.colorHigh);
        EXPECT_EQ(model.CodeColor(std::stod(texts[1].text)), c.colorLow);
        // Top to bottom, the colours run through the coding of falling values.
        for (std::size_t k = 1; k < stripes.size(); ++k) EXPECT_GE(stripes[k].points[0].y, stripes[k - 1].points[0].y);
        // A box of one pixel turns the test for boxes into one for a single corner.
        for (const DrawEvent& s : stripes)
            for (const chart::Point& p : s.points) EXPECT_TRUE((TBox{p.x, p.y, 1, 1}.Inside(kWindowChart)));
    }
}

TEST_F(ChartOptions, OffTheyDrawNothing) {
    SampleLikeWindow(model, DefaultSurface);
    // Cube and scales are switched on so that the list holds their stages too, and the place of
    // the two new ones among them can be seen.
    model.SetBoundBoxStyle(bbFaces);
    AllScales(true);
    const DrawLog log = Record(model);
    EXPECT_EQ(log.stages, (std::vector<Stage>{Stage::Faces, Stage::HiddenEdges, Stage::Cells, Stage::FrontEdges,
                                              Stage::ScaleX, Stage::ScaleY, Stage::ScaleZ, Stage::DataRendered}));
    // Names and legend are not switched off above, so the first list also shows that they are off
    // from the start. Here they must join between the last scale and DataRendered, with the other
    // stages unmoved.
    model.SetAxisNames(true);
    model.SetLegend(true);
    const DrawLog on = Record(model);
    EXPECT_EQ(on.stages, (std::vector<Stage>{Stage::Faces, Stage::HiddenEdges, Stage::Cells, Stage::FrontEdges,
                                             Stage::ScaleX, Stage::ScaleY, Stage::ScaleZ, Stage::AxisNames,
                                             Stage::Legend, Stage::DataRendered}));
}

}  // namespace
