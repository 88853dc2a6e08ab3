// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <string_view>

#include "fktint.h"
#include "operators.h"
#include "random.h"
#include "reader.h"
#include "remembered_calls.h"
#include "shared_steps.h"

namespace fktint {
namespace detail {
namespace {

// Computes each step as the reader meets it.
class DirectBackend {
public:
    using Value = double;

    explicit DirectBackend(double x) : x_(x) {}

    double Constant(double v) const { return v; }
    double VarX() const { return x_; }
    double ParamP() const { return fktint::ParamP; }
    double ParamQ() const { return fktint::ParamQ; }
    double ParamR() const { return fktint::ParamR; }
    void Error(CalcStatus code) const { CalcError = code; }
    double Negate(double v) const { return -v; }
    double Apply(unsigned char op, double l, double r) const { return ApplyOperator(op, l, r); }
    double Floor(double v) const { return WholePart(v); }
    double Abs(double v) const { return std::fabs(v); }
    double Call(const FunctionEntry& f, double a, int depth) const { return ComputeFunction(f, a, depth); }
    // Empty, because plain evaluation has no use for positions; ExplainingBackend is the one that
    // records them.
    void Note(Site, std::size_t, std::size_t, int) const {}

private:
    double x_;
};

}  // namespace

double WholePart(double v) { return v >= 0 ? std::trunc(v) : std::trunc(v - 1); }

double EvaluateText(std::string_view text, double x, int depth) {
    if (text.empty()) {
        CalcError = CalcStatus::Unreadable;
        return 0.0;
    }
    // Runs for the nested texts of F1 ... F5 too, so a status the outer formula had gathered so
    // far is replaced by that of the inner text.
    CalcError = CalcStatus::Ok;
    DirectBackend backend(x);
    // A nested text's result is clamped here as well, before the outer formula computes with it.
    return ClampResult(ReadFormula(text, depth, backend));
}

}  // namespace detail

double EvalFormula(std::string_view text, double x) {
    // User functions call EvaluateText directly, so StartEvaluation is not repeated for a nested
    // text, and the depth starts from 0 only here.
    detail::StartEvaluation();
    return detail::EvaluateText(text, x, 0);
}

void ResetInterpreterState() {
    CalcError = CalcStatus::Ok;
    ParamP = ParamQ = ParamR = 0.0;
    for (auto& t : UserFunctionText) t.clear();
    detail::ResetRandom();
    // Remembered results go too, so that later calls do not depend on what was evaluated before
    // the reset.
    detail::LastSpecialCalls = {};
    detail::StartEvaluation();
}

}  // namespace fktint
