// SPDX-License-Identifier: GPL-3.0-or-later
// Getting the chart's picture out: as an image of any size, as a vector
// picture (SVG, PDF), on a printer, and the value table as a file. Every
// target goes through the chart's one drawing pass; only the device and the
// scale differ.
#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <optional>
#include <string>

#include "SafeSave.h"

class QIODevice;
class QPainter;
class QPrinter;
class TPlot3D;

namespace picture {

enum class TFormat { Png, Svg, Pdf };

// The largest side of a saved picture, in pixels.
inline constexpr int MaxSide = 10000;

// The format a file name's extension asks for (any case), if any.
std::optional<TFormat> FormatOfFile(const QString& fileName);
// The extension written for a format, without the dot.
QString ExtensionOf(TFormat format);

// Draws the chart into the area, as large as fits with its aspect ratio kept,
// centred.
void PaintFitted(TPlot3D& chart, QPainter& painter, const QRectF& area);

// The chart's picture at this size. At the chart's own size it is the
// window's picture pixel for pixel; elsewhere the chart is scaled to fit and
// the rest is background.
// A caption, when given, takes a line under the chart (see Caption.h); so in
// every function below.
QImage ChartImage(TPlot3D& chart, QSize size, const QString& caption = {});

// The encoders: each writes the picture into the device and returns what
// the Qt encoder said. Whether the device took every byte is the caller's
// to judge (SaveWith does).
bool EncodePicture(TPlot3D& chart, TFormat format, QSize size, QIODevice& out, const QString& caption = {});
// PNG at zlib's default level, or at a quality of 0 ... 100 (fast ... small).
bool EncodePng(const QImage& image, QIODevice& out, int quality = -1);
// The printed page as the program's own PDF: the printer's page layout and
// resolution, the picture as large as the printable area allows.
bool EncodePrintedPage(TPlot3D& chart, const QPrinter& printer, QIODevice& out, const QString& caption = {});

// Writes the picture to the file (the system's bytes) through the one writer.
// Returns the reason, in the program's language, when it fails; an existing
// file is then left as it was.
std::optional<QString> SavePicture(TPlot3D& chart, const std::string& path, TFormat format, QSize size,
                                   const TLayer& layer = {}, const QString& caption = {});

// Writes text (the value table) the same way.
std::optional<QString> SaveText(const std::string& path, const std::string& text, const TLayer& layer = {});

// The same for a name as the window holds it.
inline std::optional<QString> SavePicture(TPlot3D& chart, const QString& fileName, TFormat format, QSize size,
                                          const TLayer& layer = {}, const QString& caption = {}) {
    return SavePicture(chart, FileBytes(fileName), format, size, layer, caption);
}
inline std::optional<QString> SaveText(const QString& fileName, const std::string& text, const TLayer& layer = {}) {
    return SaveText(FileBytes(fileName), text, layer);
}

// Prints the picture on one page, filling the printable area with its
// aspect ratio kept. A printer set to print into a PDF file writes that
// file through the one writer; real printers go through Qt's print system.
// Returns the reason when it fails.
std::optional<QString> PrintChart(TPlot3D& chart, QPrinter& printer, const TLayer& layer = {}, const QString& caption = {});

}  // namespace picture
