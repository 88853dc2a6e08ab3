// SPDX-License-Identifier: GPL-3.0-or-later
// TPlot3D axes cube and scales: the shaded faces turned to the viewer, the
// hidden and front edges, round-number ticks and their labels.
#include "Plot3DCanvas.h"
#include "TPlot3D.h"

#include <QFontMetrics>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

namespace {

// Corners of each face in drawing order.
constexpr int kFaceCorners[6][4] = {
    {1, 5, 7, 3},  // z = +150 (top)
    {2, 3, 7, 6},  // y = +150
    {2, 6, 4, 0},  // z = -150 (bottom)
    {0, 4, 5, 1},  // y = -150
    {4, 5, 7, 6},  // x = +150
    {0, 1, 3, 2},  // x = -150
};
// The three faces meeting at each corner, and its three neighbours, in drawing order.
constexpr int kCornerFaces[8][3] = {{5, 3, 2}, {0, 3, 5}, {1, 2, 5}, {0, 1, 5},
                                    {3, 4, 2}, {0, 3, 4}, {1, 2, 4}, {0, 4, 1}};
// Each entry is the corner number with one bit flipped, 4 for x, 2 for y and 1 for z: corner 5 has
// 4, 7 and 1, listed in rising order.
constexpr int kCornerNeighbours[8][3] = {{1, 2, 4}, {0, 3, 5}, {0, 3, 6}, {1, 2, 7},
                                         {0, 5, 6}, {1, 4, 7}, {2, 4, 7}, {3, 5, 6}};

// Labels for 8-point type on a screen of 96 pixels per inch.
constexpr int kLabelPixelSize = 11;
constexpr int kTickLength = 8;
// Measured from the tick's foot. The tick covers the foot and the next seven pixels, so three
// pixels stay free before the text.
constexpr int kZLabelGap = 11;
constexpr int kMaxLabelLength = 14;
// More ticks than any sane range gives; stops runaway loops on ranges so far
// out that adding a step no longer changes the value.
constexpr int kMaxTicks = 1000;

int Sign(int corner, int bit) { return (corner & bit) ? 1 : -1; }

// Depth of a corner from its signs alone.
double CornerDepth(const TPlot3D::TRotationMatrix& m, int c) {
    // The third matrix row gives depth, and a larger result is nearer to the viewer, the same
    // sense FarthestCorner uses.
    return Sign(c, 4) * m[2][0] + Sign(c, 2) * m[2][1] + Sign(c, 1) * m[2][2];
}

// Maps g from 0 to 200 onto low to high in whole numbers: low 100, high 200 and g 50 give 125.
int FaceChannel(int low, int high, int g) { return low + (high - low) * g / 200; }

// Zero or more decimals asks for that many places, -1 for a rounded whole number, and anything
// lower for up to six significant digits.
QString FixedText(double v, int decimals) {
    std::array<char, 512> buf{};
    std::to_chars_result res{};
    if (decimals >= 0)
        res = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed, decimals);
    else if (decimals == -1)
        res = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed, 0);
    else  // automatic: a short general form
        res = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::general, 6);
    // The conversion fails when the text outgrows the buffer, as 1e308 with 250 decimals would.
    if (res.ec != std::errc()) return QStringLiteral("?");
    // to_chars writes no terminating null, so the length has to come from the end pointer.
    QString text = QString::fromLatin1(buf.data(), static_cast<int>(res.ptr - buf.data()));
    // A value that rounds to zero is written without a sign.
    const bool allZero = std::all_of(text.cbegin(), text.cend(), [](QChar ch) {
        return !ch.isDigit() || ch == u'0';
    });
    // -0.04 with one decimal reads "-0.0" and becomes "0.0", while "-1e-07" keeps its sign because
    // of the 1.
    if (text.startsWith(u'-') && allZero) text.remove(0, 1);
    return text;
}

}  // namespace

// --- Cube --------------------------------------------------------------------

void TPlot3D::DrawFacesAndHiddenEdges(TPlot3DCanvas& canvas, int nearest, int farthest) {
    canvas.Stage(TPlot3DRecorder::Stage::Faces);
    canvas.SetPenColor(colorCubeFrame_);
    for (const int face : kCornerFaces[nearest]) {
        QPoint quad[4];
        double s = 0;
        for (int k = 0; k < 4; ++k) {
            const int c = kFaceCorners[face][k];
            quad[k] = ProjectCorner(c);
            // Over a face's four corners the two other axes cancel out, leaving four times one
            // matrix entry. A top face tilted by 60 degrees sums to 4 * 0.5 = 2, so g is 100.
            s += CornerDepth(rotation_, c);
        }
        // 0 for a face seen edge-on, 200 head-on.
        const int g = static_cast<int>(std::nearbyint(50 * s));
        const TColor lo = colorCubeFaceLow_, hi = colorCubeFaceHigh_;
        canvas.SetBrushColor(RgbToColor(FaceChannel(ColorRed(lo), ColorRed(hi), g),
                                        FaceChannel(ColorGreen(lo), ColorGreen(hi), g),
                                        FaceChannel(ColorBlue(lo), ColorBlue(hi), g)));
        canvas.Polygon(quad, 4);
    }

    canvas.Stage(TPlot3DRecorder::Stage::HiddenEdges);
    canvas.SetPenColor(colorCubeHidLin_);
    const QPoint from = ProjectCorner(farthest);
    // DrawChart calls this before the cells, so the surface can paint over these three edges.
    for (const int c : kCornerNeighbours[farthest]) canvas.Line(from, ProjectCorner(c));
}

