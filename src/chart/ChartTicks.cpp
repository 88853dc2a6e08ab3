// SPDX-License-Identifier: GPL-3.0-or-later
// Round-number ticks and their labels.
#include "ChartModel.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <locale.h>
#include <cmath>
#include <cstdio>

namespace chart {

namespace {

// More ticks than any sane range gives; stops runaway loops on ranges so far
// out that adding a step no longer changes the value.
constexpr int kMaxTicks = 1000;
constexpr std::size_t kMaxLabelLength = 14;

// printf's fixed and general forms, which are exactly rounded. They are
// written in the C locale whatever the process's own says (a Qt program
// takes its numeric locale from the environment, and a German one writes a
// comma): the locale is switched for this thread only, for the one call.
int PrintNumber(std::array<char, 512>& buf, double v, int decimals) {
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
    const locale_t previous = c ? uselocale(c) : locale_t{};
    int n = 0;
    if (decimals >= 0)
        n = std::snprintf(buf.data(), buf.size(), "%.*f", decimals, v);
    else if (decimals == -1)
        n = std::snprintf(buf.data(), buf.size(), "%.0f", v);
    else  // automatic: a short general form
        n = std::snprintf(buf.data(), buf.size(), "%.6g", v);
    if (c) uselocale(previous);
    return n;
}

std::string FixedText(double v, int decimals) {
    std::array<char, 512> buf{};
    const int n = PrintNumber(buf, v, decimals);
    if (n < 0 || static_cast<std::size_t>(n) >= buf.size()) return "?";
    std::string text(buf.data(), static_cast<std::size_t>(n));
    // A value that rounds to zero is written without a sign.
    const bool allZero = std::all_of(text.cbegin(), text.cend(), [](char ch) { return ch < '1' || ch > '9'; });
    if (!text.empty() && text.front() == '-' && allZero) text.erase(0, 1);
    return text;
}

}  // namespace

TTicks NiceTicks(double lo, double hi, int n) {
    if (lo == hi || n < 1) return {lo, 0};
    const long double Lo = lo, Hi = hi;
    const long double dir = Lo < Hi ? 1 : -1;
    long double L = std::log10(std::fabs(Hi - Lo) / n);
    if (!std::isfinite(L)) return {lo, 0};
    long double e = L - std::trunc(L);
    if (std::fabs(e) < 1e-10L || std::fabs(e) > 0.9999999999L) {
        L = std::nearbyint(L);
        e = 0;
    }
    // Now make trunc(L) the floor of the logarithm and e its fractional part.
    if (L < 0 && e != 0) L -= 1;
    if (e < 0) e += 1;
    const long double m = e < std::log10(2.0L) + 1e-10L ? 1 : e < std::log10(5.0L) + 1e-10L ? 2 : 5;
    const long double step = dir * m * std::pow(10.0L, std::trunc(L));
    if (step == 0 || !std::isfinite(step)) return {lo, 0};
    long double start = (std::trunc(Lo / step) - 1) * step;
    for (int k = 0; k < kMaxTicks && dir * (Lo - start) > 0.001L * std::fabs(step); ++k) start += step;
    return {static_cast<double>(start), static_cast<double>(step)};
}

std::string TickLabel(double v, double low, double high, int decimals) {
    std::string text;
    if (std::fabs(v / (high - low)) < 1e-14) {
        // Rounding noise around zero.
        if (std::fabs(high - low) > 100000)
            text = decimals == 0 ? "0" : "0.0";
        else
            text = FixedText(0.0, decimals);
    } else {
        text = FixedText(v, decimals);
    }
    if (text.size() > kMaxLabelLength) text.resize(kMaxLabelLength);
    return text;
}

}  // namespace chart
