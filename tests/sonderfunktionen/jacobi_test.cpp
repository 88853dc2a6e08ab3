// SPDX-License-Identifier: GPL-3.0-or-later
// Jacobi elliptic functions sn, cn, dn for the complementary parameter 1 - k^2.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "sonderfunktionen.h"

namespace {

struct Values {
    double sn;
    double cn;
    double dn;
};

Values Jacobi(double u, double k) {
    Values v{};
    sonderfunktionen::JacobiElliptic(u, 1.0 - k * k, v.sn, v.cn, v.dn);
    return v;
}

TEST(JacobiTest, ReferenceValues) {
    const struct {
        const char* name;
        double u;
        double k;
        Values expected;
    } cases[] = {
        {"k = 0.5", 1.0, 0.5, {0.8226356, 0.5685690, 0.9114920}},
        {"k = -0.5, only k^2 enters", 1.0, -0.5, {0.8226356, 0.5685690, 0.9114920}},
        // Reciprocal modulus: half of sn(1, 0.5), cn and dn exchanged.
        {"k = 2", 0.5, 2.0, {0.4113178, 0.9114920, 0.5685690}},
        {"k = 0.5, negative u", -1.0, 0.5, {-0.8226356, 0.5685690, 0.9114920}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Values v = Jacobi(c.u, c.k);
        EXPECT_NEAR(v.sn, c.expected.sn, 5e-8);
        EXPECT_NEAR(v.cn, c.expected.cn, 5e-8);
        EXPECT_NEAR(v.dn, c.expected.dn, 5e-8);
    }
}

// k = 0 and k = 1 reduce to the circular and the hyperbolic functions.
TEST(JacobiTest, LimitsOfTheModulus) {
    for (double u = -6.0; u <= 6.0; u += 0.25) {
        SCOPED_TRACE(u);
        const Values circular = Jacobi(u, 0.0);
        EXPECT_NEAR(circular.sn, std::sin(u), 1e-12);
        EXPECT_NEAR(circular.cn, std::cos(u), 1e-12);
        EXPECT_EQ(circular.dn, 1.0);
        const Values hyperbolic = Jacobi(u, 1.0);
        EXPECT_DOUBLE_EQ(hyperbolic.sn, std::tanh(u));
        EXPECT_DOUBLE_EQ(hyperbolic.cn, 1.0 / std::cosh(u));
        EXPECT_EQ(hyperbolic.dn, hyperbolic.cn);
    }
}

TEST(JacobiTest, AtZeroForEveryModulus) {
    for (const double k : {0.0, 0.3, 0.99, 1.0, 1.5, 10.0}) {
        SCOPED_TRACE(k);
        const Values v = Jacobi(0.0, k);
        EXPECT_EQ(v.sn, 0.0);
        EXPECT_EQ(v.cn, 1.0);
        EXPECT_EQ(v.dn, 1.0);
    }
}

// sn^2 + cn^2 = 1 and dn^2 + k^2 sn^2 = 1 over a grid of arguments and
// moduli on both sides of 1.
TEST(JacobiTest, Identities) {
    for (const double k : {0.1, 0.5, 0.9, 0.999, 1.2, 3.0}) {
        for (double u = -5.0; u <= 5.0; u += 0.37) {
            SCOPED_TRACE("k = " + std::to_string(k) + ", u = " + std::to_string(u));
            const Values v = Jacobi(u, k);
            EXPECT_NEAR(v.sn * v.sn + v.cn * v.cn, 1.0, 1e-12);
            EXPECT_NEAR(v.dn * v.dn + k * k * v.sn * v.sn, 1.0, 1e-6);
        }
    }
}

// For |k| > 1 the routine is the transform of the one for 1/|k|.
TEST(JacobiTest, ReciprocalModulusTransform) {
    for (const double k : {1.5, 2.0, 7.0}) {
        for (double u = -3.0; u <= 3.0; u += 0.5) {
            SCOPED_TRACE("k = " + std::to_string(k) + ", u = " + std::to_string(u));
            const Values big = Jacobi(u, k);
            const Values small = Jacobi(k * u, 1.0 / k);
            EXPECT_NEAR(big.sn, small.sn / k, 1e-9);
            EXPECT_NEAR(big.cn, small.dn, 1e-9);
            EXPECT_NEAR(big.dn, small.cn, 1e-9);
        }
    }
}

// The mean takes at most 13 steps, so even arguments without a meaning end.
TEST(JacobiTest, NonFiniteArgumentsEnd) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Values v{};
    sonderfunktionen::JacobiElliptic(1.0, nan, v.sn, v.cn, v.dn);
    EXPECT_TRUE(std::isnan(v.sn));
    sonderfunktionen::JacobiElliptic(nan, 0.75, v.sn, v.cn, v.dn);
    EXPECT_TRUE(std::isnan(v.sn));
    sonderfunktionen::JacobiElliptic(inf, 0.75, v.sn, v.cn, v.dn);
    EXPECT_TRUE(std::isnan(v.sn));
    sonderfunktionen::JacobiElliptic(1.0, -1e300, v.sn, v.cn, v.dn);
    EXPECT_TRUE(std::isfinite(v.cn));
}

}  // namespace
