// SPDX-License-Identifier: GPL-3.0-or-later
// How large the window opens on screens of several sizes, and the real window
// opened on a small one.
#include <QLabel>
#include <QPushButton>
#include <QMoveEvent>
#include <QWindow>

#include "WindowFit.h"
#include "window_fixture.h"

namespace design {

// gtest prints a fit that differs with this.
std::ostream& operator<<(std::ostream& os, const TWindowFit& f) {
    return os << "client " << f.client.width() << "x" << f.client.height() << ", chart " << f.chart.width()
              << "x" << f.chart.height() << ", formula " << f.formulaWidth << ", centre " << f.chartCentre.x()
              << "," << f.chartCentre.y() << ", magnification " << f.magnification << ", at "
              << f.position.x() << "," << f.position.y();
}

}  // namespace design

namespace {

using design::TScreenArea;
using design::TWindowFit;

constexpr int MenuHeight = 19;
const QMargins Frame(1, 30, 1, 1);

struct FitCase {
    const char* name;
    TScreenArea area;
    TWindowFit expected;
};

TEST(FitWindow, GivesTheChartUpWhatTheScreenLacks) {
    const FitCase cases[] = {
        // Room to spare: the designed window, centred on the screen as ever.
        {"LargeScreen",
         {{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, Frame},
         {{1008, 709}, {823, 653}, 723, {411, 326}, 1.33, {456, 176}}},
        // Exactly room for the designed window and its frame.
        {"JustLargeEnough",
         {{0, 0, 1010, 760}, {0, 0, 1010, 760}, Frame},
         {{1008, 709}, {823, 653}, 723, {411, 326}, 1.33, {0, 1}}},
        // 768 less a 40-pixel panel, a 30-pixel title bar and the menu: 678.
        {"Laptop1366x768PanelBelow",
         {{0, 0, 1366, 768}, {0, 0, 1366, 728}, Frame},
         {{1008, 678}, {823, 622}, 723, {411, 311}, 1.27, {179, 0}}},
        // Panels above and on the left: the frame starts where they end.
        {"Laptop1366x768PanelsAboveAndLeft",
         {{0, 0, 1366, 768}, {40, 40, 1326, 728}, Frame},
         {{1008, 678}, {823, 622}, 723, {411, 311}, 1.27, {179, 40}}},
        // 1920 x 1080 at 150 %: 1280 x 720 logical pixels, a 27-pixel panel.
        {"Scaled1280x720",
         {{0, 0, 1280, 720}, {0, 0, 1280, 693}, Frame},
         {{1008, 643}, {823, 587}, 723, {411, 293}, 1.20, {136, 0}}},
        // Too narrow as well: the chart and the formula field give up width.
        {"Projector800x600",
         {{0, 0, 800, 600}, {0, 0, 800, 560}, Frame},
         {{798, 510}, {613, 454}, 513, {306, 227}, 0.92, {0, 0}}},
        // A second screen right of the first: positions are the desktop's.
        {"SecondScreen800x600",
         {{1920, 0, 800, 600}, {1920, 0, 800, 600}, Frame},
         {{798, 550}, {613, 494}, 513, {306, 247}, 1.01, {1920, 0}}},
        // Below the smallest size the window keeps it, title bar on screen.
        {"TinyScreen",
         {{0, 0, 400, 300}, {0, 0, 400, 300}, Frame},
         {{485, 256}, {300, 200}, 200, {150, 100}, 0.41, {0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(design::FitWindow(c.area, MenuHeight), c.expected);
    }
}

// The frame of a fitted window lies inside the free area wherever the
// smallest size allows it.
TEST(FitWindow, FrameStaysInsideTheFreeArea) {
    const QMargins frames[] = {{0, 0, 0, 0}, {1, 20, 1, 1}, {4, 37, 4, 4}};
    const QRect areas[] = {{0, 0, 1366, 728}, {0, 32, 1366, 736}, {70, 0, 1296, 768}, {0, 0, 1280, 693}};
    for (const QMargins& frame : frames) {
        for (const QRect& free : areas) {
            const TWindowFit fit = design::FitWindow({{0, 0, 1366, 768}, free, frame}, MenuHeight);
            const QSize frameSize(frame.left() + frame.right(), frame.top() + MenuHeight + frame.bottom());
            const QRect outer(fit.position, fit.client + frameSize);
            EXPECT_TRUE(free.contains(outer)) << "free " << free.x() << "," << free.y() << " " << free.width()
                                              << "x" << free.height() << ", frame top " << frame.top() << ": "
                                              << fit;
        }
    }
}

// The real window, fitted to a 1366 x 768 laptop with a panel below, before it
// is shown.
class SmallScreenWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        fktint::ResetInterpreterState();
        window = std::make_unique<Tfplot3d>();
        window->FitTo(laptop);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override { window.reset(); }

    int MenuBarHeight() const { return window->height() - window->centralWidget()->height(); }

    const TScreenArea laptop{{0, 0, 1366, 768}, {0, 0, 1366, 728}, {1, 30, 1, 1}};
    std::unique_ptr<Tfplot3d> window;
};

TEST_F(SmallScreenWindowTest, ChartGivesUpHeightAndPanelsKeepTheirs) {
    const TWindowFit fit = design::FitWindow(laptop, MenuBarHeight());
    ASSERT_LT(fit.chart.height(), 653);
    EXPECT_EQ(window->centralWidget()->size(), fit.client);
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(window->pos(), fit.position);
    EXPECT_EQ(window->Control<TPlot3D>("P3D1")->geometry(), QRect(QPoint(0, 0), fit.chart));
    EXPECT_EQ(window->Control<TPanel>("P4")->geometry(), QRect(fit.chart.width(), 0, 185, fit.chart.height()));
    EXPECT_EQ(window->Control<TPanel>("P2")->geometry(), QRect(0, fit.chart.height(), fit.client.width(), 56));
    EXPECT_EQ(window->Control<QLineEdit>("E7")->geometry(), QRect(80, 14, fit.formulaWidth, 22));
    EXPECT_EQ(window->Control<QLineEdit>("E7")->geometry().right() + 1 + 20, window->Control<TPanel>("P4")->x());
    // Controls keep their places within their panels.
    EXPECT_EQ(window->Control<QPushButton>("D1")->geometry(), QRect(16, 518, 153, 25));
    EXPECT_EQ(window->Control<QLabel>("L8")->geometry(), QRect(16, 16, 49, 14));
    // The start values follow the chart the window has.
    EXPECT_EQ(window->Control<TPlot3D>("P3D1")->CentX(), fit.chart.width() / 2);
    EXPECT_EQ(window->Control<TPlot3D>("P3D1")->CentY(), fit.chart.height() / 2);
    EXPECT_EQ(window->Control<TPlot3D>("P3D1")->CentY(), fit.chartCentre.y());
    EXPECT_EQ(window->Control<TSpinEdit>("Rx3")->text(), QString::number(fit.magnification, 'f', 2));
    EXPECT_DOUBLE_EQ(window->Control<TPlot3D>("P3D1")->Magnification(), fit.magnification);
    EXPECT_TRUE(window->State().Ready);
}

// Fitting a window that is already built and shown moves the chart's start
// values along; fitting it back restores the designed ones.
TEST_F(SmallScreenWindowTest, RefittingFollowsTheChart) {
    const QMargins frame = window->windowHandle()->frameMargins();
    window->FitTo({{0, 0, 400, 240}, {0, 0, 400, 240}, frame});
    EXPECT_EQ(window->Control<TPlot3D>("P3D1")->size(), QSize(300, 200));
    EXPECT_EQ(window->Control<QLineEdit>("E7")->width(), 200);
    EXPECT_EQ(window->Control<TPlot3D>("P3D1")->CentX(), 150);
    EXPECT_EQ(window->Control<TPlot3D>("P3D1")->CentY(), 100);
    EXPECT_EQ(window->Control<TSpinEdit>("Rx3")->text(), QString("0.41"));
    EXPECT_DOUBLE_EQ(window->Control<TPlot3D>("P3D1")->Magnification(), 0.41);

    window->FitTo({{0, 0, 1920, 1200}, {0, 0, 1920, 1200}, frame});
    EXPECT_EQ(window->centralWidget()->size(), QSize(1008, 709));
    EXPECT_EQ(window->Control<TPlot3D>("P3D1")->size(), QSize(823, 653));
    EXPECT_EQ(window->Control<QLineEdit>("E7")->width(), 723);
    EXPECT_EQ(window->Control<TPlot3D>("P3D1")->CentX(), 411);
    EXPECT_EQ(window->Control<TPlot3D>("P3D1")->CentY(), 326);
    EXPECT_EQ(window->Control<TSpinEdit>("Rx3")->text(), QString("1.33"));
}

// Once shown, the window learns its real frame; one smaller than the guess
// gives the chart the room back.
TEST_F(SmallScreenWindowTest, RealFrameReplacesTheGuess) {
    const QMargins real = window->windowHandle()->frameMargins();
    ASSERT_NE(real, laptop.frame);
    ASSERT_LT(real.top() + real.bottom(), laptop.frame.top() + laptop.frame.bottom());
    const int before = window->Control<TPlot3D>("P3D1")->height();
    QMoveEvent moved(window->pos(), window->pos());
    QCoreApplication::sendEvent(window.get(), &moved);
    TScreenArea known = laptop;
    known.frame = real;
    const TWindowFit fit = design::FitWindow(known, MenuBarHeight());
    EXPECT_GT(fit.chart.height(), before);
    EXPECT_EQ(window->Control<TPlot3D>("P3D1")->size(), fit.chart);
    EXPECT_EQ(window->Control<TPlot3D>("P3D1")->CentY(), fit.chartCentre.y());
    EXPECT_EQ(window->Control<TSpinEdit>("Rx3")->text(), QString::number(fit.magnification, 'f', 2));
}

}  // namespace
