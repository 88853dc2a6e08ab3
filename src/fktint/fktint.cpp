// Placeholder until the expression reader lands.
#include "fktint.h"

namespace fktint {

double EvalFormula(std::string_view text, double /*x*/) {
    CalcError = text.empty() ? 1 : 0;
    return 0.0;
}

void ResetInterpreterState() {
    CalcError = 0;
    ParamP = ParamQ = ParamR = 0.0;
    for (auto& t : UserFunctionText) t.clear();
}

}  // namespace fktint
