// SPDX-License-Identifier: GPL-3.0-or-later
// The special functions run every step in long double and keep their
// working values as doubles between steps; Stored is that rounding, written
// out so that each place where a value is kept shows.
#pragma once

namespace sonderfunktionen {

constexpr double Stored(long double value) { return static_cast<double>(value); }

}  // namespace sonderfunktionen
