// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of one cycle of the animation, as the window's ticks reach
// them: Q from -10 up to 10 and back down at the Q step, or a full turn about
// the x- or z-axis in whole degrees. A saved animation takes frames evenly
// spread over that cycle.
#pragma once

#include <vector>

#include "Session.h"

namespace session {

// What one picture of the animation is drawn with.
struct TFrame {
    double q = 0;
    int angleX = 0;
    int angleZ = 0;
    friend bool operator==(const TFrame&, const TFrame&) = default;
};

// How many distinct pictures one cycle has: 360 for a turn; for the Q sweep
// every value up from -10 to 10 and back down to the last before -10.
int CycleLength(TAnimation kind, int qStep);

// `frames` pictures (1 ... CycleLength, clamped) spread evenly over one cycle.
// A turn starts at the current angles; the sweep starts at Q = -10 and leaves
// the angles as they are. Q values are hundredths, as the Q field holds them.
std::vector<TFrame> AnimationFrames(TAnimation kind, int frames, const TFrame& start, int qStep);

// How long each frame is shown, in hundredths of a second, so that a cycle
// takes as long as in the window (15 ms a tick); at least 2, the shortest
// delay that viewers honour.
int FrameDelay(TAnimation kind, int frames, int qStep);

}  // namespace session
