// Placeholder until the routines land.
#include "sonderfunktionen.h"

namespace sonderfunktionen {

void Airy(double /*x*/, double& ai, double& bi) { ai = bi = 0.0; }

void JacobiElliptic(double /*u*/, double /*mc*/, double& sn, double& cn, double& dn) {
    sn = cn = dn = 0.0;
}

}  // namespace sonderfunktionen
