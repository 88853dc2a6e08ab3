// SPDX-License-Identifier: GPL-3.0-or-later
// Decodes an animated GIF in memory into full pictures, for tests that
// compare a written animation with the pictures it was made of.
#pragma once

#include <gif_lib.h>

#include <QImage>
#include <QSize>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// Turns a GIF held in a string into a series of whole canvases. A read callback feeds giflib from
// the string, giflib loads all images, and these are drawn in file order onto one shared canvas
// that is copied after each. Frames and delays therefore have equal length and match by index. A
// failure to open or load gives no result, not a partial one.
struct TDecodedGif {
    QSize size;
    std::vector<QImage> frames;  // RGB32, each as shown after its own drawing
    std::vector<int> delays;     // hundredths of a second
    bool loops = false;          // carries the endless-loop extension
};

inline std::optional<TDecodedGif> DecodeGif(const std::string& bytes) {
    struct Reader {
        const std::string* bytes;
        std::size_t at = 0;
    } reader{&bytes};
    const InputFunc read = [](GifFileType* gif, GifByteType* out, int n) {
        auto* r = static_cast<Reader*>(gif->UserData);
        // Near the end the count falls short, which tells giflib that the data has run out: with
        // 100 bytes, at = 96 and n = 10, it copies 4.
        const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(n), r->bytes->size() - r->at);
        std::memcpy(out, r->bytes->data() + r->at, count);
        r->at += count;
        return static_cast<int>(count);
    };
    int error = 0;
    GifFileType* gif = DGifOpen(&reader, read, &error);
    if (gif == nullptr) return std::nullopt;
    if (DGifSlurp(gif) != GIF_OK) {
        DGifCloseFile(gif, &error);
        return std::nullopt;
    }
    TDecodedGif out;
    out.size = QSize(gif->SWidth, gif->SHeight);
    QImage canvas(out.size, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    for (int k = 0; k < gif->ImageCount; ++k) {
        const SavedImage& image = gif->SavedImages[k];
        // An image's own palette wins over the global one; with neither, nothing is drawn and the
        // frame repeats the canvas as it stood.
        const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        for (int b = 0; b < image.ExtensionBlockCount; ++b) {
            const ExtensionBlock& e = image.ExtensionBlocks[b];
            if (e.Function == APPLICATION_EXT_FUNC_CODE && e.ByteCount == 11 &&
                std::memcmp(e.Bytes, "NETSCAPE2.0", 11) == 0)
                out.loops = true;
        }
        GraphicsControlBlock control{};
        // -1 marks an image without a graphics control block, since 0 is a valid delay.
        out.delays.push_back(DGifSavedExtensionToGCB(gif, k, &control) == GIF_OK ? control.DelayTime : -1);
        const GifImageDesc& d = image.ImageDesc;
        for (int y = 0; y < d.Height && map != nullptr; ++y)
            for (int x = 0; x < d.Width; ++x) {
                const int index = image.RasterBits[y * d.Width + x];
                // An index beyond the palette leaves the pixel of the earlier pictures in place.
                if (index >= map->ColorCount) continue;
                const GifColorType c = map->Colors[index];
                canvas.setPixel(d.Left + x, d.Top + y, qRgb(c.Red, c.Green, c.Blue));
            }
        out.frames.push_back(canvas.copy());
    }
    DGifCloseFile(gif, &error);
    return out;
}

}  // namespace testsupport
