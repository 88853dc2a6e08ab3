// SPDX-License-Identifier: GPL-3.0-or-later
// Round-number ticks and the texts of their labels.
#include "ChartModel.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cmath>
#include <string>
#include <limits>
#include <utility>

namespace {

TEST(ChartTicks, NiceTicks) {
    struct Case {
        double lo, hi;
        int n;
        double start, step;
    };
    const Case cases[] = {
        {-3.996, 3.996, 3, -2, 2}, {4, -4, 3, 4, -2},  {-4, 4, 3, -4, 2},      {0, 1, 3, 0, 0.2},
        {0, 2, 1, 0, 1},           {0, 10, 3, 0, 2},   {0, 0.07, 3, 0, 0.02},  {-1, 1, 3, -1, 0.5},
        {1, 1000, 3, 200, 200},    {0, 1, 20, 0, 0.02}, {-0.3, 0.3, 3, -0.3, 0.1}, {5, 5, 3, 5, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.lo << " .. " << k.hi << " / " << k.n);
        const chart::TTicks t = chart::NiceTicks(k.lo, k.hi, k.n);
        EXPECT_NEAR(t.start, k.start, 1e-12);
        EXPECT_NEAR(t.step, k.step, 1e-12);
    }
}

TEST(ChartTicks, FarOutRangesEndTheirLoops) {
    const double big = std::numeric_limits<double>::max();
    for (const auto& [lo, hi] : {std::pair{1e17, 1e17 + 16}, std::pair{-big, big}, std::pair{1e-300, 2e-300}}) {
        SCOPED_TRACE(testing::Message() << lo << " .. " << hi);
        const chart::TTicks t = chart::NiceTicks(lo, hi, 3);
        EXPECT_TRUE(std::isfinite(t.start) || t.step == 0);
    }
}

TEST(ChartTicks, LabelTexts) {
    struct Case {
        double v, low, high;
        int decimals;
        const char* want;
    };
    const Case cases[] = {
        {2, -4, 4, 1, "2.0"},
        {-2, -4, 4, 1, "-2.0"},
        {0.2, 0, 1, 2, "0.20"},
        {1e-16, -4, 4, 1, "0.0"},         // rounding noise around zero
        {-1e-16, -4, 4, 2, "0.00"},
        {1e-10, -1e6, 1e6, 2, "0.0"},     // wide range: one decimal for zero
        {1e-10, -1e6, 1e6, 0, "0"},
        {-0.04, -1, 1, 1, "0.0"},         // no sign on a rounded zero
        {12345678.5, 0, 1e8, 12, "12345678.50000"},  // cut to 14 characters
        {250000, 0, 1e6, 0, "250000"},
        {2.5, 0, 10, -1, "2"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.want);
        EXPECT_EQ(chart::TickLabel(k.v, k.low, k.high, k.decimals), k.want);
    }
}

// A German locale for the test: the installed one, or one that localedef
// builds from the system's locale sources into a folder of the test's own
// (glibc reads LOCPATH at every setlocale call).
// A locale counts only if it does write a comma: the browser build's C
// library takes the name and keeps the point.
bool CommaLocale(const char* name) {
    return std::setlocale(LC_NUMERIC, name) && std::string(std::localeconv()->decimal_point) == ",";
}

const char* GermanNumericLocale([[maybe_unused]] const std::string& folder) {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
        if (CommaLocale(name)) return name;
#ifndef __EMSCRIPTEN__
    const std::string command = "mkdir -p '" + folder + "' && localedef -i de_DE -f UTF-8 '" + folder +
                                "/de_DE.UTF-8' >/dev/null 2>&1";
    if (std::system(command.c_str()) > 1) return nullptr;  // 1: warnings only
    ::setenv("LOCPATH", folder.c_str(), 1);
    if (CommaLocale("de_DE.UTF-8")) return "de_DE.UTF-8 (built)";
#endif
    return nullptr;
}

// A program that takes its numeric locale from a German environment still
// gets labels with a point.
TEST(ChartTicks, LabelsKeepTheirPointInACommaLocale) {
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    const std::string folder = ::testing::TempDir() + "chart-ticks-locale";
    const char* comma = GermanNumericLocale(folder);
    if (!comma) GTEST_SKIP() << "no German locale installed, and localedef could not build one";
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",") << comma;
    const std::string label = chart::TickLabel(-2.5, -4, 4, 2);
    const std::string general = chart::TickLabel(0.25, 0, 1, -2);
    std::setlocale(LC_NUMERIC, before.c_str());
    ::unsetenv("LOCPATH");
    EXPECT_EQ(label, "-2.50") << comma;
    EXPECT_EQ(general, "0.25") << comma;
}

}  // namespace
