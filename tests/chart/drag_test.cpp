// SPDX-License-Identifier: GPL-3.0-or-later
// The model's rotation by a drag, as any front end drives it: a move without
// a button marks the start, a move with the left button inside the picture
// turns the view from there and asks for a paint.
#include "ChartModel.h"

#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 823, kHeight = 653;

struct Move {
    bool left, right;
    int x, y;
};

TEST(ChartDrag, TurnsFromTheMarkedStartAndSaysWhenToPaint) {
    struct Case {
        const char* name;
        Move move;  // after resting at (400, 300) with the view at 66 / 115
        bool paint;
        double wantX, wantZ;
    };
    const Case cases[] = {
        {"right 100 lowers z", {true, false, 500, 300}, true, 66, 115 - 100 * 360.0 / 823},
        {"up 100 raises x", {true, false, 400, 200}, true, 66 + 100 * 360.0 / 653, 115},
        {"the corner counts", {true, false, kWidth, kHeight}, true, 66 - 353 * 360.0 / 653 + 360,
         115 - 423 * 360.0 / 823 + 360},
        {"past the right edge", {true, false, kWidth + 1, 300}, false, 66, 115},
        {"above the picture", {true, false, 400, -1}, false, 66, 115},
        {"the right button alone", {false, true, 500, 300}, false, 66, 115},
        {"both buttons turn", {true, true, 500, 300}, true, 66, 115 - 100 * 360.0 / 823},
        {"no button marks again", {false, false, 500, 300}, false, 66, 115},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chart::TChartModel m;
        m.SetViewAngleX(66);
        m.SetViewAngleZ(115);
        ASSERT_FALSE(m.DragTo(false, false, 400, 300, kWidth, kHeight));
        EXPECT_EQ(m.DragTo(c.move.left, c.move.right, c.move.x, c.move.y, kWidth, kHeight), c.paint);
        EXPECT_NEAR(m.ViewAngleX(), c.wantX, 1e-9);
        EXPECT_NEAR(m.ViewAngleZ(), c.wantZ, 1e-9);
        EXPECT_EQ(m.ViewAngleY(), 0);
    }
}

// A move with the right button held, or one outside the picture, leaves the
// marked start where it was.
TEST(ChartDrag, OnlyAMoveWithoutButtonsMarksTheStart) {
    for (const Move between : {Move{false, true, 100, 100}, Move{true, false, 2000, 300}}) {
        chart::TChartModel m;
        m.SetViewAngleZ(115);
        m.DragTo(false, false, 400, 300, kWidth, kHeight);
        m.DragTo(between.left, between.right, between.x, between.y, kWidth, kHeight);
        ASSERT_TRUE(m.DragTo(true, false, 500, 300, kWidth, kHeight));
        EXPECT_NEAR(m.ViewAngleZ(), 115 - 100 * 360.0 / 823, 1e-9) << between.x;
    }
}

// Only the rotating mode turns; the angles a front end writes through the
// references during the move are what the matrix is then built from.
TEST(ChartDrag, OtherModesAndTheObserversWrites) {
    chart::TChartModel m;
    m.SetMouseAction(maZoom);
    m.DragTo(false, false, 400, 300, kWidth, kHeight);
    EXPECT_FALSE(m.DragTo(true, false, 500, 300, kWidth, kHeight));
    EXPECT_EQ(m.ViewAngleZ(), 15);

    m.SetMouseAction(maRotate);
    ASSERT_TRUE(m.DragTo(true, false, 500, 300, kWidth, kHeight));
    const chart::TViewRefs refs = m.ViewRefs();
    refs.viewAngleX = 90;
    refs.viewAngleZ = 0;
    refs.centX = 100;
    m.RebuildRotationMatrix();
    EXPECT_EQ(m.CentX(), 100);
    EXPECT_EQ(m.RotationMatrix()[2][1], 1.0);  // looking horizontally along y
}

}  // namespace
