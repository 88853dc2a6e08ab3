// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 text to the single-byte Windows-1252 code page of formula texts.
#pragma once

#include <string>
#include <string_view>

// Each character becomes its Windows-1252 byte; a character without one,
// and every byte that is not part of a well-formed UTF-8 sequence, becomes "?".
std::string Utf8ToWindows1252(std::string_view utf8);
