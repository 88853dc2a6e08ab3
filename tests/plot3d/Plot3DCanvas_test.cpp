// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas's table of brushes by colour, and the cell fill that writes
// pixels itself.
#include "Plot3DCanvas.h"
#include "ChartTestSupport.h"
#include "PixelSink.h"
#include "QuadFill.h"
#include "TPlot3D.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <vector>

namespace {

// Four times more colours than the table has slots, so that colours meet in
// a slot: each still gets a brush of its own colour, also when asked again
// after others took its slot.
TEST(BrushTable, EveryColourGetsABrushOfItsOwnColour) {
    std::vector<TColor> colours;
    for (int r = 0; r < 16; ++r)
        for (int g = 0; g < 16; ++g)
            for (int b = 0; b < 16; ++b) colours.push_back(RgbToColor(r * 17, g * 17, b * 17));
    TBrushTable table;
    for (int round = 0; round < 2; ++round)
        for (const TColor c : colours) ASSERT_EQ(table.For(c).color(), ToQColor(c)) << "colour " << c;
}

using Quad = std::array<QPoint, 4>;

constexpr int kSide = 128;
constexpr QRgb kInk = 0xFF204060u;

QImage Blank() {
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage PainterFill(const Quad& q) {
    QImage image = Blank();
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(kInk));
    painter.drawPolygon(q.data(), 4);
    return image;
}

QImage OwnFill(const Quad& q) {
    QImage image = Blank();
    const chart::Point corners[4] = {{q[0].x(), q[0].y()}, {q[1].x(), q[1].y()}, {q[2].x(), q[2].y()},
                                     {q[3].x(), q[3].y()}};
    chart::FillQuad(image.bits(), image.bytesPerLine(), corners, kInk);
    return image;
}

// Shapes where a crossing falls exactly on a pixel centre, or where the
// painter's fixed-point steps and exact arithmetic part ways, and the shapes
// a folded or flattened cell takes.
TEST(QuadFill, FillsThePixelsThePainterFills) {
    struct Case {
        const char* what;
        Quad quad;
    };
    const Case cases[] = {
        {"crossing on a centre, right edge", {{{27, 14}, {24, 21}, {14, 12}, {19, 10}}}},
        {"crossings on centres, left edges", {{{41, 26}, {39, 25}, {49, 15}, {47, 32}}}},
        {"slope not exact in 16.16", {{{49, 57}, {58, 55}, {65, 60}, {56, 47}}}},
        {"bow tie", {{{10, 10}, {60, 50}, {60, 10}, {10, 50}}}},
        {"level and upright edges", {{{5, 5}, {40, 5}, {40, 30}, {5, 30}}}},
        {"a line", {{{3, 3}, {90, 70}, {90, 70}, {3, 3}}}},
        {"a point", {{{50, 50}, {50, 50}, {50, 50}, {50, 50}}}},
        {"the whole picture", {{{0, 0}, {kSide, 0}, {kSide, kSide}, {0, kSide}}}},
        {"tall and thin", {{{60, 0}, {62, 0}, {61, kSide}, {60, kSide}}}},
    };
    for (const Case& c : cases) EXPECT_EQ(OwnFill(c.quad), PainterFill(c.quad)) << c.what;

    // Random quadrilaterals, convex, folded and degenerate, from a few pixels
    // to the whole picture.
    std::mt19937 random(20261216);
    for (int n = 0; n < 20000; ++n) {
        const int size = 1 + static_cast<int>(random() % 4 == 0 ? random() % kSide : random() % 40);
        const int left = static_cast<int>(random() % static_cast<unsigned>(kSide - size + 1));
        const int top = static_cast<int>(random() % static_cast<unsigned>(kSide - size + 1));
        Quad q;
        for (QPoint& p : q)
            p = QPoint(left + static_cast<int>(random() % static_cast<unsigned>(size + 1)),
                       top + static_cast<int>(random() % static_cast<unsigned>(size + 1)));
        const QImage own = OwnFill(q);
        if (own != PainterFill(q)) {
            ADD_FAILURE() << "differs for (" << q[0].x() << "," << q[0].y() << ") (" << q[1].x() << "," << q[1].y()
                          << ") (" << q[2].x() << "," << q[2].y() << ") (" << q[3].x() << "," << q[3].y() << ")";
            break;
        }
    }
}

}  // namespace

