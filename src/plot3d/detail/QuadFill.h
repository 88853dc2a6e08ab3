// SPDX-License-Identifier: GPL-3.0-or-later
// The inside of a cell drawn straight into 32-bit pixels, the same pixels the
// raster painter fills for it: a cell's fill then costs a few row writes
// instead of a trip through the painter's scan converter.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRgb>
#include <QtGlobal>

// Images whose pixels are 32-bit words 0xAARRGGBB, alpha premultiplied or
// not: an opaque colour is the same word in each.
inline bool IsPlain32Bit(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

// Fills the quadrilateral with the given corners by the odd-even rule,
// exactly as the raster painter fills it without antialiasing. Every corner
// must lie in [0, width] x [0, height] of the pixels at `bits`.
void FillQuad(uchar* bits, qsizetype bytesPerLine, const QPoint* corners, QRgb pixel);
