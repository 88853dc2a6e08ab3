// SPDX-License-Identifier: GPL-3.0-or-later
// The road of a paint into the window's buffer: when it is taken, what it
// hands the pass, that the chart reads the buffer in no other place, and the
// page arithmetic of pictures mapped ahead.
#include "ChartTestSupport.h"
#include "NewPicture.h"
#include "ScreenRoad.h"
#include "TPlot3D.h"

#include <QBackingStore>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

TEST(ScreenRoad, TakenOnlyOnPlain32BitPixelsForTheWholeWidget) {
    const QRect buffer(0, 0, 900, 720);
    const QRect area(37, 21, 823, 653);
    struct Case {
        const char* name;
        QImage::Format format;
        QRect area;
        bool whole;
        bool usable;
    };
    const Case cases[] = {
        {"RGB32", QImage::Format_RGB32, area, true, true},
        {"ARGB32", QImage::Format_ARGB32, area, true, true},
        {"ARGB32 premultiplied", QImage::Format_ARGB32_Premultiplied, area, true, true},
        {"16-bit pixels", QImage::Format_RGB16, area, true, false},
        {"24-bit pixels", QImage::Format_RGB888, area, true, false},
        {"bytes in RGBA order", QImage::Format_RGBA8888, area, true, false},
        {"deep pixels", QImage::Format_RGBA64, area, true, false},
        {"part of the widget to paint", QImage::Format_RGB32, area, false, false},
        {"widget reaching out of the buffer", QImage::Format_RGB32, area.translated(100, 0), true, false},
        {"no area", QImage::Format_RGB32, QRect(10, 10, 0, 0), true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TScreenRoad::Usable(c.format, buffer, c.area, c.whole), c.usable) << c.name;
}

// A widget that asks the road in each of its paints what it would get.
class Probe : public QWidget {
public:
    using QWidget::QWidget;
    struct Seen {
        bool intoBuffer = false;
        std::optional<QImage> area;
    };
    std::optional<Seen> seen;

protected:
    void paintEvent(QPaintEvent* event) override {
        const TScreenRoad road(*this, redirected(nullptr));
        seen = Seen{road.PaintingIntoBuffer(), road.WholeArea(*event)};
        QPainter(this).fillRect(rect(), Qt::white);
    }
};

class ScreenRoadInWindow : public ::testing::Test {
protected:
    void SetUp() override {
        top.resize(400, 300);
        probe.setGeometry(30, 20, 200, 150);
        top.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
        probe.seen.reset();
    }
    QImage* Buffer() {
        QPaintDevice* device = top.backingStore()->paintDevice();
        return device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
    }
    QWidget top;
    Probe probe{&top};
};

TEST_F(ScreenRoadInWindow, AWholeRepaintGetsTheWidgetsPartOfTheBuffer) {
    probe.repaint();
    ASSERT_TRUE(probe.seen);
    EXPECT_TRUE(probe.seen->intoBuffer);
    ASSERT_TRUE(probe.seen->area);
    const QImage& part = *probe.seen->area;
    EXPECT_EQ(part.size(), probe.size());
    // Its pixels are the buffer's own, at the widget's place: no copy.
    QImage* buffer = Buffer();
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(part.constBits(), buffer->constBits() + 20 * buffer->bytesPerLine() + 30 * 4);
    EXPECT_EQ(part.bytesPerLine(), buffer->bytesPerLine());
}

TEST_F(ScreenRoadInWindow, APartialRepaintOrAGrabPaintsThroughThePainter) {
    probe.repaint(QRect(10, 10, 50, 50));
    ASSERT_TRUE(probe.seen);
    EXPECT_TRUE(probe.seen->intoBuffer);
    EXPECT_FALSE(probe.seen->area);

    probe.seen.reset();
    (void)probe.grab();
    ASSERT_TRUE(probe.seen);
    EXPECT_FALSE(probe.seen->intoBuffer);
    EXPECT_FALSE(probe.seen->area);
}

// The chart's picture lives in the window's buffer after a screen paint. Its
// picture is asked for outside a paint: it is drawn again, not read from the
// buffer, which the test spoils behind Qt's back to tell the two apart.
class ChartOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        top.resize(900, 720);
        chart.move(37, 21);
        ApplyWindowSettings(chart);
        SampleLikeWindow(chart, DefaultSurface);
        top.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
    }
    void SpoilTheBuffer() {
        QPaintDevice* device = top.backingStore()->paintDevice();
        ASSERT_EQ(device->devType(), QInternal::Image);
        static_cast<QImage*>(device)->fill(Qt::green);
    }
    QWidget top;
    TPlot3D chart{&top};
};

TEST_F(ChartOnScreen, ThePictureIsNeverReadFromTheBuffer) {
    chart.SetBoundBoxStyle(bbFaces);
    chart.SetVisibleZCoords(true);
    chart.Repaint();
    const QImage headless = chart.Render();
    chart.Repaint();  // back on the screen only
    SpoilTheBuffer();
    EXPECT_EQ(chart.OffscreenImage(), headless);
    chart.Repaint();
    SpoilTheBuffer();
    EXPECT_EQ(chart.grab().toImage().convertToFormat(QImage::Format_RGB32), headless);
}

// Written while painting is held, the chart still gives the picture shown,
// drawn from what the last paint drew, not from the writes since.
TEST_F(ChartOnScreen, HeldWritesDoNotReachTheShownPicture) {
    chart.Repaint();
    const QImage before = chart.Render();
    chart.Repaint();
    chart.SetSuppressPaint(true);
    chart.SetColorBakGnd(clNavy);
    chart.Grid().SetCell(10, 10, 4);
    SpoilTheBuffer();
    EXPECT_EQ(chart.OffscreenImage(), before);
    chart.SetSuppressPaint(false);
    EXPECT_EQ(PixelAt(chart.OffscreenImage(), 5, 5), clNavy);
}

TEST(NewPicture, MapsAheadFromThePageBoundaryOfTheSystemsPageSize) {
    struct Case {
        const char* name;
        std::uintptr_t begin;
        std::size_t size;
        std::size_t page;
        std::uintptr_t first, end;
    };
    const Case cases[] = {
        {"4 KiB pages, start inside a page", 3 * 4096 + 100, 20000, 4096, 4 * 4096, 3 * 4096 + 100 + 20000},
        {"4 KiB pages, start on a boundary", 5 * 4096, 8192, 4096, 5 * 4096, 7 * 4096},
        {"16 KiB pages", 3 * 4096 + 100, 100000, 16384, 16384, 3 * 4096 + 100 + 100000},
        {"64 KiB pages", 70000, 200000, 65536, 131072, 270000},
        {"no boundary inside", 4096 + 8, 1000, 4096, 4096 + 1008, 4096 + 1008},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TPageSpan span = MappedAhead(c.begin, c.size, c.page);
        EXPECT_EQ(span.first, c.first);
        EXPECT_EQ(span.end, c.end);
        EXPECT_EQ(span.first % c.page == 0 || span.first == span.end, true);
    }
}

}  // namespace
