// SPDX-License-Identifier: GPL-3.0-or-later
#include "allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

// WebAssembly without threads has one thread, and its linker refuses
// thread-local storage in a build with bulk memory but no atomics.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define FPLOT3D_PER_THREAD
#else
#define FPLOT3D_PER_THREAD thread_local
#endif

// Replaces the global operator new and delete with versions built on malloc, aligned_alloc and
// free that keep a tally while a TAllocationCounter lives. Each form of new ends in Allocate or
// AllocateAligned, which add to the totals only while the number of living counters is above zero.
// Where thread_local is used, both variables belong to one thread, so a counter must be destroyed
// on the thread that built it.
FPLOT3D_PER_THREAD int counting = 0;
FPLOT3D_PER_THREAD TAllocations counted;

void* Allocate(std::size_t size) {
    if (counting > 0) {
        ++counted.calls;
        counted.bytes += size;
        if (size > counted.largest) counted.largest = size;
    }
    // malloc(0) may give null; new must not.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    if (counting > 0) {
        ++counted.calls;
        counted.bytes += size;
        if (size > counted.largest) counted.largest = size;
    }
    const auto a = static_cast<std::size_t>(align);
    // aligned_alloc in C11 wants a size that is a multiple of the alignment, so round up: 100
    // bytes at alignment 64 give 163 / 64 * 64 = 128. The tally keeps the requested 100.
    const std::size_t rounded = (size + a - 1) / a * a;
    if (void* p = std::aligned_alloc(a, rounded == 0 ? a : rounded)) return p;
    throw std::bad_alloc();
}

}  // namespace

TAllocationCounter::TAllocationCounter() {
    // Only the step from 0 to 1 clears the totals; a counter built inside another's lifetime
    // leaves them running.
    if (counting++ == 0) counted = {};
}

TAllocationCounter::~TAllocationCounter() { --counting; }

TAllocations TAllocationCounter::Counted() const { return counted; }

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        // The function is noexcept, so an escaping bad_alloc would end the program.
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }

// Memory from malloc and from aligned_alloc both goes back through free, so size and alignment can
// be ignored in all these forms.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
