// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExactPalette.h"

#include <array>
#include <cstdint>
#include <optional>

#include "NewPicture.h"

namespace {

constexpr int MaxColours = 256;

// Open addressing over colours: twice the palette size keeps probes short.
class ColourIndex {
public:
    // The colour's palette index, adding it if there is room.
    std::optional<uchar> IndexOf(QRgb colour) {
        std::uint32_t slot = Hash(colour);
        for (;;) {
            Slot& s = slots_[slot];
            if (s.used && s.colour == colour) return s.index;
            if (!s.used) {
                if (palette_.size() == MaxColours) return std::nullopt;
                s = {colour, static_cast<uchar>(palette_.size()), true};
                // The byte above red is not part of an opaque pixel's colour.
                palette_.append(colour | 0xff000000u);
                return s.index;
            }
            slot = (slot + 1) % Slots;
        }
    }

    const QList<QRgb>& Palette() const { return palette_; }

private:
    static constexpr std::uint32_t Slots = 2 * MaxColours;
    static std::uint32_t Hash(QRgb c) { return (c * 2654435761u) >> 23; }  // top 9 bits: 0 ... 511

    struct Slot {
        QRgb colour = 0;
        uchar index = 0;
        bool used = false;
    };
    std::array<Slot, Slots> slots_{};
    QList<QRgb> palette_;
};

}  // namespace

QImage WithExactPalette(const QImage& picture) {
    if (picture.format() != QImage::Format_RGB32 || picture.isNull()) return picture;
    QImage indexed = NewPicture(picture.size(), QImage::Format_Indexed8);
    ColourIndex colours;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        // Neighbouring pixels mostly share their colour.
        QRgb last = in[0];
        std::optional<uchar> lastIndex = colours.IndexOf(last);
        for (int x = 0; x < picture.width(); ++x) {
            if (in[x] != last) {
                last = in[x];
                lastIndex = colours.IndexOf(last);
            }
            if (!lastIndex) return picture;
            out[x] = *lastIndex;
        }
    }
    indexed.setColorTable(colours.Palette());
    return indexed;
}
