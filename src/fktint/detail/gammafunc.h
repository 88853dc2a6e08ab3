// SPDX-License-Identifier: GPL-3.0-or-later
// Gamma function, sine, cosine and exponential integrals, Euler's totient.
// Each reports failure only by writing CalcError and returning 0; success
// leaves CalcError alone. Steps are computed in long double, values stored
// as double between steps.
#pragma once

#include <cstdint>

namespace fktint {

long double GammaFunc(double x);
long double SinIntegral(double x);
long double CosIntegral(double x);
long double ExpIntegral(double x);
long double EulerPhi(double x);
std::int32_t Gcd(std::int32_t a, std::int32_t b);

}  // namespace fktint
