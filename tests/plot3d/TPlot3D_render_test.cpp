// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing pass: order, colour coding, mesh, pixel coverage, the
// OnDataRendered event and what the canvas keeps between paints.
#include "ChartTestSupport.h"
#include "TPlot3D.h"

#include <QBackingStore>
#include <QFontDatabase>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

class ChartRender : public ::testing::Test {
protected:
    void SetUp() override {
        ApplyWindowSettings(chart);
        SampleLikeWindow(chart, DefaultSurface);
    }
    // A single cell seen straight from above: a 31 x 31 pixel square with
    // corners (85, 85) and (115, 115).
    void OneFlatCell(double v1, double v2, double v3, double v4) {
        chart.SetSuppressPaint(true);
        chart.SetViewAngleX(0);
        chart.SetViewAngleZ(0);
        chart.SetMagnification(0.1);
        chart.SetCentX(100);
        chart.SetCentY(100);
        chart.Grid().Resize(2, 2);
        chart.Grid().SetCell(1, 1, v1);
        chart.Grid().SetCell(2, 1, v2);
        chart.Grid().SetCell(2, 2, v3);
        chart.Grid().SetCell(1, 2, v4);
        chart.SetSuppressPaint(false);
    }
    TPlot3D chart;
};

TEST_F(ChartRender, TwoColourCoding) {
    struct Case {
        double value;
        TColor want;
    };
    const Case cases[] = {
        {0.5, 0x8080FF},  // t = 0.5: 127.5 rounds to the even 128
        {-4, 0xCC33FF},   {4, 0x44BBFF},   {-7, 0xFF00FF},  {-100, 0xFF00FF},
        {8, 0x00FFFF},    {1e10, 0x00FFFF}, {std::nan(""), 0xFF00FF},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.value);
        EXPECT_EQ(chart.CodeColor(k.value), k.want);
    }
}

TEST_F(ChartRender, FlatSurfaceIsFilledInItsCodedColour) {
    for (int i = 1; i <= 36; ++i)
        for (int j = 1; j <= 36; ++j) chart.Grid().SetCell(i, j, 0.5);
    chart.SetMeshVisible(false);
    const QImage image = chart.Render();
    EXPECT_EQ(PixelAt(image, chart.CentX(), chart.CentY()), 0x8080FFu);
    EXPECT_EQ(PixelAt(image, 5, 5), clWhite);
}

TEST_F(ChartRender, CellColourFromMaximumOrAverage) {
    for (const bool average : {false, true}) {
        SCOPED_TRACE(average ? "average" : "maximum");
        chart.SetColorCodeAvg(average);
        OneFlatCell(1, 2, 3, 4);
        DrawLog log;
        chart.SetRecorder(&log);
        const QImage image = chart.Render();
        chart.SetRecorder(nullptr);
        const auto cells = log.Of(Stage::Cells, DrawEvent::Kind::Cell);
        ASSERT_EQ(cells.size(), 1u);
        const double want = average ? 2.5 : 4;
        EXPECT_EQ(cells[0].value, want);
        EXPECT_EQ(PixelAt(image, 100, 100), chart.CodeColor(want));
        EXPECT_NE(chart.CodeColor(2.5), chart.CodeColor(4));
    }
}

TEST_F(ChartRender, PolygonCoversItsCornersLikeAFramedFill) {
    OneFlatCell(0, 0, 0, 0);
    const QImage image = chart.Render();
    const TColor fill = chart.CodeColor(0);
    struct Case {
        int x, y;
        TColor want;
    };
    const Case cases[] = {
        {85, 85, clMaroon},   {115, 115, clMaroon}, {85, 115, clMaroon}, {115, 85, clMaroon},
        {100, 85, clMaroon},  {115, 100, clMaroon}, {86, 86, fill},      {114, 114, fill},
        {100, 100, fill},     {84, 100, clWhite},   {116, 100, clWhite}, {100, 84, clWhite},
        {100, 116, clWhite},  {116, 116, clWhite},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.x << ", " << k.y);
        EXPECT_EQ(PixelAt(image, k.x, k.y), k.want);
    }
}

