// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks that run on every grid density carry it as the last part of
// their names; on the default grid they keep the plain name.
#pragma once

#include <string>

#include "sampling.h"

inline std::string DensityName(std::string name, int points) {
    if (points != sampling::GridPoints) {
        name += '/';
        name += std::to_string(points);
    }
    return name;
}
