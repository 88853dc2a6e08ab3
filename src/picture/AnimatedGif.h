// SPDX-License-Identifier: GPL-3.0-or-later
// An animated GIF built frame by frame in memory, for "Animation speichern".
// A frame of at most 256 colours (the surface pictures have far fewer) keeps
// every pixel's exact colour in a palette of its own; a frame with more is
// reduced to 256 colours.
#pragma once

#include <QImage>
#include <QSize>
#include <memory>
#include <optional>
#include <string>

namespace picture {

class TGifWriter {
public:
    // Starts a GIF of this size that loops for ever.
    explicit TGifWriter(QSize size);
    ~TGifWriter();
    TGifWriter(const TGifWriter&) = delete;
    TGifWriter& operator=(const TGifWriter&) = delete;

    // Adds a frame of the GIF's size, shown for the delay (hundredths of a
    // second). False when it cannot be added (the writer is then spent).
    bool AddFrame(const QImage& frame, int delayCentiseconds);
    // True while every frame added kept its exact colours.
    bool Exact() const { return exact_; }
    // Ends the GIF: its bytes, or nothing when writing failed.
    std::optional<std::string> Finish();

private:
    struct TState;
    std::unique_ptr<TState> state_;
    QSize size_;
    bool exact_ = true;
};

}  // namespace picture
