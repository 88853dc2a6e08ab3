// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureExport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "Caption.h"
#include "ExactPalette.h"
#include "TPlot3D.h"

namespace picture {

namespace {

// Pixels of the picture per inch: a pixel of the screen.
constexpr double PixelsPerInch = 96;
constexpr double MillimetresPerInch = 25.4;

bool EncodeSvg(TPlot3D& chart, QSize size, const QString& caption, QIODevice& out) {
    QSvgGenerator svg;
    svg.setOutputDevice(&out);
    // The size and the view box agree, so one drawing unit is one pixel of the requested size.
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(static_cast<int>(PixelsPerInch));
    svg.setTitle(QStringLiteral("Flächenfunktion"));
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    PaintCaptioned(chart, painter, QRectF(QPointF(0, 0), QSizeF(size)), caption);
    // The generator writes its document when the painter ends, so the result of end is the
    // encoder's answer.
    return painter.end();
}

bool EncodePdf(TPlot3D& chart, QSize size, const QString& caption, QIODevice& out) {
    // One page of the picture's size, a pixel being 1/96 inch.
    QPdfWriter pdf(&out);
    pdf.setTitle(QStringLiteral("Flächenfunktion"));
    pdf.setCreator(QStringLiteral("fplot3d"));
    // The page comes out in whole points (under a pixel off); the
    // picture is fitted into it.
    pdf.setPageSize(QPageSize(QSizeF(size) * (MillimetresPerInch / PixelsPerInch), QPageSize::Millimeter, QString(),
                              QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&pdf)) return false;
    // The width and height are in the writer's own device units, not the picture's pixels;
    // PaintFitted's scale bridges the two.
    PaintCaptioned(chart, painter, QRectF(0, 0, pdf.width(), pdf.height()), caption);
    return painter.end();
}

}  // namespace

// Only the last extension counts: "a.svg.PNG" is a PNG. A name with no extension, or another one,
// gives nullopt and leaves the choice to the caller.
std::optional<TFormat> FormatOfFile(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"png") return TFormat::Png;
    if (suffix == u"svg") return TFormat::Svg;
    if (suffix == u"pdf") return TFormat::Pdf;
    return std::nullopt;
}

QString ExtensionOf(TFormat format) {
    switch (format) {
        case TFormat::Svg: return QStringLiteral("svg");
        case TFormat::Pdf: return QStringLiteral("pdf");
        case TFormat::Png: break;
    }
    return QStringLiteral("png");
}

// The smaller of the two ratios decides. A chart of 800 x 600 in an area of 1600 x 900 gets min(2,
// 1.5) = 1.5, is drawn 1200 x 900 and starts 200 to the right. The painter's state is restored, so
// the caller can go on in its own coordinates.
void PaintFitted(TPlot3D& chart, QPainter& painter, const QRectF& area) {
    // At least 1, so that a chart without width or height does not lead to a division by zero.
    const QSizeF own(std::max(chart.Width(), 1), std::max(chart.Height(), 1));
    const double scale = std::min(area.width() / own.width(), area.height() / own.height());
    // Written as a negation so that NaN is turned away along with zero and negative scales;
    // nothing is drawn then.
    if (!(scale > 0)) return;
    painter.save();
    // Whole units: an image at the chart's scale keeps its pixel grid.
    painter.translate(std::round(area.x() + (area.width() - own.width() * scale) / 2),
                      std::round(area.y() + (area.height() - own.height() * scale) / 2));
    // Scaling follows the move, so the offset stays in the area's units and is not scaled itself.
    painter.scale(scale, scale);
    chart.DrawOn(painter);
    painter.restore();
}

QImage ChartImage(TPlot3D& chart, QSize size, const QString& caption) {
    QImage image(size, QImage::Format_RGB32);
    // An empty size or a failed allocation gives a null image, which EncodePng turns into false.
    if (image.isNull()) return image;
    // A new QImage's pixels are uninitialised, and neither PaintFitted nor the caption paints the
    // margins, so the background has to come first.
    image.fill(ToQColor(chart.ColorBakGnd()));
    QPainter painter(&image);
    PaintCaptioned(chart, painter, QRectF(image.rect()), caption);
    return image;
}

