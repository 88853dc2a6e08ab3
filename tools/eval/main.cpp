#include <cstdio>

#include "fktint.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const double v = fktint::EvalFormula(argv[i], 0.0);
        std::printf("%.17g %d %.17g\n", v, fktint::CalcError, fktint::ParamP);
    }
    return 0;
}