// Runs after the cells, so the three edges at the nearest corner lie on top of the surface.
void TPlot3D::DrawFrontEdges(TPlot3DCanvas& canvas, int nearest) {
    canvas.Stage(TPlot3DRecorder::Stage::FrontEdges);
    canvas.SetPenColor(colorCubeFrame_);
    const QPoint from = ProjectCorner(nearest);
    for (const int c : kCornerNeighbours[nearest]) canvas.Line(from, ProjectCorner(c));
}

// --- Ticks and labels ----------------------------------------------------------

TTicks TPlot3D::NiceTicks(double lo, double hi, int n) {
    // A step of 0 tells DrawScale that there are no ticks to draw.
    if (lo == hi || n < 1) return {lo, 0};
    const long double Lo = lo, Hi = hi;
    const long double dir = Lo < Hi ? 1 : -1;
    long double L = std::log10(std::fabs(Hi - Lo) / n);
    if (!std::isfinite(L)) return {lo, 0};
    long double e = L - std::trunc(L);
    // A raw step that is a power of ten can land just beside a whole logarithm. Without the snap,
    // trunc could pick the neighbouring decade.
    if (std::fabs(e) < 1e-10L || std::fabs(e) > 0.9999999999L) {
        L = std::nearbyint(L);
        e = 0;
    }
    // Now make trunc(L) the floor of the logarithm and e its fractional part.
    if (L < 0 && e != 0) L -= 1;
    // Example: L = -0.3 (a raw step near 0.501) becomes L = -1.3 and e = 0.7, which gives 5 *
    // 10^-1 = 0.5.
    if (e < 0) e += 1;
    // Rounds the raw step down to 1, 2 or 5, so the range holds at least n steps. The margin keeps
    // an exact 2 at 1 and an exact 5 at 2.
    const long double m = e < std::log10(2.0L) + 1e-10L ? 1 : e < std::log10(5.0L) + 1e-10L ? 2 : 5;
    const long double step = dir * m * std::pow(10.0L, std::trunc(L));
    if (step == 0 || !std::isfinite(step)) return {lo, 0};
    // Starts before lo and walks to the first multiple of the step not before it: lo = -2.5 with
    // step 1 goes from -3 to -2. The tolerance accepts a multiple that falls short of lo only by
    // rounding.
    long double start = (std::trunc(Lo / step) - 1) * step;
    for (int k = 0; k < kMaxTicks && dir * (Lo - start) > 0.001L * std::fabs(step); ++k) start += step;
    return {static_cast<double>(start), static_cast<double>(step)};
}

// Needs high and low to differ, which DrawScale ensures by returning early on a zero step. A tick
// that should be 0 may arrive as something like 1e-17, which the automatic form would print as
// such.
QString TPlot3D::TickLabel(double v, double low, double high, int decimals) {
    QString text;
    if (std::fabs(v / (high - low)) < 1e-14) {
        // Rounding noise around zero.
        if (std::fabs(high - low) > 100000)
            text = decimals == 0 ? QStringLiteral("0") : QStringLiteral("0.0");
        else
            text = FixedText(0.0, decimals);
    } else {
        text = FixedText(v, decimals);
    }
    if (text.size() > kMaxLabelLength) text.truncate(kMaxLabelLength);
    return text;
}

