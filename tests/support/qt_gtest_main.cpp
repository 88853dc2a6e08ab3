// SPDX-License-Identifier: GPL-3.0-or-later
// Test main for widget tests: one QApplication on the offscreen platform,
// with the C locale so that decimal points are points.
#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // The offscreen screen is 800 × 600 unless told otherwise; the tests want
    // a desktop screen that holds the window at its designed size.
    QTemporaryDir configDir;
    const QString configPath = configDir.filePath(QStringLiteral("screens.json"));
    QFile config(configPath);
    if (!configDir.isValid() || !config.open(QIODevice::WriteOnly) ||
        config.write(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1920, "height": 1200}]})") < 0) {
        std::fprintf(stderr, "cannot write the offscreen screen configuration %s\n", qPrintable(configPath));
        return 1;
    }
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + configPath.toLocal8Bit());
    QLocale::setDefault(QLocale::c());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
