// SPDX-License-Identifier: GPL-3.0-or-later
// Input normalisation of a formula before it is read.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fktint::detail {

// Decimal commas become points; blanks go (a text of blanks only keeps
// one); a leading "-" or "+" gets a "0" in front; every "(-X^" gets a "0"
// behind its bracket. The whole text is kept.
std::string NormaliseFormula(std::string_view text);

// For each character of NormaliseFormula(text), the index in text it came
// from; an inserted "0" counts as the character behind it.
std::vector<std::size_t> NormalisedOrigins(std::string_view text);

}  // namespace fktint::detail
