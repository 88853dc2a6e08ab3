// SPDX-License-Identifier: GPL-3.0-or-later
// "Animation speichern": the pictures of one animation cycle drawn one after
// the other into an animated GIF, which is written only when complete.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "AnimationPlan.h"

namespace picture {

struct TAnimationRequest {
    std::vector<session::TFrame> frames;
    int delay = 2;  // hundredths of a second per frame
    QSize size;
};

// Draws a frame's picture at the request's size.
using TFrameDrawer = std::function<QImage(const session::TFrame&)>;
// Told after each frame how many are done; false cancels.
using TProgress = std::function<bool(int done)>;

enum class TAnimationOutcome { Written, Cancelled, Failed };
struct TAnimationResult {
    TAnimationOutcome outcome = TAnimationOutcome::Failed;
    QString reason;  // why it failed, in German
};

// Draws every frame and writes the GIF. A cancelled or failed run writes
// nothing and leaves an existing file as it was.
// The path is the system's bytes (FileBytes of a name the window holds).
TAnimationResult SaveAnimation(const std::string& path, const TAnimationRequest& request, const TFrameDrawer& draw,
                               const TProgress& progress);

}  // namespace picture
