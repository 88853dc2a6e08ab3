// SPDX-License-Identifier: GPL-3.0-or-later
// Counts what operator new hands out while a TAllocationCounter lives, for
// tests that a repeated step allocates nothing that grows with the grid.
// Link allocation_counter.cpp into the test binary: it replaces the global
// operator new and delete.
#pragma once

#include <cstddef>

struct TAllocations {
    std::size_t calls = 0;
    std::size_t bytes = 0;
    std::size_t largest = 0;  // the largest single request
};

class TAllocationCounter {
public:
    TAllocationCounter();
    ~TAllocationCounter();
    TAllocationCounter(const TAllocationCounter&) = delete;
    TAllocationCounter& operator=(const TAllocationCounter&) = delete;

    // What was allocated since construction, on this thread.
    TAllocations Counted() const;
};
