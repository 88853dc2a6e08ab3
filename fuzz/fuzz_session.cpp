// SPDX-License-Identifier: GPL-3.0-or-later
// The session reader on any bytes: it never crashes or hangs, and whatever it
// takes as a session is written and read back to the very same session.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "Session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const session::TReadResult first = session::ReadSession(bytes);
    const auto* s = std::get_if<session::TSession>(&first);
    if (s == nullptr) {
        if (std::get<std::string>(first).empty()) std::abort();  // a refusal always says why
        return 0;
    }
    const session::TReadResult again = session::ReadSession(session::WriteSession(*s));
    const auto* t = std::get_if<session::TSession>(&again);
    if (t == nullptr || !(*t == *s)) std::abort();
    return 0;
}
