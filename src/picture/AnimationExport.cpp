// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnimationExport.h"

#include <QCoreApplication>

#include "AnimatedGif.h"
#include "PictureExport.h"

namespace picture {

// Builds an animated GIF frame by frame and hands its finished bytes to SaveText only at the end,
// so a cancel or failure on the way returns before the path is touched. The frame list and the
// size, 1 ... MaxSide on each side, are checked before the writer is set up; then each frame is
// drawn, added and reported in the order given.
TAnimationResult SaveAnimation(const std::string& path, const TAnimationRequest& request, const TFrameDrawer& draw,
                               const TProgress& progress) {
    if (request.frames.empty()) return {TAnimationOutcome::Failed, QCoreApplication::translate("picture", "Die Animation hat kein Bild.")};
    if (request.size.width() < 1 || request.size.height() < 1 || request.size.width() > MaxSide ||
        request.size.height() > MaxSide)
        return {TAnimationOutcome::Failed, QCoreApplication::translate("picture", "Die Bildgröße muss zwischen 1 und %1 Pixeln liegen.").arg(MaxSide)};
    TGifWriter gif(request.size);
    int done = 0;
    for (const session::TFrame& frame : request.frames) {
        if (!gif.AddFrame(draw(frame), request.delay))
            return {TAnimationOutcome::Failed, QCoreApplication::translate("picture", "Das Bild %1 der Animation ließ sich nicht erzeugen.").arg(done + 1)};
        // The frame is already in the GIF when progress hears of it, so a false after the last one
        // still cancels.
        if (progress && !progress(++done)) return {TAnimationOutcome::Cancelled, {}};
    }
    const std::optional<std::string> bytes = gif.Finish();
    if (!bytes) return {TAnimationOutcome::Failed, QCoreApplication::translate("picture", "Die Animation ließ sich nicht erzeugen.")};
    if (const auto failure = SaveText(path, *bytes)) return {TAnimationOutcome::Failed, *failure};
    return {TAnimationOutcome::Written, {}};
}

}  // namespace picture