// Picks a cube edge for the axis, gets the ticks from NiceTicks and places each by its share of
// the range along the projected edge. The x and y scales use the edges meeting at the corner
// vertically opposite the nearest one: nearest 7 gives corner 6, so x runs from 2 to 6 and y from
// 4 to 6.
void TPlot3D::DrawScale(TPlot3DCanvas& canvas, AxisId id, int nearest) {
    const Axis& axis = axis_[static_cast<int>(id)];
    int lowCorner = 0, highCorner = 0;
    double low = 0, high = 0;
    switch (id) {
        case AxisId::X: {
            const int a = nearest ^ 1;
            lowCorner = (a & 4) ? a ^ 4 : a;  // the end at x = -150
            highCorner = lowCorner ^ 4;
            low = rangeXLow_;
            high = rangeXHigh_;
            canvas.Stage(TPlot3DRecorder::Stage::ScaleX);
            break;
        }
        case AxisId::Y: {
            const int a = nearest ^ 1;
            lowCorner = (a & 2) ? a ^ 2 : a;  // the end at y = -150
            highCorner = lowCorner ^ 2;
            low = rangeYLow_;
            high = rangeYHigh_;
            canvas.Stage(TPlot3DRecorder::Stage::ScaleY);
            break;
        }
        case AxisId::Z: {
            // The vertical edge furthest to the right on the screen; the
            // lowest number wins a tie, the bottom corner of its pair.
            double best = 0;
            for (int c = 0; c < 8; ++c) {
                const double r = Sign(c, 4) * rotation_[0][0] + Sign(c, 2) * rotation_[0][1] +
                                 Sign(c, 1) * rotation_[0][2];
                if (c == 0 || r > best) {
                    best = r;
                    lowCorner = c;
                }
            }
            // The matrix entry for z in the screen's x row is 0, so both ends of a vertical edge
            // tie and the even, lower corner is kept. Flipping bit 1 then gives the top.
            highCorner = lowCorner ^ 1;
            low = rangeZLow_;
            high = rangeZHigh_;
            canvas.Stage(TPlot3DRecorder::Stage::ScaleZ);
            break;
        }
    }

    QPainter& painter = canvas.Painter();
    QFont font = painter.font();
    font.setPixelSize(kLabelPixelSize);
    font.setStyleStrategy(QFont::NoAntialias);  // crisp labels in their pure colour
    // The font stays on the painter, and PaintPass keeps it for the next paint, even when no tick
    // follows.
    painter.setFont(font);
    canvas.SetPenColor(axis.color);
    canvas.SetBrushClear();

    const TTicks ticks = NiceTicks(low, high, axis.minTick);
    if (ticks.step == 0 || !std::isfinite(ticks.start) || !std::isfinite(high - low)) return;

    const QFontMetrics metrics = painter.fontMetrics();
    const int th = metrics.height();
    const int ascent = metrics.ascent();
    const QPoint p0 = ProjectCorner(lowCorner);
    const QPoint p1 = ProjectCorner(highCorner);
    const double dir = high > low ? 1 : -1;
    const bool tickDown = viewAngleX_ <= 90 || (viewAngleX_ > 180 && viewAngleX_ <= 270);
    const int s = viewAngleX_ > 180 ? -1 : 1;
    const double az = viewAngleZ_ * std::numbers::pi / 180;

    for (int k = 0; k < kMaxTicks; ++k) {
        // Multiplying from the start, rather than adding step after step, keeps rounding errors
        // from piling up.
        const double v = ticks.start + k * ticks.step;
        const double a = (v - low) / (high - low);
        // The projection has no perspective, so a value's share of the range is also its share of
        // the edge on screen: 0 in -3 to 3 sits halfway.
        const QPoint foot(p0.x() + RoundPixel((p1.x() - p0.x()) * a), p0.y() + RoundPixel((p1.y() - p0.y()) * a));
        QPoint end;
        int labelOffset = 0;
        if (id == AxisId::Z) {
            end = {foot.x() + kTickLength, foot.y()};
            labelOffset = -(th / 2);
        } else if (tickDown) {
            end = {foot.x(), foot.y() + kTickLength};
        } else {
            end = {foot.x(), foot.y() - kTickLength};
            labelOffset = -th;
        }
        canvas.Line(foot, end);

        const QString text = TickLabel(v, low, high, axis.decPlace);
        const int half = metrics.horizontalAdvance(text) / 2;
        int left = 0;
        switch (id) {
            case AxisId::X: {
                // Slides the label sideways as the view turns: at 0 degrees it is centred on the
                // foot, at 90 (with s = 1) it ends there. Past 90 the scale moves to the cube's
                // opposite edge, so the shift changes sides.
                const int shift = s * RoundPixel(std::sin(az) * half);
                left = (viewAngleZ_ <= 90 || viewAngleZ_ > 270) ? foot.x() - half - shift
                                                                : foot.x() - half + shift;
                break;
            }
            case AxisId::Y: {
                // As for x but a quarter turn apart: at 0 degrees (with s = 1) the label starts at
                // the foot, at 90 it is centred.
                const int shift = s * RoundPixel(std::cos(az) * half);
                left = viewAngleZ_ <= 180 ? foot.x() - half + shift : foot.x() - half - shift;
                break;
            }
            case AxisId::Z:
                left = foot.x() + kZLabelGap;
                break;
        }
        const int top = id == AxisId::Z ? foot.y() - th / 2 : end.y() + labelOffset;
        canvas.Text({left, top}, text, ascent);

        // Tests the next tick, allowing a thousandth of a step past high so that rounding does not
        // drop the last one. The negated form also ends the loop on NaN.
        if (!(dir * (ticks.start + (k + 1) * ticks.step - high) <= 0.001 * std::fabs(ticks.step))) break;
    }
}
