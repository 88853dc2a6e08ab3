// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the interpreter reads a formula up to its last character.
//
// The reader's course depends on the text alone, and it ends a formula at
// the first character that cannot continue it. A text read to its end
// therefore reads on into an appended "+1": the sum comes out exactly one
// larger, with the same status. A text whose reading stops early (at a
// closing bracket that closes nothing, or before a last character that is
// never read as an operator) either ignores the suffix or stumbles over it.
// An unclosed bracket at the end swallows the suffix and usually fails the
// check too, which suits a check for clean formulas.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "fktint.h"

namespace fktint_test {

struct Reading {
    double value;
    fktint::CalcStatus status;
};

// text evaluated from a fresh start (the random generator too), with X, P and Q.
inline Reading ReadFresh(std::string_view text, double x, double p, double q) {
    fktint::ResetInterpreterState();
    fktint::ParamP = p;
    fktint::ParamQ = q;
    const double v = fktint::EvalFormula(text, x);
    return {v, fktint::CalcError};
}

// For a text in the interpreter's encoding (every Y already written as
// "(P)"). Values near the 1e10 limit cannot be told apart this way; a clean
// formula stays well below it at the point given.
inline bool ReadsToEnd(std::string_view text, double x, double p, double q) {
    const Reading alone = ReadFresh(text, x, p, q);
    const Reading more = ReadFresh(std::string(text) + "+1", x, p, q);
    fktint::ResetInterpreterState();
    return more.status == alone.status && more.value == alone.value + 1;
}

}  // namespace fktint_test
