// SPDX-License-Identifier: GPL-3.0-or-later
// Whether one step writes a status code, and which: the step runs with a
// marker in CalcError, a value no step ever writes.
#pragma once

#include <optional>

#include "fktint.h"

namespace fktint::detail {

template <class T>
struct Watched {
    T value;
    std::optional<CalcStatus> written;  // empty: the step wrote no code
};

// Runs step() and leaves CalcError as it found it. A step that reads
// CalcError (readsStatus) sees the code it would have seen, or, in place of a
// failure code (2, 3 or 4), a marker that reads as one; the steps that read
// it write only 2 or 4, so their write still shows as a change.
template <class Step>
auto WatchStatus(Step&& step, bool readsStatus = false) -> Watched<decltype(step())> {
    constexpr CalcStatus Unwritten{255};
    constexpr CalcStatus UnwrittenFailed{254};  // reads like 2, 3 or 4
    const CalcStatus before = CalcError;
    const CalcStatus marker = !readsStatus                        ? Unwritten
                              : before > CalcStatus::Unreadable ? UnwrittenFailed
                                                                : before;
    CalcError = marker;
    Watched<decltype(step())> w{.value = step(), .written = std::nullopt};
    if (CalcError != marker) w.written = CalcError;
    CalcError = before;
    return w;
}

}  // namespace fktint::detail
