// SPDX-License-Identifier: GPL-3.0-or-later
// The interval fields' texts as numbers and back. No widgets: texts are the
// interpreter's single-byte strings.
#pragma once

#include <string>

namespace sampling {

// The number an interval field stands for: the text upper-cased, decimal
// commas read as points, evaluated with X = 1. A field that fails, or whose
// value is not finite, counts as 0.
double FieldValue(std::string text);
// An interval field's text as FieldValue evaluates it.
std::string FieldFormula(std::string text);

// Fixed-point text with a "." and at most `decimals` digits, right-aligned in
// `width`; trailing zeros and a bare trailing point are dropped, "-0" is "0".
std::string FormatNumber(double value, int width, int decimals);

}  // namespace sampling