int CountPixels(const QImage& image, TColor color) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += PixelAt(image, x, y) == color;
    return n;
}

TEST_F(ChartRender, MeshOnOutlinesEveryCellMeshOffLeavesNoOutline) {
    DrawLog log;
    chart.SetRecorder(&log);
    const QImage withMesh = chart.Render();
    for (const auto& p : log.Of(Stage::Cells, DrawEvent::Kind::Polygon)) EXPECT_EQ(p.pen, clMaroon);
    EXPECT_GT(CountPixels(withMesh, clMaroon), 1000);

    chart.SetMeshVisible(false);
    log.Clear();
    const QImage without = chart.Render();
    chart.SetRecorder(nullptr);
    const auto cells = log.Of(Stage::Cells, DrawEvent::Kind::Polygon);
    ASSERT_EQ(cells.size(), 1225u);
    for (const auto& p : cells) EXPECT_EQ(p.pen, p.brush);
    EXPECT_EQ(CountPixels(without, clMaroon), 0);
}

TEST_F(ChartRender, LinesAndLabelsAreNotAntialiased) {
    chart.Grid().Resize(1, 1);  // no cells: only the scales draw
    chart.SetVisibleXCoords(true);
    chart.SetVisibleYCoords(true);
    const QImage image = chart.Render();
    const int blue = CountPixels(image, clBlue);
    EXPECT_GT(blue, 100);
    EXPECT_EQ(blue + CountPixels(image, clWhite), image.width() * image.height());
}

TEST_F(ChartRender, StagesRunInTheFixedOrder) {
    DrawLog log;
    chart.SetRecorder(&log);
    chart.Render();
    EXPECT_EQ(log.stages, (std::vector<Stage>{Stage::Cells, Stage::DataRendered}));

    chart.SetBoundBoxStyle(bbFaces);
    chart.SetVisibleXCoords(true);
    chart.SetVisibleYCoords(true);
    chart.SetVisibleZCoords(true);
    log.Clear();
    chart.Render();
    chart.SetRecorder(nullptr);
    EXPECT_EQ(log.stages, (std::vector<Stage>{Stage::Faces, Stage::HiddenEdges, Stage::Cells, Stage::FrontEdges,
                                              Stage::ScaleX, Stage::ScaleY, Stage::ScaleZ, Stage::DataRendered}));
}

TEST_F(ChartRender, SurfaceBeyondTheZRangeIsNotClipped) {
    chart.SetViewAngleX(90);
    chart.SetViewAngleZ(0);
    chart.Grid().SetCell(18, 18, 8);  // twice the top of the range
    DrawLog log;
    chart.SetRecorder(&log);
    chart.Render();
    chart.SetRecorder(nullptr);
    int highest = 100000;
    for (const auto& p : log.Of(Stage::Cells, DrawEvent::Kind::Polygon))
        for (const QPoint q : p.points) highest = std::min(highest, q.y());
    const int cubeTop = chart.Project(0, 0, 150).y();
    EXPECT_EQ(highest, chart.Project(0, 0, chart.ModelZ(8)).y());
    EXPECT_LT(highest, cubeTop - 100);
}

TEST_F(ChartRender, DataRenderedDrawsOnTopOncePerPaint) {
    int calls = 0;
    chart.OnDataRendered = [&](TPlot3D& sender, QPainter& canvas) {
        EXPECT_EQ(&sender, &chart);
        ++calls;
        canvas.fillRect(QRect(chart.CentX() - 2, chart.CentY() - 2, 5, 5), QColor(0, 128, 0));
    };
    const QImage image = chart.Render();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(PixelAt(image, chart.CentX(), chart.CentY()), RgbToColor(0, 128, 0));
    chart.show();
    chart.SetColorMesh(clBlack);
    EXPECT_EQ(calls, 2);
}

