// SPDX-License-Identifier: GPL-3.0-or-later
// The chart and the window on a scaled screen: the picture is composed in
// the screen's pixels, and a copy has them. ctest runs this binary at 200 %,
// 150 % and 125 % (FPLOT3D_TEST_SCALE).
#include <QCheckBox>
#include <QClipboard>
#include <QtGlobal>

#include "window_fixture.h"

namespace {

// Before the application exists: every screen of this binary is at the
// scale FPLOT3D_TEST_SCALE names, 200 % without it.
const double Scale = [] {
    QByteArray scale = qgetenv("FPLOT3D_TEST_SCALE");
    if (scale.isEmpty()) scale = "2";
    return qputenv("QT_SCALE_FACTOR", scale) ? scale.toDouble() : 0.0;
}();
const bool Scaled = Scale == 2.0;

QSize ScreenPixels(QSize logical) { return (QSizeF(logical) * Scale).toSize(); }

// The pixels a picture blown up from its logical size cannot have: it
// against itself shrunk to that size and blown up again, nearest neighbour
// both ways (which gives a blown-up picture back unchanged at 125 %, 150 %
// and 200 %).
int NotBlownUp(const QImage& picture, QSize logical) {
    const QImage again = picture.scaled(logical, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                             .scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    int differ = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) differ += picture.pixel(x, y) != again.pixel(x, y);
    return differ;
}

// A picture blown up from one of half the size consists of 2 x 2 blocks of
// one colour; one drawn at the screen's pixels has edges and letters that
// cut through such blocks.
int SplitBlocks(const QImage& picture) {
    int split = 0;
    for (int y = 0; y + 1 < picture.height(); y += 2)
        for (int x = 0; x + 1 < picture.width(); x += 2) {
            const QRgb c = picture.pixel(x, y);
            split += picture.pixel(x + 1, y) != c || picture.pixel(x, y + 1) != c || picture.pixel(x + 1, y + 1) != c;
        }
    return split;
}

TEST_F(WindowTest, AtTwiceTheScaleTheChartIsComposedInTheScreensPixels) {
    if (!Scaled) GTEST_SKIP() << "runs at 200 %";
    TPlot3D& chart = Chart();
    ASSERT_DOUBLE_EQ(chart.devicePixelRatioF(), 2.0);
    window->Control<QCheckBox>("CB4")->setChecked(true);  // the scales' labels too
    const QImage& picture = chart.OffscreenImage();
    EXPECT_EQ(picture.size(), chart.size() * 2);
    EXPECT_DOUBLE_EQ(picture.devicePixelRatio(), 2.0);
    // Cell edges and labels at the finer raster: thousands of split blocks.
    EXPECT_GT(SplitBlocks(picture), 2000);
    // A nearest-neighbour doubling, as the picture was before, splits none.
    const QImage half = picture.scaled(picture.size() / 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    EXPECT_EQ(SplitBlocks(half.scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)), 0);
}

TEST_F(WindowTest, AtTwiceTheScaleACopyHasTheScreensPixels) {
    if (!Scaled) GTEST_SKIP() << "runs at 200 %";
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    FocusOn(&Chart());
    QTest::keyClick(&Chart(), Qt::Key_C, Qt::ControlModifier);
    const QImage copied = clipboard->image();
    EXPECT_EQ(copied.size(), Chart().size() * 2);
    EXPECT_GT(SplitBlocks(copied), 2000);
}

TEST_F(WindowTest, AtEveryScaleTheChartIsComposedInTheScreensPixels) {
    ASSERT_GT(Scale, 1.0);
    TPlot3D& chart = Chart();
    ASSERT_DOUBLE_EQ(chart.devicePixelRatioF(), Scale);
    window->Control<QCheckBox>("CB4")->setChecked(true);  // the scales' labels too
    const QImage& picture = chart.OffscreenImage();
    EXPECT_EQ(picture.size(), ScreenPixels(chart.size()));
    EXPECT_DOUBLE_EQ(picture.devicePixelRatio(), Scale);
    // Edges and labels at the finer raster, not a blow-up of the logical picture.
    EXPECT_GT(NotBlownUp(picture, chart.size()), 2000);
    const QImage blownUp = picture.scaled(chart.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                               .scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    EXPECT_EQ(NotBlownUp(blownUp, chart.size()), 0);
}

TEST_F(WindowTest, AtEveryScaleACopyHasTheScreensPixels) {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    FocusOn(&Chart());
    QTest::keyClick(&Chart(), Qt::Key_C, Qt::ControlModifier);
    const QImage copied = clipboard->image();
    EXPECT_EQ(copied.size(), ScreenPixels(Chart().size()));
    EXPECT_GT(NotBlownUp(copied, Chart().size()), 2000);
}

}  // namespace
