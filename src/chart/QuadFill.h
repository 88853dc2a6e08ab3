// SPDX-License-Identifier: GPL-3.0-or-later
// The inside of a cell drawn straight into 32-bit pixels, the same pixels a
// raster painter without antialiasing fills for it: a cell's fill then costs
// a few row writes instead of a trip through a scan converter.
#pragma once

#include "ChartTypes.h"

#include <cstddef>
#include <cstdint>

namespace chart {

// Fills the quadrilateral with the given corners by the odd-even rule,
// sampling at the pixel centres. Every corner must lie in
// [0, width] x [0, height] of the pixels at `bits`; a row is bytesPerLine
// bytes long.
void FillQuad(std::uint8_t* bits, std::ptrdiff_t bytesPerLine, const Point* corners, std::uint32_t pixel);

}  // namespace chart
