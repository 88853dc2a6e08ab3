// SPDX-License-Identifier: GPL-3.0-or-later
// Input normalisation of a formula before it is read.
#pragma once

#include <string>
#include <string_view>

namespace fktint::detail {

// Decimal commas become points; blanks go (a text of blanks only keeps
// one); a leading "-" or "+" gets a "0" in front; every "(-X^" gets a "0"
// behind its bracket. The whole text is kept.
std::string NormaliseFormula(std::string_view text);

}  // namespace fktint::detail
