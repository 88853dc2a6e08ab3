// SPDX-License-Identifier: GPL-3.0-or-later
// Entry for log-gamma, digamma and the Bessel functions J0 and J1.
// The routines report failure through the caller's flag, never CalcError;
// the entry itself sets CalcError to 0 first.
#pragma once

#include <cstdint>

namespace fktint {

inline constexpr std::uint8_t SelLnGamma = 2;
inline constexpr std::uint8_t SelBesselJ0 = 4;
inline constexpr std::uint8_t SelBesselJ1 = 5;
inline constexpr std::uint8_t SelDigamma = 16;

long double SpecialFunc(std::uint8_t selector, bool& failed, double x);

long double LnGamma(double x, bool& failed);
long double Digamma(double x, bool& failed);
long double BesselJ0(double x);
long double BesselJ1(double x);

}  // namespace fktint
