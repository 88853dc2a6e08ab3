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
QImage ChartImage(TPlot3D& chart, QSize size);

// Writes the picture to the file through a temporary file beside it, which
// is renamed into place only when complete. Returns the reason in German
// when it fails; an existing file is then left as it was.
std::optional<QString> SavePicture(TPlot3D& chart, const QString& fileName, TFormat format, QSize size);

// Writes text (the value table) the same way.
std::optional<QString> SaveText(const QString& fileName, const std::string& text);

// Prints the picture on one page, filling the printable area with its
// aspect ratio kept. Returns the reason when the printer refuses.
std::optional<QString> PrintChart(TPlot3D& chart, QPrinter& printer);

}  // namespace picture
