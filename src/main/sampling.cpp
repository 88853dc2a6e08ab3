// SPDX-License-Identifier: GPL-3.0-or-later
#include "sampling.h"

#include <array>
#include <charconv>
#include <cmath>

#include "compiled.h"
#include "fktint.h"

namespace sampling {

// Turns formula text and interval fields into a grid of heights or of error statuses. ChartRanges
// converts the field values to chart ranges, and both samplers walk those the same way: they
// compile the text once with each Y rewritten as (P), then pass x to the evaluator and y through
// the shared fktint::ParamP. ReplaceAll resumes behind each replacement, so inserted text is not
// searched again.
std::string ReplaceAll(std::string text, std::string_view find, std::string_view replacement) {
    if (find.empty()) return text;
    std::string::size_type pos = text.find(find);
    while (pos != std::string::npos) {
        text.replace(pos, find.size(), replacement);
        pos = text.find(find, pos + replacement.size());
    }
    return text;
}

namespace {

// Sample k of 36 from base across |far - base|, formed in extended precision.
double SamplePosition(double base, double other, int k) {
    // k starts at 1, so the base itself is not sampled but the far end is: from -4 to 4 the first
    // point is -4 + 8/36, about -3.78, and point 36 is 4.
    const long double width = std::fabs(static_cast<long double>(other) - static_cast<long double>(base));
    return static_cast<double>(static_cast<long double>(base) + width * k / GridPoints);
}

double Clipped(double v, double zLow, double zHigh) {
    if (v > zHigh) v = zHigh;
    if (!(v >= zLow)) v = zLow;  // also catches NaN
    return v;
}

}  // namespace

void SampleSurface(std::string_view formula, const TChartRanges& r, TMatrix& grid) {
    grid.Resize(GridPoints, GridPoints);
    // Read once, evaluated for every cell with what EvalFormula would give.
    const fktint::CompiledFormula text = fktint::Compile(ReplaceAll(std::string(formula), "Y", "(P)"));
    std::array<double, GridPoints> ys{};
    for (int j = 1; j <= GridPoints; ++j) ys[j - 1] = SamplePosition(r.yHigh, r.yLow, j);
    for (int i = 1; i <= GridPoints; ++i) {
        const double x = SamplePosition(r.xLow, r.xHigh, i);
        for (int j = 1; j <= GridPoints; ++j) {
            // Y reaches the formula through this global, so it must be set before each evaluation;
            // it keeps the last sample's y afterwards.
            fktint::ParamP = ys[j - 1];
            grid.SetCell(i, j, Clipped(fktint::Evaluate(text, x), r.zLow, r.zHigh));
        }
    }
}

TStatusGrid SampleStatuses(std::string_view formula, const TChartRanges& r) {
    TStatusGrid statuses{};
    const fktint::CompiledFormula text = fktint::Compile(ReplaceAll(std::string(formula), "Y", "(P)"));
    for (int i = 1; i <= GridPoints; ++i) {
        const double x = SamplePosition(r.xLow, r.xHigh, i);
        for (int j = 1; j <= GridPoints; ++j) {
            fktint::ParamP = SamplePosition(r.yHigh, r.yLow, j);
            fktint::Evaluate(text, x);
            statuses[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)] = fktint::CalcError;
        }
    }
    return statuses;
}

double FieldValue(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c == ',') c = '.';
    }
    // Cleared first so that an error left by an earlier evaluation does not turn a good field into
    // 0.
    fktint::CalcError = 0;
    const double v = fktint::EvalFormula(text, 1.0);
    if (fktint::CalcError != 0 || !std::isfinite(v)) return 0.0;
    return v;
}

std::string FormatNumber(double value, int width, int decimals) {
    // Wide enough for the largest double in fixed notation.
    std::array<char, 400> buffer{};
    const auto [end, ec] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
    std::string text = ec == std::errc{} ? std::string(buffer.data(), end) : std::string("0");
    // Padding comes before trimming, so the text may end up shorter than width: 2.5 with width 8
    // and 3 decimals is padded to 8 characters, then loses two zeros and has 6.
    if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    // Without decimals the trailing zeros belong to the number: 100 must not become 1.
    if (decimals != 0) {
        while (text.size() > 1 && text.back() == '0') text.pop_back();
        if (text.size() > 1 && text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    return text;
}

TChartRanges ChartRanges(const TFieldValues& f) {
    TChartRanges r;
    r.xLow = f.xLow * XRangeShrink;
    r.xHigh = f.xHigh * XRangeShrink;
    // The y ends swap: fields -4 and 4 give yLow 4 and yHigh -4. The samplers start from yHigh, so
    // y still rises with the row.
    r.yLow = f.yHigh;
    r.yHigh = f.yLow;
    r.zLow = f.zLow;
    r.zHigh = f.zHigh;
    return r;
}

}  // namespace sampling
