// SPDX-License-Identifier: GPL-3.0-or-later
// "Formel ins Bild": a line under the chart on copied, saved and printed
// pictures that says which formula (and which Q) the picture shows.
#pragma once

#include <QRectF>
#include <QString>

class QPainter;
class TPlot3D;

namespace picture {

// Whether the formula names the parameter Q (as a name of its own, not as a
// letter of a function's name such as SQRT).
bool FormulaNamesQ(const QString& formula);

// "F(X,Y) = formula", followed by "Q = value" (two decimals, in the user's
// number format) when the formula names Q.
QString CaptionText(const QString& formula, double q);

// Paints the chart into the area as large as fits above a caption line, and
// the caption centred in that line; an empty caption leaves the whole area
// to the chart. The background is the caller's.
void PaintCaptioned(TPlot3D& chart, QPainter& painter, const QRectF& area, const QString& caption);

// The height of the caption line in a picture of this height.
double CaptionHeight(double pictureHeight);

}  // namespace picture