TEST_F(ChartRender, CanvasKeepsFontFaceAndScalesSetOnlyItsSize) {
    const QString face = QStringLiteral("DejaVu Sans");  // installed with the build packages
    ASSERT_TRUE(QFontDatabase::hasFamily(face));
    chart.SetVisibleXCoords(true);
    QFont seen;
    chart.OnDataRendered = [&](TPlot3D&, QPainter& canvas) {
        seen = canvas.font();
        canvas.setBrush(Qt::NoBrush);
        canvas.setPen(Qt::white);
        QFont f = canvas.font();
        f.setFamily(face);
        f.setPixelSize(30);
        canvas.setFont(f);
    };
    chart.Render();
    EXPECT_NE(seen.family(), face);
    const QImage image = chart.Render();
    EXPECT_EQ(seen.family(), face);
    EXPECT_EQ(seen.pixelSize(), 11);  // 8 points at 96 pixels per inch
    // The clear brush and white pen left behind do not leak into the cells.
    EXPECT_EQ(CountPixels(image, clMaroon) > 1000, true);
    EXPECT_EQ(PixelAt(image, 5, 5), clWhite);

    // Without a scale the size the handler left stays too.
    chart.SetVisibleXCoords(false);
    chart.Render();
    chart.Render();
    EXPECT_EQ(seen.pixelSize(), 30);
}

TEST_F(ChartRender, ShownPictureEqualsHeadlessPicture) {
    chart.SetBoundBoxStyle(bbFaces);
    chart.SetVisibleZCoords(true);
    chart.show();
    chart.Repaint();
    const QImage composed = chart.OffscreenImage().copy();
    const QImage onScreen = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage headless = chart.Render();
    EXPECT_EQ(composed, headless);
    EXPECT_EQ(onScreen, headless);
}

TEST_F(ChartRender, DrawOnAnyPainterRepeatsThePassAndLeavesTheScreenState) {
    chart.SetBoundBoxStyle(bbFaces);
    chart.SetVisibleXCoords(true);
    chart.SetVisibleZCoords(true);
    bool foreign = false;
    chart.OnDataRendered = [&](TPlot3D&, QPainter& canvas) {
        // A pass that is not the screen's leaves another face behind.
        if (!foreign) return;
        QFont f = canvas.font();
        f.setFamily(QStringLiteral("DejaVu Serif"));
        canvas.setFont(f);
    };
    chart.Render();
    const QImage composed = chart.Render();

    QImage same(composed.size(), QImage::Format_RGB32);
    same.fill(Qt::red);
    QPainter painter(&same);
    painter.setPen(Qt::green);
    foreign = true;
    chart.DrawOn(painter);
    foreign = false;
    EXPECT_EQ(painter.pen().color(), QColor(Qt::green));
    painter.end();
    EXPECT_EQ(same, composed);
    // The face the foreign pass left is not the screen's next start.
    EXPECT_EQ(chart.Render(), composed);

    // Twice the size: wherever the chart is flat, so is the large picture.
    QImage twice(composed.size() * 2, QImage::Format_RGB32);
    QPainter scaled(&twice);
    scaled.scale(2, 2);
    chart.DrawOn(scaled);
    scaled.end();
    int flat = 0, agree = 0;
    for (int y = 2; y < composed.height() - 2; ++y)
        for (int x = 2; x < composed.width() - 2; ++x) {
            const QRgb c = composed.pixel(x, y);
            bool uniform = true;
            for (int dy = -2; dy <= 2 && uniform; ++dy)
                for (int dx = -2; dx <= 2 && uniform; ++dx) uniform = composed.pixel(x + dx, y + dy) == c;
            if (!uniform) continue;
            ++flat;
            agree += twice.pixel(2 * x, 2 * y) == c && twice.pixel(2 * x + 1, 2 * y + 1) == c;
        }
    EXPECT_GT(flat, composed.width() * composed.height() / 2);
    EXPECT_EQ(agree, flat);
}

