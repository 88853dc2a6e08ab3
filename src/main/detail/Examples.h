// SPDX-License-Identifier: GPL-3.0-or-later
// Surfaces to start from: a formula with its intervals and view angles, and
// whether the Q animation shows it at its best, and a sentence on what it
// shows. Texts are UTF-8.
#pragma once

#include <span>
#include <string_view>

namespace examples {

struct TInterval {
    std::string_view low;   // as typed into the lower-limit field
    std::string_view high;  // and into the upper one
};

struct TExample {
    std::string_view title;  // the menu text
    std::string_view formula;
    TInterval x, y, z;
    int angleX;  // degrees, as the x-Winkel field takes them
    int angleZ;
    bool animateQ;  // runs the Q animation
    std::string_view about;  // one sentence on what it shows, the menu item's tooltip
};

std::span<const TExample> Examples();

}  // namespace examples
