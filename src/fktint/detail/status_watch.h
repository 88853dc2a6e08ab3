// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a step writes a status code, and which: the step runs with a
// marker in CalcError, a value no step ever writes.
#pragma once

#include <optional>

#include "fktint.h"

namespace fktint::detail {

// Puts the marker into CalcError for its lifetime and the code it found back
// at the end. For steps that read CalcError (readsStatus) the marker reads as
// the code they would have seen: that code itself, or for a failure code (2,
// 3 or 4) a marker that reads as one; those steps write only 2 or 4, so their
// write still shows as a change.
class StatusWatch {
public:
    explicit StatusWatch(bool readsStatus = false)
        : before_(CalcError),
          marker_(!readsStatus                        ? Unwritten
                  : before_ > CalcStatus::Unreadable ? UnwrittenFailed
                                                     : before_) {
        CalcError = marker_;
    }
    ~StatusWatch() { CalcError = before_; }
    StatusWatch(const StatusWatch&) = delete;
    StatusWatch& operator=(const StatusWatch&) = delete;

    // The code written since the watch began or was last asked, if any; the
    // marker is put back for the next step.
    std::optional<CalcStatus> Written() {
        if (CalcError == marker_) return std::nullopt;
        const CalcStatus code = CalcError;
        CalcError = marker_;
        return code;
    }

private:
    static constexpr CalcStatus Unwritten{255};
    static constexpr CalcStatus UnwrittenFailed{254};  // reads like 2, 3 or 4

    CalcStatus before_;
    CalcStatus marker_;
};

template <class T>
struct Watched {
    T value;
    std::optional<CalcStatus> written;  // empty: the step wrote no code
};

// Runs step() under a StatusWatch: its value and the code it wrote.
template <class Step>
auto WatchStatus(Step&& step, bool readsStatus = false) -> Watched<decltype(step())> {
    StatusWatch watch(readsStatus);
    auto value = step();
    return {.value = value, .written = watch.Written()};
}

}  // namespace fktint::detail
