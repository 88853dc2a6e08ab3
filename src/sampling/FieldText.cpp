// SPDX-License-Identifier: GPL-3.0-or-later
#include "FieldText.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <system_error>
#include <utility>

#include "fktint.h"
#include "stdcompat.h"

namespace sampling {

// Only the letters a to z change case; other bytes of the single-byte text pass through as they
// are. "1,5*x" becomes "1.5*X".
std::string FieldFormula(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c == ',') c = '.';
    }
    return text;
}

double FieldValue(std::string text) {
    text = FieldFormula(std::move(text));
    // The status is program-wide, so one left by an earlier evaluation must not be read below as
    // this field's.
    fktint::CalcError = fktint::CalcStatus::Ok;
    const double v = fktint::EvalFormula(text, 1.0);
    if (fktint::CalcError != fktint::CalcStatus::Ok || !std::isfinite(v)) return 0.0;
    return v;
}

std::string FormatNumber(double value, int width, int decimals) {
    // Wide enough for the largest double in fixed notation.
    std::array<char, 400> buffer{};
    const auto [end, ec] =
        compat::to_chars(buffer.data(), buffer.data() + buffer.size(), value, compat::chars_format::fixed, decimals);
    std::string text = ec == std::errc{} ? std::string(buffer.data(), end) : std::string("0");
    if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    // Without decimals there is no point to trim back to, and 100 would shrink to 1.
    if (decimals != 0) {
        while (text.size() > 1 && text.back() == '0') text.pop_back();
        if (text.size() > 1 && text.back() == '.') text.pop_back();
    }
    // With two decimals and width 1, -0.001 is written "-0.00", trimmed to "-0" and ends here as
    // "0".
    if (text == "-0") text = "0";
    return text;
}

}  // namespace sampling
