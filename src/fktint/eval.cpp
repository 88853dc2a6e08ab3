// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <system_error>

#include "fktint.h"
#include "normalise.h"
#include "operators.h"
#include "random.h"
#include "reader.h"
#include "shared_steps.h"

namespace fktint {
namespace detail {

std::string NormaliseFormula(std::string_view text) {
    std::string t(text);
    std::replace(t.begin(), t.end(), ',', '.');
    if (t.find_first_not_of(' ') == std::string::npos) {
        t.assign(t.empty() ? 0 : 1, ' ');
    } else {
        std::erase(t, ' ');
    }
    if (!t.empty() && t.front() == '-') t.insert(0, 1, '0');
    if (!t.empty() && t.front() == '+') t.insert(0, 1, '0');

    constexpr std::string_view Pattern = "(-X^";
    if (t.find(Pattern) == std::string::npos) return t;
    std::string out;
    out.reserve(t.size() + t.size() / Pattern.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        out.push_back(t[i]);
        if (std::string_view(t).substr(i, Pattern.size()) == Pattern) out.push_back('0');
    }
    return out;
}

double ConvertNumber(std::string_view run, bool& overflow) {
    overflow = false;
    const std::size_t first = run.find('.');
    if (first != std::string_view::npos) run = run.substr(0, run.find('.', first + 1));
    double v = 0.0;
    const auto [ptr, ec] = std::from_chars(run.data(), run.data() + run.size(), v, std::chars_format::fixed);
    if (ec == std::errc::invalid_argument) return 0.0;  // a lone point
    if (ec == std::errc::result_out_of_range) {
        // Without an exponent only a whole part with a nonzero digit is too
        // large; everything else is too small and reads as 0.
        overflow = run.substr(0, run.find('.')).find_first_not_of('0') != std::string_view::npos;
        return 0.0;
    }
    return v;
}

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
    CalcError = CalcStatus::Ok;
    DirectBackend backend(x);
    return ClampResult(ReadFormula(text, depth, backend));
}

}  // namespace detail

double EvalFormula(std::string_view text, double x) {
    detail::StartEvaluation();
    return detail::EvaluateText(text, x, 0);
}

void ResetInterpreterState() {
    CalcError = CalcStatus::Ok;
    ParamP = ParamQ = ParamR = 0.0;
    for (auto& t : UserFunctionText) t.clear();
    detail::ResetRandom();
    detail::StartEvaluation();
}

}  // namespace fktint
