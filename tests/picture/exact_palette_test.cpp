// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures written with a palette keep every pixel's colour; pictures that
// do not fit one are left as they are.
#include <gtest/gtest.h>

#include <QImage>

#include "ExactPalette.h"

namespace {

// A picture with the given number of distinct colours, in runs and single
// pixels, so that neighbours both repeat and change.
QImage WithColours(int colours) {
    QImage image(97, 61, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int k = ((x / 3) * 7 + y * 13) % colours;
            image.setPixel(x, y, qRgb(k * 37 % 256, k, 255 - k % 7));
        }
    }
    return image;
}

int DistinctColours(const QImage& image) {
    QList<QRgb> seen;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!seen.contains(image.pixel(x, y))) seen.append(image.pixel(x, y));
    return static_cast<int>(seen.size());
}

TEST(ExactPalette, UpTo256ColoursBecomeAPaletteWithTheSamePixels) {
    for (const int colours : {1, 2, 120, 255, 256}) {
        SCOPED_TRACE(colours);
        const QImage picture = WithColours(colours);
        ASSERT_EQ(DistinctColours(picture), colours);
        const QImage indexed = WithExactPalette(picture);
        EXPECT_EQ(indexed.format(), QImage::Format_Indexed8);
        EXPECT_EQ(indexed.colorCount(), colours);
        EXPECT_EQ(indexed.convertToFormat(QImage::Format_RGB32), picture);
        EXPECT_FALSE(indexed.hasAlphaChannel());
    }
}

TEST(ExactPalette, OtherPicturesAreLeftAsTheyAre) {
    const QImage many = WithColours(257);
    ASSERT_EQ(DistinctColours(many), 257);
    const QImage translucent = WithColours(3).convertToFormat(QImage::Format_ARGB32);
    for (const QImage& picture : {many, translucent, QImage()}) {
        const QImage result = WithExactPalette(picture);
        EXPECT_EQ(result.format(), picture.format());
        EXPECT_EQ(result, picture);
    }
}

// The byte above red is not part of an opaque pixel: pixels that differ only
// there are the same colour, and the palette is opaque.
TEST(ExactPalette, TheUnusedByteOfAPixelDoesNotCount) {
    QImage picture(4, 1, QImage::Format_RGB32);
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(0));
    line[0] = 0xff102030u;
    line[1] = 0x00102030u;
    line[2] = 0x7f405060u;
    line[3] = 0xff405060u;
    const QImage indexed = WithExactPalette(picture);
    ASSERT_EQ(indexed.format(), QImage::Format_Indexed8);
    for (const QRgb c : indexed.colorTable()) EXPECT_EQ(qAlpha(c), 255);
    EXPECT_EQ(indexed.pixel(1, 0), 0xff102030u);
    EXPECT_EQ(indexed.pixel(2, 0), 0xff405060u);
}

}  // namespace
