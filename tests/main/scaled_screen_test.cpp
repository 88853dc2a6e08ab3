// SPDX-License-Identifier: GPL-3.0-or-later
// The chart and the window on a screen scaled to 200 %: the picture is
// composed in the screen's pixels, and a copy has them.
#include <QCheckBox>
#include <QClipboard>
#include <QtGlobal>

#include "window_fixture.h"

namespace {

// Before the application exists: every screen of this binary is at 200 %.
const bool Scaled = qputenv("QT_SCALE_FACTOR", "2");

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
    ASSERT_TRUE(Scaled);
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
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    FocusOn(&Chart());
    QTest::keyClick(&Chart(), Qt::Key_C, Qt::ControlModifier);
    const QImage copied = clipboard->image();
    EXPECT_EQ(copied.size(), Chart().size() * 2);
    EXPECT_GT(SplitBlocks(copied), 2000);
}

}  // namespace
