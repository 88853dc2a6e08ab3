// SPDX-License-Identifier: GPL-3.0-or-later
#include "SampledFormula.h"

namespace sampling {
namespace {

// Rewrites a formula for the interpreter and maps positions in the rewritten text back; both
// directions use this one constant, so they stay in step.
constexpr std::string_view YWritten = "(P)";

}  // namespace

std::string ReplaceAll(std::string text, std::string_view find, std::string_view replacement) {
    // An empty find would match at every position and the loop would never end.
    if (find.empty()) return text;
    std::string::size_type pos = text.find(find);
    while (pos != std::string::npos) {
        text.replace(pos, find.size(), replacement);
        pos = text.find(find, pos + replacement.size());
    }
    return text;
}

std::string SampledFormula(std::string_view formula) { return ReplaceAll(std::string(formula), "Y", YWritten); }

std::size_t FormulaIndex(std::string_view formula, std::size_t sampledIndex) {
    std::size_t sampled = 0;
    for (std::size_t i = 0; i < formula.size(); ++i) {
        const std::size_t width = formula[i] == 'Y' ? YWritten.size() : 1;
        // X+Y is sampled as X+(P): indices 2, 3 and 4 all give 2, and 5 gives 3, the size.
        if (sampledIndex < sampled + width) return i;
        sampled += width;
    }
    return formula.size();
}

}  // namespace sampling
