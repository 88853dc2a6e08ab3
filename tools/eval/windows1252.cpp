// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows1252.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

// The code points behind the bytes 0x80 ... 0x9F; 0 where the byte is unused.
constexpr std::array<char32_t, 32> HighBlock = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Below 0x80 and from 0xA0 to 0xFF the code point is the byte itself. Others are looked up by
// their place in the table: 0x20AC stands at index 0 and becomes 0x80. Zero entries are skipped as
// unused.
char ToByte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < HighBlock.size(); ++i) {
        if (HighBlock[i] != 0 && HighBlock[i] == c) return static_cast<char>(0x80 + i);
    }
    return '?';
}

// Decodes one well-formed sequence at s[i]; returns its length, 0 if none.
std::size_t Decode(std::string_view s, std::size_t i, char32_t& c) {
    const auto b0 = static_cast<std::uint8_t>(s[i]);
    std::size_t len = 0;
    char32_t min = 0;
    if (b0 < 0x80) {
        c = b0;
        return 1;
    }
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms. For the bytes C3
    // 89, c starts as 3 and ends as (3 << 6) | 9 = 0xC9.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2, c = b0 & 0x1F, min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3, c = b0 & 0x0F, min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4, c = b0 & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (i + len > s.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<std::uint8_t>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        c = (c << 6) | (b & 0x3F);
    }
    // Refuses overlong forms, surrogates and values beyond Unicode, which a lead byte of 0xF4 can
    // still reach.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return len;
}

}  // namespace

std::string Utf8ToWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        const std::size_t len = Decode(utf8, i, c);
        if (len == 0) {
            out.push_back('?');
            // Only one byte is skipped, so reading resumes at the very next one; a three-byte
            // sequence cut after two bytes gives two "?".
            ++i;
        } else {
            out.push_back(ToByte(c));
            i += len;
        }
    }
    return out;
}
