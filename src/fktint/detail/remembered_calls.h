// SPDX-License-Identifier: GPL-3.0-or-later
// The last call of each special function, answered again without computing.
// The sampler runs down one column with X fixed, so an argument of X alone
// comes back 36 times running. The compiled form answers such a call itself
// only when nothing in the argument reads the status (X^2 does) and the
// function reads nothing but its argument (SN, CN and DN read Q); the others
// land here. AI and BI share one Airy call, SN, CN and DN one Jacobi call.
#pragma once

#include <cstdint>

#include "LastCall.h"

namespace fktint::detail {

// A value with the failure flag it came with.
struct ValueAndFlag {
    long double value = 0.0L;
    bool failed = false;
};

struct AiryPair {
    double ai = 0.0;
    double bi = 0.0;
};

struct JacobiTriple {
    double sn = 0.0;
    double cn = 0.0;
    double dn = 0.0;
};

struct RememberedCalls {
    sonderfunktionen::TLastCall<long double> gamma;
    sonderfunktionen::TLastCall<long double> sinIntegral;
    sonderfunktionen::TLastCall<long double> cosIntegral;
    sonderfunktionen::TLastCall<long double> expIntegral;
    sonderfunktionen::TLastCall<std::int32_t> totient;
    sonderfunktionen::TLastCall<ValueAndFlag> lnGamma;
    sonderfunktionen::TLastCall<ValueAndFlag> digamma;
    sonderfunktionen::TLastCall<long double> besselJ0;
    sonderfunktionen::TLastCall<long double> besselJ1;
    sonderfunktionen::TLastCall<AiryPair> airy;
    sonderfunktionen::TLastCall<JacobiTriple, 2> jacobi;  // u and the complementary parameter
};

// One set for the one thread that evaluates formulas; ResetInterpreterState
// empties it.
extern RememberedCalls LastSpecialCalls;

}  // namespace fktint::detail
