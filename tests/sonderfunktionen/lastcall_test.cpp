// SPDX-License-Identifier: GPL-3.0-or-later
// The remembered last call: computed again exactly when the argument bits
// change. And Airy and Jacobi, which keep nothing from one call to the next,
// give a repeat what they computed.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "LastCall.h"
#include "same_bits.h"
#include "sonderfunktionen.h"

namespace {

using sonderfunktionen::TLastCall;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

using fktint_test::SameBits;

TEST(LastCall, ComputesAgainExactlyWhenTheArgumentBitsChange) {
    struct Step {
        double x;
        bool computes;
    };
    // -0 and 0 compare equal but are different arguments; a NaN repeated
    // with the same bits is the same argument.
    const Step steps[] = {
        {1.5, true}, {1.5, false}, {2.5, true}, {1.5, true},  {0.0, true}, {-0.0, true},
        {-0.0, false}, {0.0, true}, {NaN, true}, {NaN, false}, {Inf, true}, {-Inf, true},
    };
    TLastCall<double> last;
    int computed = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.x);
        const int before = computed;
        const double v = last.Get(
            [&](double x) {
                ++computed;
                return x * 2;
            },
            s.x);
        EXPECT_EQ(computed - before, s.computes ? 1 : 0);
        EXPECT_TRUE(SameBits(v, s.x * 2));
    }
}

TEST(LastCall, TwoArgumentsAreOneKey) {
    TLastCall<double, 2> last;
    int computed = 0;
    const auto get = [&](double a, double b) {
        return last.Get(
            [&](double x, double y) {
                ++computed;
                return x - y;
            },
            a, b);
    };
    EXPECT_EQ(get(3, 1), 2);
    EXPECT_EQ(get(3, 1), 2);
    EXPECT_EQ(get(3, 2), 1);  // only the second changed
    EXPECT_EQ(get(4, 2), 2);  // only the first changed
    EXPECT_EQ(computed, 3);
}

// Arguments across every branch, the edges and values that are no numbers,
// then many random ones.
std::vector<double> Arguments(double low, double high) {
    std::vector<double> xs{0.0, -0.0, 1.0, -1.0, 2.09, -2.09, 8.3203353, 25.77, 25.78, 1e300, -1e300, NaN, Inf, -Inf};
    std::mt19937_64 random(20240601);
    std::uniform_real_distribution<double> in(low, high);
    for (int i = 0; i < 3000; ++i) xs.push_back(in(random));
    return xs;
}

// Each argument is first met after another one and then twice more: all
// three must agree bit for bit with what a fresh computation gives when it
// comes after yet another argument.
TEST(LastCall, AiryRepeatsGiveTheComputedPair) {
    const std::vector<double> xs = Arguments(-40, 30);
    for (std::size_t k = 0; k < xs.size(); ++k) {
        const double x = xs[k];
        SCOPED_TRACE(x);
        double ai[3];
        double bi[3];
        double spoilA = 0;
        double spoilB = 0;
        sonderfunktionen::Airy(xs[(k + 1) % xs.size()], spoilA, spoilB);
        for (int r = 0; r < 3; ++r) sonderfunktionen::Airy(x, ai[r], bi[r]);
        sonderfunktionen::Airy(xs[(k + 7) % xs.size()], spoilA, spoilB);
        double freshA = 0;
        double freshB = 0;
        sonderfunktionen::Airy(x, freshA, freshB);
        for (int r = 0; r < 3; ++r) {
            EXPECT_TRUE(SameBits(ai[r], freshA) && SameBits(bi[r], freshB)) << "repeat " << r;
        }
    }
}

struct Triple {
    double sn = 0, cn = 0, dn = 0;
    bool operator==(const Triple& o) const { return SameBits(sn, o.sn) && SameBits(cn, o.cn) && SameBits(dn, o.dn); }
};

Triple Jacobi(double u, double mc) {
    Triple t;
    sonderfunktionen::JacobiElliptic(u, mc, t.sn, t.cn, t.dn);
    return t;
}

// Computed after a call with another u.
// Not u + 1: for a huge or infinite u that is u again.
Triple Fresh(double u, double mc) {
    Jacobi(u == 1.0 ? 2.0 : 1.0, mc);
    return Jacobi(u, mc);
}

// Either argument alone changing means a new computation.
TEST(LastCall, JacobiRepeatsGiveTheComputedTriple) {
    const std::vector<double> us = Arguments(-20, 20);
    const double mcs[] = {1.0, 0.75, 0.0, -3.0, 1e-9, NaN};
    for (std::size_t m = 0; m < std::size(mcs); ++m) {
        const double mc = mcs[m];
        const double other = mcs[(m + 1) % std::size(mcs)];
        for (std::size_t k = 0; k < us.size(); k += 3) {
            const double u = us[k];
            SCOPED_TRACE(testing::Message() << "u " << u << " mc " << mc);
            const Triple expected = Fresh(u, mc);
            const Triple expectedOther = Fresh(u, other);
            Jacobi(us[(k + 1) % us.size()], mc);
            EXPECT_EQ(Jacobi(u, mc), expected);
            EXPECT_EQ(Jacobi(u, mc), expected);
            EXPECT_EQ(Jacobi(u, other), expectedOther);
            EXPECT_EQ(Jacobi(u, mc), expected);
        }
    }
}

}  // namespace
