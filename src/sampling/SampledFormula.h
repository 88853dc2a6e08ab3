// SPDX-License-Identifier: GPL-3.0-or-later
// How Y reaches the interpreter, which knows only X, P and Q: every Y of the
// formula is written as "(P)" and P holds Y's value. The sampler, the
// explanation of a drawing and fplot3d-eval --y all write it here.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sampling {

// Replaces every occurrence of find, left to right; inserted text is not
// searched again. Any length.
std::string ReplaceAll(std::string text, std::string_view find, std::string_view replacement);

// The formula as the interpreter evaluates it: every Y written as "(P)".
std::string SampledFormula(std::string_view formula);

// The index in a formula of the character that stands at sampledIndex in its
// SampledFormula; an index behind the text stays behind it.
std::size_t FormulaIndex(std::string_view formula, std::size_t sampledIndex);

}  // namespace sampling
