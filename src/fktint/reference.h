// SPDX-License-Identifier: GPL-3.0-or-later
// The formula language described for its users: operators, operands and
// constants, and every function name with a one-line German description and
// an example. Texts are UTF-8 (the reader's own texts are single bytes).
#pragma once

#include <span>
#include <string_view>

namespace fktint {

enum class ReferenceKind { Operator, Operand, Function };

struct ReferenceEntry {
    ReferenceKind kind;
    std::string_view group;        // the heading it is listed under
    std::string_view name;         // as written in a formula: "^", "PI", "SIN"; empty for numbers
    std::string_view syntax;       // "a^b", "PI", "SIN(a)"
    std::string_view description;  // one line
    std::string_view example;      // a formula that reads to its end; empty where none can
};

// The translation context of the groups and descriptions (German, marked
// for the window's translation).
inline constexpr const char* ReferenceContext = "Reference";

// Every entry, grouped, in the order in which they are shown.
std::span<const ReferenceEntry> Reference();

}  // namespace fktint
