// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas's table of brushes by colour.
#include "Plot3DCanvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Four times more colours than the table has slots, so that colours meet in
// a slot: each still gets a brush of its own colour, also when asked again
// after others took its slot.
TEST(BrushTable, EveryColourGetsABrushOfItsOwnColour) {
    std::vector<TColor> colours;
    for (int r = 0; r < 16; ++r)
        for (int g = 0; g < 16; ++g)
            for (int b = 0; b < 16; ++b) colours.push_back(RgbToColor(r * 17, g * 17, b * 17));
    TBrushTable table;
    for (int round = 0; round < 2; ++round)
        for (const TColor c : colours) ASSERT_EQ(table.For(c).color(), ToQColor(c)) << "colour " << c;
}

}  // namespace