// A picture's cells are filled straight into its pixels; the painter draws
// them for any other target. Both give the same picture whatever the look:
// outlined or not, folded by a steep view, or reaching out of the picture
// (where the painter fills the cells at the edge). A handler afterwards
// finds the brush of the last cell, as it always did.
TEST(ChartCells, FilledDirectlyOrByThePainterTheyLookTheSame) {
    struct Look {
        const char* what;
        std::function<void(TPlot3D&)> set;
    };
    const Look looks[] = {
        {"the window's look", [](TPlot3D&) {}},
        {"no mesh", [](TPlot3D& p) { p.SetMeshVisible(false); }},
        {"steep view, folded cells",
         [](TPlot3D& p) {
             p.SetViewAngleX(84);
             p.SetViewAngleZ(33);
         }},
        {"larger than the picture", [](TPlot3D& p) { p.SetMagnification(p.Magnification() * 3); }},
    };
    // On the finest grid the mesh runs on every sixth line, the cells filled without outlines.
    for (const int n : {36, 200})
    for (const Look& look : looks) {
        SCOPED_TRACE(testing::Message() << look.what << ", " << n << " points");
        TPlot3D chart;
        ApplyWindowSettings(chart);
        SampleLikeWindow(chart, DefaultSurface, n);
        look.set(chart);
        QColor brushAfter;
        chart.OnDataRendered = [&](TPlot3D&, QPainter& canvas) { brushAfter = canvas.brush().color(); };
        DrawLog log;
        chart.SetRecorder(&log);
        const QImage direct = chart.Render();
        chart.SetRecorder(nullptr);
        const auto cells = log.Of(Stage::Cells, DrawEvent::Kind::Polygon);
        ASSERT_EQ(cells.size(), static_cast<std::size_t>((n - 1) * (n - 1)));
        EXPECT_EQ(FromQColor(brushAfter), cells.back().brush);

        QImage painted(direct.size(), QImage::Format_RGB32);
        QPainter painter(&painted);
        chart.DrawOn(painter);
        painter.end();
        EXPECT_EQ(painted, direct);
    }
}

// The chart inside a window and away from its corner, as the window holds it,
// shown: there a paint goes straight into the window's buffer.
class ChartInWindow : public ::testing::Test {
protected:
    void SetUp() override {
        top.resize(900, 720);
        chart.move(37, 21);
        ApplyWindowSettings(chart);
        SampleLikeWindow(chart, DefaultSurface);
        top.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
    }
    // The window's buffer where the chart is: what the screen gets next.
    QImage Buffer() {
        QPaintDevice* device = top.backingStore()->paintDevice();
        if (device->devType() != QInternal::Image) return {};
        return static_cast<QImage*>(device)->copy(QRect(chart.pos(), chart.size())).convertToFormat(QImage::Format_RGB32);
    }
    QWidget top;
    TPlot3D chart{&top};
};

TEST_F(ChartInWindow, APropertyWriteIsInTheWindowBufferBeforeItReturns) {
    ASSERT_FALSE(Buffer().isNull());
    EXPECT_EQ(PixelAt(Buffer(), 5, 5), clWhite);
    const int before = chart.PaintCount();
    chart.SetColorBakGnd(clNavy);
    EXPECT_EQ(chart.PaintCount(), before + 1);
    EXPECT_EQ(PixelAt(Buffer(), 5, 5), clNavy);
}