bool EncodePng(const QImage& image, QIODevice& out, int quality) {
    // A palette when the colours fit: the same pixels, a third of the data.
    return !image.isNull() && WithExactPalette(image).save(&out, "PNG", quality);
}

// SVG and PDF replay the chart's drawing straight into the device; PNG first draws it into an
// image of the full size.
bool EncodePicture(TPlot3D& chart, TFormat format, QSize size, QIODevice& out, const QString& caption) {
    switch (format) {
        case TFormat::Svg: return EncodeSvg(chart, size, caption, out);
        case TFormat::Pdf: return EncodePdf(chart, size, caption, out);
        case TFormat::Png: break;
    }
    return EncodePng(ChartImage(chart, size, caption), out);
}

// QPrinter prints a PDF to a file name, not to a device. Copying its settings to a QPdfWriter lets
// the page go through the device that SaveWith supplies, and so through its checks.
bool EncodePrintedPage(TPlot3D& chart, const QPrinter& printer, QIODevice& out, const QString& caption) {
    QPdfWriter pdf(&out);
    pdf.setTitle(printer.docName());
    pdf.setCreator(printer.creator());
    pdf.setPdfVersion(printer.pdfVersion());
    pdf.setResolution(printer.resolution());
    pdf.setPageLayout(printer.pageLayout());
    QPainter painter;
    if (!painter.begin(&pdf)) return false;
    // As on paper: the painter's origin is the printable area's corner.
    PaintCaptioned(chart, painter, QRectF(0, 0, pdf.width(), pdf.height()), caption);
    return painter.end();
}

std::optional<QString> SavePicture(TPlot3D& chart, const std::string& path, TFormat format, QSize size,
                                   const TLayer& layer, const QString& caption) {
    // Checked before SaveWith opens anything, so a bad size never reaches the file or an encoder.
    if (size.width() < 1 || size.height() < 1 || size.width() > MaxSide || size.height() > MaxSide)
        return QCoreApplication::translate("picture", "Die Bildgröße muss zwischen 1 und %1 Pixeln liegen.").arg(MaxSide);
    // The encoder captures by reference, which holds because SaveWith runs it before returning.
    const auto failure =
        SaveWith(path, [&](QIODevice& out) { return EncodePicture(chart, format, size, out, caption); }, layer);
    if (!failure) return std::nullopt;
    return ReasonText(*failure);
}

std::optional<QString> SaveText(const std::string& path, const std::string& text, const TLayer& layer) {
    const auto failure = SaveWith(
        path,
        [&text](QIODevice& out) {
            // Anything but the full count is a failure, so a partly written table is not
            // committed.
            return out.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
        },
        layer);
    if (!failure) return std::nullopt;
    return ReasonText(*failure);
}

std::optional<QString> PrintChart(TPlot3D& chart, QPrinter& printer, const TLayer& layer, const QString& caption) {
    // A PDF printer without a file name does not come this way; like a real printer it is painted
    // on directly below.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        const auto failure = SaveWith(
            FileBytes(printer.outputFileName()),
            [&](QIODevice& out) { return EncodePrintedPage(chart, printer, out, caption); }, layer);
        if (!failure) return std::nullopt;
        return ReasonText(*failure);
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return QCoreApplication::translate("picture", "Der Drucker lässt sich nicht ansprechen.");
    // The painter's origin is the printable area's corner.
    PaintCaptioned(chart, painter, QRectF(0, 0, printer.width(), printer.height()), caption);
    // A print job can still fail while it is being closed, so success is reported only after end.
    if (!painter.end()) return QCoreApplication::translate("picture", "Der Druck ist fehlgeschlagen.");
    return std::nullopt;
}

}  // namespace picture
