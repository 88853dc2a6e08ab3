// SPDX-License-Identifier: GPL-3.0-or-later
#include "normalise.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fktint::detail {

// Rewrites formula text into a regular form and, in a second function, maps each character of that
// form back to an index in the raw text. The two passes must drop and insert the same characters
// in the same order, or the indices shift; swapping commas keeps the length, so only the first
// does it.
std::string NormaliseFormula(std::string_view text) {
    std::string t(text);
    std::replace(t.begin(), t.end(), ',', '.');
    if (t.find_first_not_of(' ') == std::string::npos) {
        t.assign(t.empty() ? 0 : 1, ' ');
    } else {
        std::erase(t, ' ');
    }
    if (!t.empty() && t.front() == '-') t.insert(0, 1, '0');
    if (!t.empty() && t.front() == '+') t.insert(0, 1, '0');

    constexpr std::string_view Pattern = "(-X^";
    if (t.find(Pattern) == std::string::npos) return t;
    std::string out;
    // One "0" per match, and matches cannot overlap, so a quarter more room is enough.
    out.reserve(t.size() + t.size() / Pattern.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        out.push_back(t[i]);
        if (std::string_view(t).substr(i, Pattern.size()) == Pattern) out.push_back('0');
    }
    return out;
}

std::vector<std::size_t> NormalisedOrigins(std::string_view text) {
    // The same passes as NormaliseFormula, each character carrying its origin.
    std::string t;
    std::vector<std::size_t> from;
    const bool blanksOnly = text.find_first_not_of(' ') == std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ' && !(blanksOnly && t.empty())) continue;
        t.push_back(text[i]);
        from.push_back(i);
    }
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        t.insert(0, 1, '0');
        // The inserted "0" has no source character and borrows the sign's index.
        from.insert(from.begin(), from.front());
    }
    constexpr std::string_view Pattern = "(-X^";
    std::vector<std::size_t> out;
    out.reserve(from.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        out.push_back(from[i]);
        // The match covers four characters, so i + 1 exists; it is the minus.
        if (std::string_view(t).substr(i, Pattern.size()) == Pattern) out.push_back(from[i + 1]);
    }
    return out;
}

}  // namespace fktint::detail
