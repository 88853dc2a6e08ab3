// SPDX-License-Identifier: GPL-3.0-or-later
#include "random.h"

#include <cmath>
#include <cstdint>

namespace fktint::detail {
namespace {

// xorshift64* with a fixed seed.
constexpr std::uint64_t Seed = 0x9E3779B97F4A7C15ull;
// The shifts map 0 to 0, so a zero state would make every later draw 0.
std::uint64_t state = Seed;

std::uint64_t Next() {
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return state * 0x2545F4914F6CDD1Dull;
}

double Uniform(std::uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1p-53; }

// A draw from [0, n) for a whole n >= 1.
double Below(double n, std::uint64_t bits) {
    if (n <= 0x1p53) {
        __extension__ using UInt128 = unsigned __int128;
        const auto limit = static_cast<std::uint64_t>(n);
        // The high half of the 128-bit product scales without division: bits = 2^63 and limit = 6
        // give 3.
        return static_cast<double>(static_cast<std::uint64_t>((UInt128{bits} * limit) >> 64));
    }
    const double v = std::floor(Uniform(bits) * n);
    // The product can round up to n itself, which lies outside the range.
    return v < n ? v : std::nextafter(n, 0.0);
}

}  // namespace

double RandomReal() { return Uniform(Next()); }

double RandomWhole(double n) {
    // Drawn before the cases, so the state advances once per call even when the result is fixed at
    // 0.
    const std::uint64_t bits = Next();
    const double whole = std::trunc(n);
    if (whole >= 1) return Below(whole, bits);
    // Subtracting from 0.0 keeps a zero draw at +0.
    if (whole <= -1) return 0.0 - Below(-whole, bits);
    return 0.0;
}

void ResetRandom() { state = Seed; }

std::uint64_t RandomState() { return state; }
void SetRandomState(std::uint64_t s) { state = s; }

}  // namespace fktint::detail
