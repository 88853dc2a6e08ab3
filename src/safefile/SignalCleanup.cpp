// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <mutex>
#include <unistd.h>

#include "SafeFile.h"
#include "TemporaryRegistry.h"

namespace safefile {
namespace detail {
namespace {

enum : int { kFree = 0, kClaimed = 1, kLive = 2 };

struct TSlot {
    std::atomic<int> state{kFree};
    char name[4096] = {};
};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler reads the slots");

// A few writes at once at most (a picture and its table); more go without
// cleanup rather than fail.
std::array<TSlot, 16> slots;

}  // namespace

int RegisterTemporary(const std::string& name) {
    if (name.size() >= sizeof(TSlot::name)) return -1;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        int expected = kFree;
        if (!slots[i].state.compare_exchange_strong(expected, kClaimed)) continue;
        std::memcpy(slots[i].name, name.c_str(), name.size() + 1);
        slots[i].state.store(kLive);
        return static_cast<int>(i);
    }
    return -1;
}

void UnregisterTemporary(int slot) {
    if (slot >= 0 && slot < static_cast<int>(slots.size())) slots[static_cast<std::size_t>(slot)].state.store(kFree);
}

void RemoveRegisteredTemporaries() {
    for (TSlot& slot : slots)
        if (slot.state.load() == kLive) unlink(slot.name);
}

}  // namespace detail

namespace {

constexpr std::array kSignals{SIGINT, SIGTERM};
std::array<struct sigaction, kSignals.size()> previous{};

extern "C" void CleanUpAndEnd(int sig) {
    detail::RemoveRegisteredTemporaries();
    // Hand the signal on to whatever had it before: usually the default,
    // which ends the program with the signal's status.
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        if (kSignals[i] == sig) sigaction(sig, &previous[i], nullptr);
    raise(sig);
}

}  // namespace

void InstallSignalCleanup() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (std::size_t i = 0; i < kSignals.size(); ++i) {
            if (sigaction(kSignals[i], nullptr, &previous[i]) != 0) continue;
            // Started in the background with the signal ignored: keep it so.
            if (!(previous[i].sa_flags & SA_SIGINFO) && previous[i].sa_handler == SIG_IGN) continue;
            struct sigaction action {};
            action.sa_handler = CleanUpAndEnd;
            sigemptyset(&action.sa_mask);
            for (const int other : kSignals) sigaddset(&action.sa_mask, other);
            sigaction(kSignals[i], &action, nullptr);
        }
    });
}

}  // namespace safefile
