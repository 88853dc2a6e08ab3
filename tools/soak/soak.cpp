// SPDX-License-Identifier: GPL-3.0-or-later
// fplot3d-soak: the animation for a long time on the real window, off screen.
// Runs the Q sweep and the z rotation in alternating blocks through the
// window's own tick handler and prints the resident memory at the start, at
// every tenth of the run and at the end, so that a leak or a slow growth shows
// as a rising figure.
//   fplot3d-soak [TICKS]   (default 100000)
#include <QApplication>
#include <QCoreApplication>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "TPlot3D.h"
#include "offscreen_desktop.h"
#include "Tfplot3d.h"

namespace {

constexpr long DefaultTicks = 100000;
constexpr long BlockTicks = 1000;  // ticks of one animation before switching

// Resident set size in kB from /proc/self/status, or -1 when unreadable.
long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

long TicksFromArgs(int argc, char** argv) {
    if (argc < 2) return DefaultTicks;
    const std::string_view arg(argv[1]);
    long n = 0;
    const auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), n);
    return ec == std::errc{} && end == arg.data() + arg.size() && n > 0 ? n : -1;
}

}  // namespace

int main(int argc, char** argv) {
    const long ticks = TicksFromArgs(argc, argv);
    if (ticks < 0) {
        std::fprintf(stderr, "usage: fplot3d-soak [TICKS]\n");
        return 2;
    }
    const TOffscreenDesktop desktop;
    QApplication app(argc, argv);
    Tfplot3d window;
    window.show();
    QCoreApplication::processEvents();

    const long startKb = ResidentKb();
    std::printf("ticks %ld, VmRSS at start: %ld kB\n", ticks, startKb);
    std::fflush(stdout);
    const auto started = std::chrono::steady_clock::now();
    const int paintsBefore = window.Control<TPlot3D>("P3D1")->PaintCount();
    for (long t = 0; t < ticks; ++t) {
        if (t % BlockTicks == 0) window.Control<TRadioGroup>("Rg1")->SetItemIndex((t / BlockTicks) % 2 == 0 ? Tfplot3d::QSweepItem : Tfplot3d::ZTurnItem);
        window.T1Ti();
        // Lets deferred work (screen updates, deletions) run as the timer loop would.
        if (t % 10 == 0) QCoreApplication::processEvents();
        if ((t + 1) % (ticks >= 10 ? ticks / 10 : 1) == 0) {
            std::printf("  after %ld ticks: VmRSS %ld kB\n", t + 1, ResidentKb());
            std::fflush(stdout);
        }
    }
    QCoreApplication::processEvents();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const long endKb = ResidentKb();
    std::printf("VmRSS at end: %ld kB (%+ld kB), %d paints, %.1f s (%.2f ms per tick)\n", endKb,
                endKb - startKb, window.Control<TPlot3D>("P3D1")->PaintCount() - paintsBefore, seconds,
                1000.0 * seconds / static_cast<double>(ticks));
    return 0;
}
