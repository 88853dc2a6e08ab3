// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnimatedGif.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <vector>

#include "ExactPalette.h"

namespace picture {

namespace {

// Giflib calls this for each piece of output. UserData is the string handed to EGifOpen; returning
// the full length tells the library that everything was written.
int AppendBytes(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<std::string*>(gif->UserData);
    out->append(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length));
    return length;
}

// The smallest power of two (at least 2) a GIF colour table of n colours needs.
int TableSize(int n) {
    // Doubling from 2 gives 5 colours a table of 8 and 256 exactly 256; GifMakeMapObject refuses a
    // count that is no power of two.
    int size = 2;
    while (size < n) size *= 2;
    return size;
}

// The map comes from giflib's own allocation, so giflib has to free it, colours included.
struct TMapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using TColourMap = std::unique_ptr<ColorMapObject, TMapDeleter>;

// A frame as palette indices and its palette.
struct TIndexed {
    // Row after row, width bytes each, without padding.
    std::vector<GifByteType> pixels;
    TColourMap map;
    bool exact = true;
};

// Tries the exact palette first and quantizes only when there is none. A result without a map
// means failure, which is what AddFrame tests.
TIndexed Indexed(const QImage& frame) {
    TIndexed out;
    const int w = frame.width();
    const int h = frame.height();
    out.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    const QImage palette = WithExactPalette(frame.convertToFormat(QImage::Format_RGB32));
    if (palette.format() == QImage::Format_Indexed8) {
        const QList<QRgb> colours = palette.colorTable();
        // Sized to the power of two; entries beyond the palette stay black and no pixel refers to
        // them.
        std::vector<GifColorType> table(static_cast<std::size_t>(TableSize(static_cast<int>(colours.size()))));
        for (qsizetype k = 0; k < colours.size(); ++k)
            table[static_cast<std::size_t>(k)] = {static_cast<GifByteType>(qRed(colours[k])),
                                                  static_cast<GifByteType>(qGreen(colours[k])),
                                                  static_cast<GifByteType>(qBlue(colours[k]))};
        out.map.reset(GifMakeMapObject(static_cast<int>(table.size()), table.data()));
        // QImage pads its scan lines to 4 bytes, so rows are copied singly: at width 5 a line
        // takes 8 bytes and 5 are kept.
        for (int y = 0; y < h; ++y)
            std::copy_n(palette.constScanLine(y), w, out.pixels.begin() + static_cast<std::ptrdiff_t>(y) * w);
        return out;
    }
    // More than 256 colours: the library's median cut.
    out.exact = false;
    const std::size_t n = out.pixels.size();
    // GifQuantizeBuffer wants each colour channel in a buffer of its own.
    std::vector<GifByteType> red(n), green(n), blue(n);
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(palette.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const std::size_t k = static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
            red[k] = static_cast<GifByteType>(qRed(line[x]));
            green[k] = static_cast<GifByteType>(qGreen(line[x]));
            blue[k] = static_cast<GifByteType>(qBlue(line[x]));
        }
    }
    std::array<GifColorType, 256> table{};
    // In and out: the call may lower it to the colours it made. The map below still takes all 256
    // entries, keeping the count a power of two.
    int size = 256;
    if (GifQuantizeBuffer(static_cast<unsigned>(w), static_cast<unsigned>(h), &size, red.data(), green.data(),
                          blue.data(), out.pixels.data(), table.data()) != GIF_OK)
        return {};
    out.map.reset(GifMakeMapObject(256, table.data()));
    return out;
}

}  // namespace

// Lives on the heap so that bytes keeps the address giflib holds. It has to outlast gif, since
// closing still writes to it.
struct TGifWriter::TState {
    std::string bytes;
    GifFileType* gif = nullptr;
    bool failed = false;
};

TGifWriter::TGifWriter(QSize size) : state_(std::make_unique<TState>()), size_(size) {
    int error = 0;
    state_->gif = EGifOpen(&state_->bytes, AppendBytes, &error);
    if (state_->gif == nullptr || size.isEmpty()) {
        state_->failed = true;
        return;
    }
    // Extension blocks need the 89a version, and it must be chosen before the screen descriptor
    // writes the header.
    EGifSetGifVersion(state_->gif, true);
    // No global palette: each frame brings its own.
    if (EGifPutScreenDesc(state_->gif, size.width(), size.height(), 8, 0, nullptr) != GIF_OK) {
        state_->failed = true;
        return;
    }
    // Loop for ever (the application extension every viewer knows).
    static const GifByteType name[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    // A sub-block number, then the loop count as two bytes, low one first; 0 means without end.
    static const GifByteType loop[] = {1, 0, 0};
    state_->failed = EGifPutExtensionLeader(state_->gif, APPLICATION_EXT_FUNC_CODE) != GIF_OK ||
                     EGifPutExtensionBlock(state_->gif, sizeof name, name) != GIF_OK ||
                     EGifPutExtensionBlock(state_->gif, sizeof loop, loop) != GIF_OK ||
                     EGifPutExtensionTrailer(state_->gif) != GIF_OK;
}

// Closes only what Finish has not, since Finish clears the pointer.
TGifWriter::~TGifWriter() {
    if (state_->gif != nullptr) EGifCloseFile(state_->gif, nullptr);
}

// Writes delay, descriptor with palette, then pixels. A frame of another size also spends the
// writer: the assignment in each failing return sets the flag and yields false.
bool TGifWriter::AddFrame(const QImage& frame, int delayCentiseconds) {
    if (state_->failed || frame.size() != size_) return !(state_->failed = true);
    TIndexed indexed = Indexed(frame);
    if (!indexed.map) return !(state_->failed = true);
    exact_ = exact_ && indexed.exact;
    GraphicsControlBlock control{};
    // Every frame is opaque and covers the full canvas, so the previous one can stay beneath it.
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    // The format stores the delay in 16 bits: 70000 becomes 65535, -5 becomes 0.
    control.DelayTime = std::clamp(delayCentiseconds, 0, 65535);
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    GifFileType* gif = state_->gif;
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, sizeof extension, extension) != GIF_OK ||
        EGifPutImageDesc(gif, 0, 0, size_.width(), size_.height(), false, indexed.map.get()) != GIF_OK)
        return !(state_->failed = true);
    for (int y = 0; y < size_.height(); ++y)
        if (EGifPutLine(gif, indexed.pixels.data() + static_cast<std::ptrdiff_t>(y) * size_.width(), size_.width()) !=
            GIF_OK)
            return !(state_->failed = true);
    return true;
}

// Closes even after a failure, to release giflib's structure. All frames must be added before; a
// second call returns nothing.
std::optional<std::string> TGifWriter::Finish() {
    if (state_->gif == nullptr) return std::nullopt;
    int error = 0;
    // Closing appends the end marker, so bytes is complete only after it.
    const bool closed = EGifCloseFile(state_->gif, &error) == GIF_OK;
    state_->gif = nullptr;
    if (state_->failed || !closed) return std::nullopt;
    return std::move(state_->bytes);
}

}  // namespace picture