// The picture in the window's buffer, the one a grab copies and the one
// composed headless are the same, for the looks that draw different things.
TEST_F(ChartInWindow, ScreenAndImageGetTheSamePicture) {
    const std::vector<std::pair<const char*, std::function<void(TPlot3D&)>>> looks = {
        {"surface", [](TPlot3D&) {}},
        {"navy background", [](TPlot3D& p) { p.SetColorBakGnd(clNavy); }},
        {"cube and scales", [](TPlot3D& p) {
             p.SetBoundBoxStyle(bbFaces);
             p.SetVisibleXCoords(true);
             p.SetVisibleYCoords(true);
             p.SetVisibleZCoords(true);
         }},
        {"no mesh, lowered frame", [](TPlot3D& p) {
             p.SetMeshVisible(false);
             p.SetFrameStyle(fsLowered);
         }},
    };
    for (const auto& [name, look] : looks) {
        SCOPED_TRACE(name);
        chart.SetSuppressPaint(true);
        look(chart);
        chart.SetSuppressPaint(false);
        chart.Repaint();  // the canvas state settles after one paint
        const QImage buffer = Buffer();
        const QImage grabbed = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage shown = chart.OffscreenImage().copy();
        const QImage headless = chart.Render();
        EXPECT_EQ(buffer, headless);
        EXPECT_EQ(grabbed, headless);
        EXPECT_EQ(shown, headless);
    }
}

// Qt may ask for the picture again with no paint in between (the window grew
// and its buffer with it). It gets the picture of the last paint, drawn from
// the canvas state that paint started with, and the next paint starts from
// the state the last paint left, as if nothing had happened in between.
TEST_F(ChartInWindow, DrawingTheBufferAgainIsNoPaint) {
    const auto leaveFace = [this](const char* family) {
        chart.OnDataRendered = [family](TPlot3D&, QPainter& canvas) {
            QFont f = canvas.font();
            f.setFamily(QString::fromLatin1(family));
            canvas.setFont(f);
        };
    };
    chart.SetVisibleZCoords(true);
    leaveFace("DejaVu Serif");
    chart.Repaint();
    chart.Repaint();
    const QImage serif = Buffer();
    leaveFace("DejaVu Sans Mono");
    chart.Repaint();  // still serif labels; leaves the mono face
    ASSERT_EQ(Buffer(), serif);

    const int paints = chart.PaintCount();
    chart.SetSuppressPaint(true);
    leaveFace("DejaVu Serif");
    top.resize(top.width() + 10, top.height());
    QCoreApplication::processEvents();
    EXPECT_EQ(Buffer(), serif);
    EXPECT_EQ(chart.PaintCount(), paints);

    chart.OnDataRendered = nullptr;
    chart.SetSuppressPaint(false);  // labels in the mono face
    EXPECT_NE(Buffer(), serif);
}

// A widget over part of the chart keeps its pixels; the chart's own are the
// headless picture's.
TEST_F(ChartInWindow, AWidgetOnTopKeepsItsPixels) {
    QWidget cover(&top);
    cover.setAutoFillBackground(true);
    QPalette red = cover.palette();
    red.setColor(QPalette::Window, Qt::red);
    cover.setPalette(red);
    const QRect covered(100, 100, 50, 40);  // in the chart's pixels
    cover.setGeometry(covered.translated(chart.pos()));
    cover.show();
    QCoreApplication::processEvents();

    chart.SetColorBakGnd(clNavy);
    QImage expected = chart.Render();
    QPainter(&expected).fillRect(covered, Qt::red);
    EXPECT_EQ(Buffer(), expected);
}

TEST_F(ChartInWindow, WhileSuppressedTheShownPictureStays) {
    chart.Repaint();
    chart.SetSuppressPaint(true);
    chart.SetColorBakGnd(clNavy);
    EXPECT_EQ(PixelAt(chart.grab().toImage(), 5, 5), clWhite);
    EXPECT_EQ(PixelAt(chart.OffscreenImage(), 5, 5), clWhite);
    chart.SetSuppressPaint(false);
    EXPECT_EQ(PixelAt(chart.OffscreenImage(), 5, 5), clNavy);
    EXPECT_EQ(PixelAt(Buffer(), 5, 5), clNavy);
}

}  // namespace
