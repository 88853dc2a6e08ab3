// SPDX-License-Identifier: GPL-3.0-or-later
// The offscreen platform's screen is 800 × 600 unless told otherwise, smaller
// than the window's design, which would then fit itself to it. Tests and
// benchmarks run on a desktop-sized offscreen screen instead.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

class TOffscreenDesktop {
public:
    // Must live until the QApplication has been created: the platform reads
    // the configuration file while it starts.
    TOffscreenDesktop() {
        QFile config(dir_.filePath(QStringLiteral("screens.json")));
        ok_ = dir_.isValid() && config.open(QIODevice::WriteOnly) &&
              config.write(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1920, "height": 1200}]})") > 0;
        if (ok_) qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    }
    bool ok() const { return ok_; }

private:
    QTemporaryDir dir_;
    bool ok_ = false;
};
