// SPDX-License-Identifier: GPL-3.0-or-later
// The value table: each grid point with its value before clipping and its
// status, and the CSV text that reads back bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "SampledFormula.h"
#include "fktint.h"
#include "sampling.h"
#include "sampling_fixture.h"
#include "stdcompat.h"

namespace {

using sampling::TChartRanges;
using sampling::TTableRow;

double Read(const std::string& s) {
    double v = std::nan("");
    const auto [end, ec] = compat::from_chars(s.data(), s.data() + s.size(), v);
    EXPECT_TRUE(ec == std::errc{} && end == s.data() + s.size()) << s;
    return v;
}

TEST_F(SamplingTest, TableHoldsEveryPointWithItsValueBeforeClippingAndItsStatus) {
    struct Case {
        const char* formula;
        double zLow, zHigh;
    };
    // Clipped above and below; a domain failure left of x = 0 (status 2);
    // a step function everywhere (status 3); a limited result (status 4).
    const Case cases[] = {{"X*Y", -4, 4}, {"SQRT(X)", -1, 1}, {"INT(X)", -4, 4}, {"10^(20+X)", -4, 4}};
    const TChartRanges r{.xLow = -3.996, .xHigh = 3.996, .yUpperField = 4, .yLowerField = -4, .zLow = 0, .zHigh = 0};
    int clipped = 0;
    std::set<int> statuses;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        TChartRanges ranges = r;
        ranges.zLow = c.zLow;
        ranges.zHigh = c.zHigh;
        sampling::SampleSurface(c.formula, ranges, 0.0, grid);
        const std::vector<TTableRow> rows = sampling::SampleTable(c.formula, ranges, 0.0, grid);
        ASSERT_EQ(rows.size(), 1296u);
        for (int i = 1; i <= 36; ++i)
            for (int j = 1; j <= 36; ++j) {
                const TTableRow& row = rows[static_cast<std::size_t>((i - 1) * 36 + (j - 1))];
                ASSERT_EQ(row.x, Expected(r.xLow, r.xHigh, i));
                ASSERT_EQ(row.y, Expected(r.yLowerField, r.yUpperField, j));
                ASSERT_EQ(compat::bit_cast<std::uint64_t>(row.drawn), compat::bit_cast<std::uint64_t>(grid.Cell(i, j)));
                // The value before clipping, and what the interpreter says of it.
                fktint::ParamP = row.y;
                const double value = fktint::EvalFormula(sampling::ReplaceAll(c.formula, "Y", "(P)"), row.x);
                ASSERT_EQ(compat::bit_cast<std::uint64_t>(row.value), compat::bit_cast<std::uint64_t>(value));
                ASSERT_EQ(row.status, fktint::CalcError);
                ASSERT_EQ(row.drawn, std::clamp(value, c.zLow, c.zHigh));
                clipped += row.drawn != row.value;
                statuses.insert(fktint::StatusCode(row.status));
            }
    }
    // The cases do reach clipping and every status they stand for.
    EXPECT_GT(clipped, 0);
    EXPECT_EQ(statuses, (std::set<int>{0, 2, 3, 4}));
}

TEST_F(SamplingTest, TableOfAGridNoSamplingFilledIsEmpty) {
    // No density gives unequal sides, a single point or more than the finest grid.
    const struct {
        const char* name;
        int columns, rows;
    } cases[] = {{"unequal sides", 36, 50}, {"a new chart's one point", 1, 1}, {"finer than offered", 201, 201}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid.Resize(c.columns, c.rows);
        EXPECT_TRUE(sampling::SampleTable(
                        "X", TChartRanges{.xLow = -1, .xHigh = 1, .yUpperField = 1, .yLowerField = -1, .zLow = -1, .zHigh = 1}, 0.0, grid)
                        .empty());
    }
}

TEST_F(SamplingTest, TableFollowsTheDensityOfItsSampling) {
    // Row k is point (i, j) = (k / N + 1, k % N + 1) at that density's positions.
    const TChartRanges r{.xLow = -3.996, .xHigh = 3.996, .yUpperField = 4, .yLowerField = -4, .zLow = -4, .zHigh = 4};
    sampling::TSampleRecord record;
    for (const int n : sampling::GridDensities) {
        SCOPED_TRACE(n);
        sampling::SampleSurface("X-Y", r, 0.0, n, grid, record);
        const std::vector<TTableRow> kept = sampling::TableRows(record, grid);
        const std::vector<TTableRow> again = sampling::SampleTable("X-Y", r, 0.0, grid);
        ASSERT_EQ(kept.size(), static_cast<std::size_t>(n * n));
        ASSERT_EQ(again.size(), kept.size());
        for (const int i : {1, 2, n - 1, n}) {
            for (const int j : {1, n / 2, n}) {
                const auto k = static_cast<std::size_t>((i - 1) * n + (j - 1));
                EXPECT_EQ(kept[k].x, ExpectedAt(r.xLow, r.xHigh, i, n));
                EXPECT_EQ(kept[k].y, ExpectedAt(r.yLowerField, r.yUpperField, j, n));
                EXPECT_EQ(kept[k].drawn, grid.Cell(i, j));
                EXPECT_EQ(again[k].value, kept[k].value);
                EXPECT_EQ(again[k].x, kept[k].x);
            }
        }
    }
    // A record of another density than the grid's gives no table.
    TMatrix other;
    sampling::SampleSurface("X", r, 0.0, 50, other);
    EXPECT_TRUE(sampling::TableRows(record, other).empty());
}

TEST(TableCsv, HeaderThenOneCrlfLinePerPointReadingBackBitForBit) {
    using Status = fktint::CalcStatus;
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<TTableRow> rows = {
        {0.1, -0.0, 1.0 / 3, 1e10, Status::Limited},
        {-3.996, 4, std::nextafter(4.0, 0.0), 5e-324, Status::Domain},
        {std::numeric_limits<double>::max(), -2.2250738585072014e-308, -4, -inf, Status::Ok},
        {1e-7, 123456789012345678.0, 0, std::nan(""), Status::Unreadable},
    };
    const std::string text = sampling::TableCsv(rows);
    const std::vector<std::string> lines = Split(text, "\r\n");
    ASSERT_EQ(lines.size(), rows.size() + 2);  // the text ends with a line end
    EXPECT_EQ(lines.front(), "x,y,z,F,Status");
    EXPECT_EQ(lines.back(), "");
    for (std::size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE(lines[k + 1]);
        const std::vector<std::string> fields = Split(lines[k + 1], ",");
        ASSERT_EQ(fields.size(), 5u);
        const double want[] = {rows[k].x, rows[k].y, rows[k].drawn, rows[k].value};
        for (int f = 0; f < 4; ++f) {
            const double got = Read(fields[static_cast<std::size_t>(f)]);
            if (std::isnan(want[f]))
                EXPECT_TRUE(std::isnan(got));
            else
                EXPECT_EQ(compat::bit_cast<std::uint64_t>(got), compat::bit_cast<std::uint64_t>(want[f]));
        }
        EXPECT_EQ(fields[4], std::to_string(fktint::StatusCode(rows[k].status)));
    }
    // Shortest form: no digits beyond those that tell the double apart.
    EXPECT_EQ(Split(lines[1], ",")[0], "0.1");
}

}  // namespace
