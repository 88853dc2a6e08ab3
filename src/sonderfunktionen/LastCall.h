// SPDX-License-Identifier: GPL-3.0-or-later
// The last call of a pure routine: its arguments (by their bits) and what it
// gave. The sampler runs down one column of the grid at a time, so a function
// of X alone sees the same argument 36 times running; those repeats are
// answered from here with exactly what the routine returned the first time.
// Like the interpreter's own state, it belongs to the one thread that
// evaluates formulas.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "stdcompat.h"

namespace sonderfunktionen {

template <typename Result, std::size_t Arity = 1>
class TLastCall {
public:
    // What compute(args...) gives: remembered from the last call, or computed
    // now. Arguments are compared by their bits, not their values: -0 and 0
    // stay apart, and so do NaNs of different bits.
    template <typename Compute, typename... Args>
    const Result& Get(Compute compute, Args... args) {
        static_assert(sizeof...(Args) == Arity);
        const Key key{compat::bit_cast<std::uint64_t>(static_cast<double>(args))...};
        if (!valid_ || key != key_) {
            result_ = compute(args...);
            key_ = key;
            valid_ = true;
        }
        return result_;
    }

private:
    using Key = std::array<std::uint64_t, Arity>;

    Key key_{};
    Result result_{};
    bool valid_ = false;
};

}  // namespace sonderfunktionen
