// SPDX-License-Identifier: GPL-3.0-or-later
// The few C++20 library parts that an older standard library (the browser
// build's) lacks. Each stands in only where the library's own feature-test
// macro is missing; elsewhere the names are the library's own, so the
// desktop build compiles exactly what it did before.
#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <version>

namespace compat {

// The stand-ins themselves, compiled on every build so that the desktop's
// tests can hold them against the library's own.
namespace fallback {

template <typename To, typename From>
    requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}

using std::chars_format;

namespace detail {

// Copies text into [first, last) or reports that it does not fit.
inline std::to_chars_result Put(char* first, char* last, std::string_view text) {
    if (static_cast<std::size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
    std::copy(text.begin(), text.end(), first);
    return {first + text.size(), std::errc{}};
}

// printf's rendering of v with one conversion and a precision: what the
// standard defines the precision forms of to_chars by.
inline std::to_chars_result Printf(char* first, char* last, double v, char conversion, int precision) {
    if (precision < 0) precision = 6;
    const char format[] = {'%', '.', '*', conversion, '\0'};
    const int n = std::snprintf(nullptr, 0, format, precision, v);
    if (n < 0) return {last, std::errc::value_too_large};
    if (last - first < n) return {last, std::errc::value_too_large};
    // snprintf writes a terminating zero one past the text; keep it off the
    // caller's buffer.
    std::string text(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, precision, v);
    return Put(first, last, std::string_view(text.data(), static_cast<std::size_t>(n)));
}

inline bool ReadsBack(const char* digits, double v) { return std::strtod(digits, nullptr) == v; }

// The shortest decimal digits that read back as v (v finite, positive):
// digits without point, and the exponent of the first digit. Of several
// such texts the one nearest v, as the standard wants: printf's correctly
// rounded digits, or where they fail, the neighbour on the wider side.
inline void ShortestDigits(double v, std::string& digits, int& exponent) {
    std::array<char, 40> text{};
    for (int precision = 0; precision <= 16; ++precision) {  // 17 digits always read back
        std::snprintf(text.data(), text.size(), "%.*e", precision, v);
        const char* e = std::strchr(text.data(), 'e');
        const int exp10 = std::atoi(e + 1);
        std::string d(1, text[0]);
        if (precision > 0) d.append(text.data() + 2, static_cast<std::size_t>(e - (text.data() + 2)));
        if (ReadsBack(text.data(), v)) {
            digits = d;
            exponent = exp10;
            break;
        }
        // The neighbours of the rounded digits, one unit up and down.
        const std::uint64_t m = std::strtoull(d.c_str(), nullptr, 10);
        bool found = false;
        for (const std::uint64_t candidate : {m + 1, m - 1}) {
            std::array<char, 48> probe{};
            std::snprintf(probe.data(), probe.size(), "%llue%d", static_cast<unsigned long long>(candidate),
                          exp10 - precision);
            if (candidate != 0 && ReadsBack(probe.data(), v)) {
                const std::string c = std::to_string(candidate);
                digits = c;
                exponent = exp10 - precision + static_cast<int>(c.size()) - 1;
                found = true;
                break;
            }
        }
        if (found) break;
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

inline std::string Scientific(const std::string& digits, int exponent) {
    std::string s(1, digits[0]);
    if (digits.size() > 1) s += '.' + digits.substr(1);
    const int a = exponent < 0 ? -exponent : exponent;
    s += exponent < 0 ? "e-" : "e+";
    if (a < 10) s += '0';
    s += std::to_string(a);
    return s;
}

// v's shortest digits in fixed notation. A whole number beyond its digits
// is written exactly rather than padded with zeros: as long, and nearer.
inline std::string Fixed(double v, const std::string& digits, int exponent) {
    const int n = static_cast<int>(digits.size());
    if (exponent < 0) return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    if (exponent + 1 > n) {
        std::array<char, 320> whole{};
        std::snprintf(whole.data(), whole.size(), "%.0f", v);
        return whole.data();
    }
    if (exponent + 1 == n) return digits;
    return digits.substr(0, static_cast<std::size_t>(exponent + 1)) + '.' +
           digits.substr(static_cast<std::size_t>(exponent + 1));
}

inline std::string_view NotFinite(double v) {
    if (std::isnan(v)) return std::signbit(v) ? "-nan" : "nan";
    return std::signbit(v) ? "-inf" : "inf";
}

}  // namespace detail

// The shortest text that reads back as exactly v, fixed or scientific,
// whichever is shorter (fixed on a tie).
inline std::to_chars_result to_chars(char* first, char* last, double v) {
    if (!std::isfinite(v)) return detail::Put(first, last, detail::NotFinite(v));
    const std::string sign = std::signbit(v) ? "-" : "";
    if (v == 0) return detail::Put(first, last, sign + "0");
    std::string digits;
    int exponent = 0;
    detail::ShortestDigits(std::fabs(v), digits, exponent);
    const std::string fixed = detail::Fixed(std::fabs(v), digits, exponent);
    const std::string scientific = detail::Scientific(digits, exponent);
    return detail::Put(first, last, sign + (scientific.size() < fixed.size() ? scientific : fixed));
}

inline std::to_chars_result to_chars(char* first, char* last, double v, chars_format format, int precision) {
    if (!std::isfinite(v)) return detail::Put(first, last, detail::NotFinite(v));
    switch (format) {
        case chars_format::fixed:
            return detail::Printf(first, last, v, 'f', precision);
        case chars_format::scientific:
            return detail::Printf(first, last, v, 'e', precision);
        case chars_format::hex:
            return detail::Printf(first, last, v, 'a', precision);
        default:
            return detail::Printf(first, last, v, 'g', precision);
    }
}

// The longest prefix of [first, last) that is a number of the given format
// (no leading "+", no spaces, no "0x"), read as the nearest double.
inline std::from_chars_result from_chars(const char* first, const char* last, double& value,
                                         chars_format format = chars_format::general) {
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative) ++p;
    auto lower = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); };
    auto startsWith = [&](const char* at, std::string_view word) {
        if (static_cast<std::size_t>(last - at) < word.size()) return false;
        for (std::size_t k = 0; k < word.size(); ++k)
            if (lower(at[k]) != word[k]) return false;
        return true;
    };
    if (startsWith(p, "inf")) {
        value = negative ? -HUGE_VAL : HUGE_VAL;
        return {p + (startsWith(p, "infinity") ? 8 : 3), std::errc{}};
    }
    if (startsWith(p, "nan")) {
        value = negative ? -NAN : NAN;
        const char* q = p + 3;
        if (q != last && *q == '(') {
            const char* r = q + 1;
            while (r != last && (std::isalnum(static_cast<unsigned char>(*r)) || *r == '_')) ++r;
            if (r != last && *r == ')') q = r + 1;
        }
        return {q, std::errc{}};
    }
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const char* q = p;
    bool anyDigit = false;
    bool nonzero = false;
    auto digitRun = [&] {
        for (; q != last && isDigit(*q); ++q) {
            nonzero = nonzero || *q != '0';
            anyDigit = true;
        }
    };
    digitRun();
    if (q != last && *q == '.') {
        ++q;
        digitRun();
    }
    if (!anyDigit) return {first, std::errc::invalid_argument};
    if (format != chars_format::fixed && q != last && (*q == 'e' || *q == 'E')) {
        const char* r = q + 1;
        if (r != last && (*r == '+' || *r == '-')) ++r;
        if (r != last && isDigit(*r)) {
            while (r != last && isDigit(*r)) ++r;
            q = r;
        }
    }
    const std::string text(p, q);
    const double v = std::strtod(text.c_str(), nullptr);
    // Too large, or too small to be anything but zero: out of range, and
    // value stays as it was. A tiny number that still has a subnormal
    // double is read as that.
    if (std::isinf(v) || (v == 0 && nonzero)) return {q, std::errc::result_out_of_range};
    value = negative ? -v : v;
    return {q, std::errc{}};
}
// std::ranges::find with a projection, for arrays and containers.
struct RangesFind {
    template <typename Range, typename T, typename Projection = std::identity>
    constexpr auto operator()(Range&& range, const T& value, Projection projection = {}) const {
        auto it = std::begin(range);
        const auto end = std::end(range);
        for (; it != end; ++it)
            if (std::invoke(projection, *it) == value) break;
        return it;
    }
};
inline constexpr RangesFind ranges_find{};

}  // namespace fallback

using std::chars_format;

#if defined(__cpp_lib_bit_cast)
using std::bit_cast;
#else
using fallback::bit_cast;
#endif

// The integer overloads are everywhere; the double ones are what is missing.
#if defined(__cpp_lib_to_chars)
using std::from_chars;
using std::to_chars;
#else
using fallback::from_chars;
using fallback::to_chars;
using std::from_chars;
using std::to_chars;
#endif

#if defined(__cpp_lib_ranges)
inline constexpr const auto& ranges_find = std::ranges::find;
#else
using fallback::ranges_find;
#endif

}  // namespace compat
