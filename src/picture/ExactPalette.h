// SPDX-License-Identifier: GPL-3.0-or-later
// A picture in its smallest exact form for writing: the surface pictures use
// far fewer than 256 colours, and a palette of one byte per pixel is written
// several times faster than three bytes per pixel, and smaller.
#pragma once

#include <QImage>

// The picture as an 8-bit palette picture when it holds at most 256 colours,
// every pixel keeping its exact colour; otherwise the picture unchanged.
// Pictures with transparency are left as they are.
QImage WithExactPalette(const QImage& picture);
