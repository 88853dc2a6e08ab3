// SPDX-License-Identifier: GPL-3.0-or-later
// Airy functions Ai, Bi and Jacobi elliptic functions sn, cn, dn.
// Neither routine fails, reads any global state or keeps any.
#pragma once

namespace sonderfunktionen {

void Airy(double x, double& ai, double& bi);

// mc is the complementary parameter 1 - k^2.
void JacobiElliptic(double u, double mc, double& sn, double& cn, double& dn);

}  // namespace sonderfunktionen
