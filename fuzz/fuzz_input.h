// SPDX-License-Identifier: GPL-3.0-or-later
// Splits a fuzz input into the evaluation's numbers and the formula text.
// Layout: an optional first line "X P Q" (decimal, inf, nan or hex floats,
// missing ones read 0), then the formula, which may hold any byte, NUL and
// line breaks included. An input without a line break is all formula.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

struct EvalInput {
    double x = 0.0;
    double p = 0.0;
    double q = 0.0;
    std::string_view formula;
};

inline EvalInput SplitEvalInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    EvalInput in;
    const auto newline = all.find('\n');
    if (newline == std::string_view::npos) {
        in.formula = all;
        return in;
    }
    in.formula = all.substr(newline + 1);
    // strtod needs a terminated string; an embedded NUL just ends the header.
    const std::string header(all.substr(0, newline));
    const char* cursor = header.c_str();
    std::array<double*, 3> targets{&in.x, &in.p, &in.q};
    for (double* target : targets) {
        char* end = nullptr;
        const double value = std::strtod(cursor, &end);
        if (end == cursor) break;
        *target = value;
        cursor = end;
    }
    return in;
}

}  // namespace fuzz