namespace {

// The plain pixel sink and the Qt sink draw the same picture from the same
// model: fills by the same rule, one-pixel lines by their own walks, which
// may part only where a line passes a pixel corner.
TEST(PixelSinkAgainstQt, SamePictureOffTheLines) {
    struct Look {
        const char* what;
        std::function<void(TPlot3D&)> set;
    };
    const Look looks[] = {
        {"the window's look", [](TPlot3D&) {}},
        {"cube, no mesh", [](TPlot3D& p) {
             p.SetBoundBoxStyle(bbFaces);
             p.SetMeshVisible(false);
         }},
        {"steep view, folded cells, raised frame", [](TPlot3D& p) {
             p.SetViewAngleX(84);
             p.SetViewAngleZ(33);
             p.SetFrameStyle(fsRaised);
         }},
        {"larger than the picture", [](TPlot3D& p) { p.SetMagnification(p.Magnification() * 3); }},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.what);
        TPlot3D chart;
        ApplyWindowSettings(chart);
        SampleLikeWindow(chart, DefaultSurface);
        look.set(chart);
        const QImage qt = chart.Render();

        chart::TPixelPicture pixels;
        chart::TPixelSink sink(pixels);
        chart::TPassScratch scratch;
        chart::DrawPass(chart.Model(), {qt.width(), qt.height()}, sink, scratch);
        ASSERT_EQ(pixels.size.width, qt.width());
        ASSERT_EQ(pixels.size.height, qt.height());

        // Where the lines fall, by the pixel sink's own walk.
        chart::TPixelPicture lines;
        struct LinesOnly : chart::TPixelSink {
            using chart::TPixelSink::TPixelSink;
            void SetBrushColor(TColor) { SetBrushClear(); }
            void Polygon(const chart::Point* p, int n) {
                SetBrushClear();
                chart::TPixelSink::Polygon(p, n);
            }
            void Quad(const chart::Point* p) { Polygon(p, 4); }
        };
        LinesOnly lineSink(lines);
        chart::DrawPass(chart.Model(), {qt.width(), qt.height()}, lineSink, scratch);
        // The pass sets the pen to the background colour first; ink is anything else.
        const auto onLine = [&](int x, int y) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int u = x + dx, v = y + dy;
                    if (u < 0 || v < 0 || u >= qt.width() || v >= qt.height()) continue;
                    if (lines.At(u, v) != lines.At(0, 0) || lines.At(u, v) != 0xFFFFFFFFu) return true;
                }
            return false;
        };
        // Qt's lines, clipped at the picture's edge, may fall a pixel from
        // the walk's: pixels next to a change of colour in Qt's picture are
        // left out too.
        const auto uniformInQt = [&](int x, int y) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int u = x + dx, v = y + dy;
                    if (u < 0 || v < 0 || u >= qt.width() || v >= qt.height()) continue;
                    if (qt.pixel(u, v) != qt.pixel(x, y)) return false;
                }
            return true;
        };
        long compared = 0, differing = 0;
        for (int y = 0; y < qt.height(); ++y) {
            for (int x = 0; x < qt.width(); ++x) {
                if (onLine(x, y) || !uniformInQt(x, y)) continue;
                ++compared;
                differing += (qt.pixel(x, y) | 0xFF000000u) != pixels.At(x, y);
            }
        }
        EXPECT_EQ(differing, 0) << "of " << compared;
        EXPECT_GT(compared, qt.width() * qt.height() / 2);
    }
}

}  // namespace
