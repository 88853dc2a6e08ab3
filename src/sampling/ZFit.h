// SPDX-License-Identifier: GPL-3.0-or-later
// A z interval that fits the values of a drawing: round limits in steps of
// 1, 2 or 5 times a power of ten around the smallest and largest value, so
// that a surface fills its box instead of being cut flat or lost in it.
#pragma once

#include <optional>
#include <string>

#include "FieldText.h"
#include "Phrase.h"
#include "sampling.h"

namespace sampling {

struct TZFit {
    double low = 0, high = 0;  // low < high
    double step = 0;           // the round step both limits are multiples of
};

// At most this many steps between the fitted limits.
inline constexpr int MostFitSteps = 10;

// The interval for values from smallest to largest (smallest <= largest,
// both finite): the finest 1-2-5 step that spans them in at most
// MostFitSteps steps, the limits the multiples of it at or beyond them.
// A single value gets the step above and below it.
TZFit FitInterval(double smallest, double largest);

// The fit for the points of a sampling that have a value of their own:
// points with status 1 or 2 (failed), 4 (given as the limit 1e10) or a
// value that is not finite are left out. nullopt when none is left.
std::optional<TZFit> FitZ(const TSampleRecord& record);

// A limit as the interval field shows it: as many decimals as the step needs.
std::string LimitText(double limit, const TZFit& fit);

// Why FitZ found nothing to fit (German, UTF-8).
std::string NoFitReason();
texts::TPhrase NoFitReasonPhrase();

}  // namespace sampling
