// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric special functions on raw doubles (NaN, infinities, subnormals
// and huge values included): every 8 bytes of the input are one argument for
// each routine, and two in a row are the pair of JacobiElliptic. Each routine
// must end, stay free of sanitizer reports and keep its status promises.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "fktint.h"
#include "gammafunc.h"
#include "sonderfunktionen.h"
#include "specialfunc.h"

namespace {

// Success leaves the status alone; failure writes the routine's one code.
template <typename Routine>
void ExpectStatus(Routine routine, double x, fktint::CalcStatus failureCode) {
    fktint::CalcError = fktint::CalcStatus::Ok;
    const long double v = routine(x);
    if (fktint::CalcError != fktint::CalcStatus::Ok && fktint::CalcError != failureCode) std::abort();
    if (fktint::CalcError == failureCode && v != 0.0L) std::abort();
}

void Single(double x) {
    ExpectStatus(fktint::GammaFunc, x, fktint::CalcStatus::Limited);
    ExpectStatus(fktint::SinIntegral, x, fktint::CalcStatus::Domain);
    ExpectStatus(fktint::CosIntegral, x, fktint::CalcStatus::Domain);
    ExpectStatus(fktint::ExpIntegral, x, fktint::CalcStatus::Domain);
    ExpectStatus(fktint::EulerPhi, x, fktint::CalcStatus::Unreadable);
    fktint::CalcError = fktint::CalcStatus::Ok;
    const long double phi = fktint::EulerPhi(x);
    if (fktint::CalcError == fktint::CalcStatus::Ok && !(phi >= 1.0L && phi <= 10000.0L)) std::abort();

    for (const std::uint8_t selector : {fktint::SelLnGamma, fktint::SelBesselJ0,
                                        fktint::SelBesselJ1, fktint::SelDigamma}) {
        fktint::CalcError = fktint::CalcStatus::StepFunction;
        bool failed = false;
        const long double v = fktint::SpecialFunc(selector, failed, x);
        if (fktint::CalcError != fktint::CalcStatus::Ok) std::abort();
        if (failed && v != 0.0L) std::abort();
    }

    double ai = 0.0;
    double bi = 0.0;
    sonderfunktionen::Airy(x, ai, bi);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<double> args(size / sizeof(double));
    if (!args.empty()) std::memcpy(args.data(), data, args.size() * sizeof(double));
    for (std::size_t i = 0; i < args.size(); ++i) {
        Single(args[i]);
        if (i + 1 < args.size()) {
            double sn = 0.0;
            double cn = 0.0;
            double dn = 0.0;
            sonderfunktionen::JacobiElliptic(args[i], args[i + 1], sn, cn, dn);
        }
    }
    if (size >= 2 * sizeof(std::int32_t)) {
        std::int32_t a = 0;
        std::int32_t b = 0;
        std::memcpy(&a, data, sizeof a);
        std::memcpy(&b, data + sizeof a, sizeof b);
        // Gcd is defined for positive numbers only.
        fktint::Gcd(a & INT32_MAX, b & INT32_MAX);
    }
    return 0;
}
