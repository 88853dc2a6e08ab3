// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnimationPlan.h"

#include <algorithm>
#include <cmath>

namespace session {

namespace {

constexpr int FullTurn = 360;
constexpr int QLimit = 1000;  // 10 in hundredths
constexpr double TickMilliseconds = 15;

// The Q values of one sweep in hundredths: up from -10 to 10, then down,
// ending before -10 where the next sweep begins.
std::vector<int> SweepHundredths(int step) {
    step = std::clamp(step, 1, 20);
    // The last step up is cut so that the peak is exactly 1000, and the way down starts one step
    // below it, so neither end appears twice. Step 20 gives 101 values up and 99 down, 200 in all;
    // step 3 ends its rise with 998, 1000 and comes down from 997.
    std::vector<int> values{-QLimit};
    while (values.back() < QLimit) values.push_back(std::min(values.back() + step, QLimit));
    for (int v = QLimit - step; v > -QLimit; v -= step) values.push_back(v);
    return values;
}

}  // namespace

int CycleLength(TAnimation kind, int qStep) {
    return kind == TAnimation::SweepQ ? static_cast<int>(SweepHundredths(qStep).size()) : FullTurn;
}

std::vector<TFrame> AnimationFrames(TAnimation kind, int frames, const TFrame& start, int qStep) {
    const int length = CycleLength(kind, qStep);
    frames = std::clamp(frames, 1, length);
    const std::vector<int> sweep = kind == TAnimation::SweepQ ? SweepHundredths(qStep) : std::vector<int>{};
    std::vector<TFrame> out;
    out.reserve(static_cast<std::size_t>(frames));
    for (int k = 0; k < frames; ++k) {
        // Multiplying before dividing spreads the ticks evenly: 7 frames of a turn give tick 3 *
        // 360 / 7 = 154 for k = 3. As k < frames, tick stays below length and is a valid index
        // into sweep.
        const int tick = static_cast<int>(static_cast<long long>(k) * length / frames);
        TFrame f = start;
        switch (kind) {
            case TAnimation::SweepQ: f.q = sweep[static_cast<std::size_t>(tick)] / 100.0; break;
            // The first frame keeps the start angle untouched, so 360 stays 360 instead of
            // wrapping to 0.
            case TAnimation::RotateX: f.angleX = tick == 0 ? start.angleX : (start.angleX + tick) % FullTurn; break;
            case TAnimation::RotateZ: f.angleZ = tick == 0 ? start.angleZ : (start.angleZ + tick) % FullTurn; break;
        }
        out.push_back(f);
    }
    return out;
}

int FrameDelay(TAnimation kind, int frames, int qStep) {
    const int length = CycleLength(kind, qStep);
    frames = std::clamp(frames, 1, length);
    // A full turn in 36 frames gives 1.5 * 360 / 36 = 15.
    const double centiseconds = TickMilliseconds / 10 * length / frames;
    return std::max(2, static_cast<int>(std::lround(centiseconds)));
}

}  // namespace session
