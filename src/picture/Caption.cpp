// SPDX-License-Identifier: GPL-3.0-or-later
#include "Caption.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "PictureExport.h"
#include "TPlot3D.h"

namespace picture {

// Puts a line naming the formula under the chart's picture. CaptionText builds the text and asks
// FormulaNamesQ whether the value of Q belongs in it; PaintCaptioned takes the finished text,
// reserves a strip with CaptionHeight and leaves the rest of the area to PaintFitted.
bool FormulaNamesQ(const QString& formula) {
    const QString text = formula.toUpper();
    for (qsizetype k = 0; k < text.size();) {
        if (!text[k].isLetter()) {
            ++k;
            continue;
        }
        // A name: a letter, then letters and digits (F1, BESSJ0).
        qsizetype end = k + 1;
        while (end < text.size() && (text[end].isLetter() || text[end].isDigit())) ++end;
        // In SIN(X+Y+Q) the scan meets SIN, X, Y and then Q, a name of length one; SQRT is read as
        // one name of four letters and skipped whole.
        if (end - k == 1 && text[k] == u'Q') return true;
        k = end;
    }
    return false;
}

QString CaptionText(const QString& formula, double q) {
    QString caption = QStringLiteral("F(X,Y) = ") + formula.trimmed();
    if (FormulaNamesQ(formula)) caption += QStringLiteral("    Q = ") + QLocale().toString(q, 'f', 2);
    return caption;
}

// A height of 540 gives 30; 180 would give 10 and is raised to 14.
double CaptionHeight(double pictureHeight) {
    // A line that reads well from the back of a classroom, and still leaves
    // most of a small picture to the chart.
    return std::clamp(std::round(pictureHeight / 18), 14.0, 200.0);
}

void PaintCaptioned(TPlot3D& chart, QPainter& painter, const QRectF& area, const QString& caption) {
    if (caption.isEmpty()) {
        PaintFitted(chart, painter, area);
        return;
    }
    // Never more than half the area: at a height of 20 the line is 10, not 14.
    const double line = std::min(CaptionHeight(area.height()), area.height() / 2);
    PaintFitted(chart, painter, QRectF(area.x(), area.y(), area.width(), area.height() - line));
    painter.save();
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(std::max(1, static_cast<int>(line * 0.62)));
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QRectF strip(area.x(), area.bottom() - line, area.width(), line);
    // Half a line stays free at each side. Cutting in the middle keeps the formula's start and the
    // value of Q at the end.
    const QString shown =
        QFontMetricsF(font).elidedText(caption, Qt::ElideMiddle, std::max(1.0, strip.width() - line));
    painter.drawText(strip, Qt::AlignCenter, shown);
    painter.restore();
}

}  // namespace picture
