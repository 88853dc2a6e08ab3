// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureExport.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <functional>

#include "ExactPalette.h"
#include "TPlot3D.h"

namespace picture {

namespace {

// Pixels of the picture per inch: a pixel of the screen.
constexpr double PixelsPerInch = 96;
constexpr double MillimetresPerInch = 25.4;

QString SystemReason(const QFileDevice& file) { return file.errorString(); }

// Why a file cannot be written there, told before anything is touched; empty
// when nothing speaks against it.
QString Obstacle(const QString& fileName) {
    const QFileInfo target(fileName);
    if (fileName.isEmpty()) return QStringLiteral("Es wurde kein Dateiname angegeben.");
    if (target.isDir()) return QStringLiteral("„%1“ ist ein Ordner, keine Datei.").arg(target.fileName());
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists()) return QStringLiteral("Den Ordner „%1“ gibt es nicht.").arg(folder.filePath());
    if (!folder.isWritable()) return QStringLiteral("Im Ordner „%1“ darf nicht geschrieben werden.").arg(folder.filePath());
    if (target.exists() && !target.isWritable())
        return QStringLiteral("Die Datei „%1“ ist schreibgeschützt.").arg(target.fileName());
    return {};
}

// Opens a temporary file beside the target, lets write fill it and renames it
// into place. A failure cancels the temporary file; the target stays as it was.
std::optional<QString> WriteAtomically(const QString& fileName, const std::function<bool(QSaveFile&)>& write) {
    if (const QString obstacle = Obstacle(fileName); !obstacle.isEmpty()) return obstacle;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("Die Datei lässt sich nicht anlegen (%1).").arg(SystemReason(file));
    if (!write(file)) {
        file.cancelWriting();
        const QString reason = file.error() == QFileDevice::NoError ? QString() : SystemReason(file);
        return reason.isEmpty() ? QStringLiteral("Das Bild ließ sich nicht erzeugen.")
                                : QStringLiteral("Fehler beim Schreiben (%1).").arg(reason);
    }
    if (!file.commit())
        return QStringLiteral("Fehler beim Schreiben, ist der Datenträger voll? (%1)").arg(SystemReason(file));
    return std::nullopt;
}

bool WritePng(TPlot3D& chart, QSize size, QIODevice& out) {
    // A palette when the colours fit: the same pixels, a third of the data.
    return WithExactPalette(ChartImage(chart, size)).save(&out, "PNG");
}

bool WriteSvg(TPlot3D& chart, QSize size, QIODevice& out) {
    QSvgGenerator svg;
    svg.setOutputDevice(&out);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(static_cast<int>(PixelsPerInch));
    svg.setTitle(QStringLiteral("Flächenfunktion"));
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    PaintFitted(chart, painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return painter.end();
}

bool WritePdf(TPlot3D& chart, QSize size, QIODevice& out) {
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
    PaintFitted(chart, painter, QRectF(0, 0, pdf.width(), pdf.height()));
    return painter.end();
}

}  // namespace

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

void PaintFitted(TPlot3D& chart, QPainter& painter, const QRectF& area) {
    const QSizeF own(std::max(chart.Width(), 1), std::max(chart.Height(), 1));
    const double scale = std::min(area.width() / own.width(), area.height() / own.height());
    if (!(scale > 0)) return;
    painter.save();
    // Whole units: an image at the chart's scale keeps its pixel grid.
    painter.translate(std::round(area.x() + (area.width() - own.width() * scale) / 2),
                      std::round(area.y() + (area.height() - own.height() * scale) / 2));
    painter.scale(scale, scale);
    chart.DrawOn(painter);
    painter.restore();
}

QImage ChartImage(TPlot3D& chart, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.fill(ToQColor(chart.ColorBakGnd()));
    QPainter painter(&image);
    PaintFitted(chart, painter, QRectF(image.rect()));
    return image;
}

std::optional<QString> SavePicture(TPlot3D& chart, const QString& fileName, TFormat format, QSize size) {
    if (size.width() < 1 || size.height() < 1 || size.width() > MaxSide || size.height() > MaxSide)
        return QStringLiteral("Die Bildgröße muss zwischen 1 und %1 Pixeln liegen.").arg(MaxSide);
    return WriteAtomically(fileName, [&](QSaveFile& file) {
        switch (format) {
            case TFormat::Svg: return WriteSvg(chart, size, file);
            case TFormat::Pdf: return WritePdf(chart, size, file);
            case TFormat::Png: break;
        }
        return WritePng(chart, size, file);
    });
}

std::optional<QString> SaveText(const QString& fileName, const std::string& text) {
    return WriteAtomically(fileName, [&text](QSaveFile& file) {
        return file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
    });
}

std::optional<QString> PrintChart(TPlot3D& chart, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) return QStringLiteral("Der Drucker lässt sich nicht ansprechen.");
    // The painter's origin is the printable area's corner.
    PaintFitted(chart, painter, QRectF(0, 0, printer.width(), printer.height()));
    if (!painter.end()) return QStringLiteral("Der Druck ist fehlgeschlagen.");
    return std::nullopt;
}

}  // namespace picture
