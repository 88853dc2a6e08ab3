// SPDX-License-Identifier: GPL-3.0-or-later
// The animated GIF: its frames decode to the very pictures they were made of.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cstdlib>
#include <string>
#include <vector>

#include "AnimatedGif.h"
#include "SurfaceRender.h"
#include "fktint.h"
#include "gif_decode.h"

namespace {

// Returns -1 for pictures of different size, which satisfies neither the check for 0 nor the one
// for more than 1000.
int PixelsDiffering(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    // The mask drops the top byte, so only red, green and blue are compared.
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col)
            differing += (x.pixel(col, row) & 0xFFFFFF) != (y.pixel(col, row) & 0xFFFFFF);
    return differing;
}

TEST(AnimatedGif, FramesDecodeToTheSurfacePicturesPixelForPixel) {
    std::vector<QImage> pictures;
    // Three different pictures: -10 is the bare surface, 0.5 adds the cube, 10 adds the cube and
    // the coordinates.
    for (const double q : {-10.0, 0.5, 10.0}) {
        TRenderSettings s;
        s.q = q;
        s.cube = q > 0;
        s.coords = q > 5;
        pictures.push_back(RenderSurface(s));
    }
    // ParamQ is shared by the whole program; it is put back to 0 so that later tests do not depend
    // on this one.
    fktint::ParamQ = 0;
    picture::TGifWriter gif(pictures[0].size());
    for (const QImage& p : pictures) ASSERT_TRUE(gif.AddFrame(p, 7));
    EXPECT_TRUE(gif.Exact());
    const std::optional<std::string> bytes = gif.Finish();
    ASSERT_TRUE(bytes.has_value());
    EXPECT_TRUE(bytes->starts_with("GIF89a"));
    const auto decoded = testsupport::DecodeGif(*bytes);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->size, QSize(823, 653));
    EXPECT_TRUE(decoded->loops);
    // Must stop the test on a mismatch, because the loop below indexes frames by the number of
    // pictures.
    ASSERT_EQ(decoded->frames.size(), pictures.size());
    for (std::size_t k = 0; k < pictures.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(PixelsDiffering(decoded->frames[k], pictures[k]), 0);
        EXPECT_EQ(decoded->delays[k], 7);
    }
    // The frames differ from each other, so a writer that repeated one would fail.
    EXPECT_GT(PixelsDiffering(decoded->frames[0], decoded->frames[2]), 1000);
}

// The 64 x 64 pixels have 4096 different colours, far more than the 256 a GIF palette can hold.
// The frame must still be accepted, with Exact() reporting the loss.
TEST(AnimatedGif, AFrameOfManyColoursIsReducedNotRefused) {
    QImage rainbow(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) rainbow.setPixel(x, y, qRgb(x * 4, y * 4, (x + y) * 2));
    picture::TGifWriter gif(rainbow.size());
    ASSERT_TRUE(gif.AddFrame(rainbow, 2));
    EXPECT_FALSE(gif.Exact());
    const auto decoded = testsupport::DecodeGif(gif.Finish().value_or(""));
    ASSERT_TRUE(decoded.has_value());
    ASSERT_EQ(decoded->frames.size(), 1u);
    long error = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const QColor a = QColor(rainbow.pixel(x, y)), b = QColor(decoded->frames[0].pixel(x, y));
            error += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
        }
    // The median cut works on 5 bits a channel; a wrong mapping errs by ~100.
    EXPECT_LT(error / (64 * 64), 32) << "mean error per pixel over the three channels";
}

// Only the sizes matter here, so the pixels are never filled. One refused frame makes Finish give
// nothing, although the first frame was accepted.
TEST(AnimatedGif, AFrameOfAnotherSizeSpoilsTheFile) {
    picture::TGifWriter gif(QSize(10, 10));
    EXPECT_TRUE(gif.AddFrame(QImage(10, 10, QImage::Format_RGB32), 2));
    EXPECT_FALSE(gif.AddFrame(QImage(11, 10, QImage::Format_RGB32), 2));
    EXPECT_FALSE(gif.Finish().has_value());
}

}  // namespace
