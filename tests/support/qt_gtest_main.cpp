// SPDX-License-Identifier: GPL-3.0-or-later
// Test main for widget tests: one QApplication on the offscreen platform,
// with the C locale so that decimal points are points.
#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale::c());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
