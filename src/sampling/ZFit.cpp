// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZFit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace sampling {
namespace {

// The 1-2-5 value at or above v (v > 0).
double RoundStepAbove(double v) {
    const double decade = std::pow(10.0, std::floor(std::log10(v)));
    for (const double m : {1.0, 2.0, 5.0, 10.0}) {
        // A hair of tolerance so that an exact 2 or 5 is not pushed to the next.
        if (m * decade >= v * (1 - 1e-12)) return m * decade;
    }
    return 10 * decade;
}

// The next 1-2-5 value above step.
double NextStep(double step) {
    const double decade = std::pow(10.0, std::floor(std::log10(step) + 1e-12));
    const double m = step / decade;
    if (m < 1.5) return 2 * decade;
    if (m < 3.5) return 5 * decade;
    return 10 * decade;
}

}  // namespace

TZFit FitInterval(double smallest, double largest) {
    if (smallest == largest) {
        // A tenth of its size, at least 1 for 0, round: 5 gets 4.5 ... 5.5.
        const double step = smallest == 0 ? 1.0 : RoundStepAbove(std::fabs(smallest) / 10);
        double low = std::floor(smallest / step) * step;
        double high = std::ceil(smallest / step) * step;
        if (low == high) {
            low -= step;
            high += step;
        }
        return {low, high, step};
    }
    // Start a little below the span's tenth; grow until the count fits.
    double step = RoundStepAbove((largest - smallest) / (4 * MostFitSteps));
    for (;;) {
        const double low = std::floor(smallest / step) * step;
        const double high = std::ceil(largest / step) * step;
        if ((high - low) / step <= MostFitSteps + 1e-9 || !std::isfinite(high - low)) return {low, high, step};
        step = NextStep(step);
    }
}

std::optional<TZFit> FitZ(const TSampleRecord& record) {
    bool any = false;
    double smallest = 0, largest = 0;
    for (std::size_t k = 0; k < record.raw.size(); ++k) {
        const double v = record.raw[k];
        if (!HasOwnValue(record.status[k], v)) continue;
        smallest = any ? std::min(smallest, v) : v;
        largest = any ? std::max(largest, v) : v;
        any = true;
    }
    if (!any) return std::nullopt;
    return FitInterval(smallest, largest);
}

std::string LimitText(double limit, const TZFit& fit) {
    const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(fit.step) + 1e-9)));
    return FormatNumber(limit, 1, std::min(decimals, 20));
}

texts::TPhrase NoFitReasonPhrase() {
    return texts::TPhrase(FPLOT3D_TEXT("ZFit", "Kein Punkt hat einen eigenen Wert (alle sind nicht definiert oder "
                                               "begrenzt); die z-Grenzen bleiben, wie sie sind."));
}

std::string NoFitReason() { return NoFitReasonPhrase().Text(); }

}  // namespace sampling
