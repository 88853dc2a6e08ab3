// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of a saved animation are those the window's ticks reach.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "AnimationPlan.h"

namespace {

using session::TAnimation;
using session::TFrame;

// The window's Q sweep tick by tick (the field's 2 decimals, cut at the
// limits, turning there), from -10 rising, until it is back at -10.
std::vector<double> WindowSweep(int step) {
    std::vector<double> values{-10};
    bool rising = true;
    double q = -10;
    for (int tick = 0; tick < 10000; ++tick) {
        q = q + (rising ? step / 100.0 : -step / 100.0);
        if (q > 10) {
            q = 10;
            rising = !rising;
        }
        if (!(q >= -10)) {
            q = -10;
            rising = !rising;
        }
        q = std::round(q * 100) / 100;  // what the field shows and gives back
        if (q == values.back()) continue;  // the tick at a turn changes nothing
        if (q == -10) break;
        values.push_back(q);
    }
    return values;
}

TEST(AnimationPlan, EveryFrameOfTheSweepIsATickOfTheWindow) {
    for (const int step : {1, 3, 7, 10, 20}) {
        SCOPED_TRACE(step);
        const std::vector<double> ticks = WindowSweep(step);
        ASSERT_EQ(session::CycleLength(TAnimation::SweepQ, step), static_cast<int>(ticks.size()));
        const TFrame start{.q = 3, .angleX = 40, .angleZ = 50};
        const auto all = session::AnimationFrames(TAnimation::SweepQ, static_cast<int>(ticks.size()), start, step);
        ASSERT_EQ(all.size(), ticks.size());
        for (std::size_t k = 0; k < ticks.size(); ++k) {
            EXPECT_EQ(all[k].q, ticks[k]) << k;
            EXPECT_EQ(all[k].angleX, 40);
            EXPECT_EQ(all[k].angleZ, 50);
        }
    }
    EXPECT_EQ(session::CycleLength(TAnimation::SweepQ, 10), 400);
}

TEST(AnimationPlan, FramesSpreadEvenlyOverTheCycle) {
    struct Case {
        const char* name;
        TAnimation kind;
        int frames;
        std::vector<TFrame> want;
    };
    const TFrame start{.q = 1, .angleX = 66, .angleZ = 350};
    const Case cases[] = {
        {"TurnAboutZWrapsAt360", TAnimation::RotateZ, 4,
         {{1, 66, 350}, {1, 66, 80}, {1, 66, 170}, {1, 66, 260}}},
        {"TurnAboutX", TAnimation::RotateX, 3, {{1, 66, 350}, {1, 186, 350}, {1, 306, 350}}},
        {"SweepQ", TAnimation::SweepQ, 4, {{-10, 66, 350}, {0, 66, 350}, {10, 66, 350}, {0, 66, 350}}},
        {"OneFrameIsTheStart", TAnimation::RotateX, 1, {{1, 66, 350}}},
        {"NoFrameMeansOne", TAnimation::RotateX, 0, {{1, 66, 350}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(session::AnimationFrames(c.kind, c.frames, start, 10), c.want);
    }
}

TEST(AnimationPlan, NoMoreFramesThanTheCycleHasAndNoneTwice) {
    const TFrame start{.q = 0, .angleX = 360, .angleZ = 0};
    const auto turn = session::AnimationFrames(TAnimation::RotateX, 1000, start, 10);
    ASSERT_EQ(turn.size(), 360u);
    std::set<int> angles;
    for (const TFrame& f : turn) angles.insert(f.angleX % 360);
    EXPECT_EQ(angles.size(), 360u);
    EXPECT_EQ(turn[1].angleX, 1);  // 360 is followed by 1, as in the window
}

TEST(AnimationPlan, DelayKeepsTheWindowsPace) {
    EXPECT_EQ(session::FrameDelay(TAnimation::RotateZ, 360, 10), 2);   // 15 ms a tick, at least 2
    EXPECT_EQ(session::FrameDelay(TAnimation::RotateZ, 90, 10), 6);    // 4 ticks of 15 ms
    EXPECT_EQ(session::FrameDelay(TAnimation::SweepQ, 100, 10), 6);    // 400 ticks in 100 frames
    EXPECT_EQ(session::FrameDelay(TAnimation::SweepQ, 10, 20), 30);    // 200 ticks in 10 frames
}

}  // namespace
