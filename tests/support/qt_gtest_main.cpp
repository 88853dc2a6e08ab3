// SPDX-License-Identifier: GPL-3.0-or-later
// Test main for widget tests: one QApplication on the offscreen platform,
// with the C locale so that decimal points are points.
#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <gtest/gtest.h>

#include "offscreen_desktop.h"

int main(int argc, char** argv) {
    const TOffscreenDesktop desktop;
    if (!desktop.ok()) {
        std::fprintf(stderr, "cannot write the offscreen screen configuration\n");
        return 1;
    }
    QLocale::setDefault(QLocale::c());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
