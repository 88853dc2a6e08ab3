// SPDX-License-Identifier: GPL-3.0-or-later
#include "fktint.h"
#include "remembered_calls.h"

namespace fktint {

CalcStatus CalcError = CalcStatus::Ok;
double ParamP = 0.0;
double ParamQ = 0.0;
double ParamR = 0.0;
std::array<std::string, 5> UserFunctionText{};

detail::RememberedCalls detail::LastSpecialCalls{};

// Several entries are short decimal forms; they are kept exactly as stored.
const std::array<double, 8> ConstantTable{
    2.506628274631,      // sqrt(2 pi)
    0.3183098861837907,  // 1/pi
    9.869604401089358,   // pi^2
    1.772453850906,      // sqrt(pi)
    0.367879441171,      // 1/e
    7.38905609893,       // e^2
    1.6487212707,        // sqrt(e)
    MaxMagnitude,
};

}  // namespace fktint
