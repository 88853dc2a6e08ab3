// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader.h"

#include <cstddef>
#include <string_view>
#include <system_error>

#include "stdcompat.h"

namespace fktint::detail {

double ConvertNumber(std::string_view run, bool& overflow) {
    overflow = false;
    const std::size_t first = run.find('.');
    if (first != std::string_view::npos) run = run.substr(0, run.find('.', first + 1));
    double v = 0.0;
    const auto [ptr, ec] = compat::from_chars(run.data(), run.data() + run.size(), v, compat::chars_format::fixed);
    if (ec == std::errc::invalid_argument) return 0.0;  // a lone point
    if (ec == std::errc::result_out_of_range) {
        // Without an exponent only a whole part with a nonzero digit is too
        // large; everything else is too small and reads as 0.
        overflow = run.substr(0, run.find('.')).find_first_not_of('0') != std::string_view::npos;
        return 0.0;
    }
    return v;
}

}  // namespace fktint::detail
