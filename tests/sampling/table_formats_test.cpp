// SPDX-License-Identifier: GPL-3.0-or-later
// The tables for spreadsheets: every format and layout, read back by a
// strict reader of that format, gives the sampled numbers bit for bit.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sampling.h"
#include "sampling_fixture.h"
#include "stdcompat.h"

namespace {

using sampling::TTableFormat;
using sampling::TTableLayout;
using sampling::TTableRow;

// The cell is -?D+(mD+)?(e[-+]D+)? with D a digit and m the decimal mark.
// (By hand: GCC 12's std::regex warns under the sanitizer build's -O1.)
bool IsNumberOfFormat(const std::string& cell, char mark) {
    // The index i marks how much of the cell is accepted so far. Each optional part moves it on
    // only when its lead character is there, so "-1,25e-07" with a comma as mark passes sign,
    // digits, mark, digits and exponent in one sweep.
    std::size_t i = 0;
    // Moves i over a run of digits and tells whether there was at least one. This gives the D+ of
    // the pattern, so "5," and ",5" both fail.
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < cell.size() && cell[i] >= '0' && cell[i] <= '9') ++i;
        return i > from;
    };
    if (i < cell.size() && cell[i] == '-') ++i;
    if (!digits()) return false;
    if (i < cell.size() && cell[i] == mark) {
        ++i;
        if (!digits()) return false;
    }
    if (i < cell.size() && cell[i] == 'e') {
        ++i;
        // The exponent needs its sign: "1e+20" passes, "1e20" does not.
        if (i >= cell.size() || (cell[i] != '-' && cell[i] != '+')) return false;
        ++i;
        if (!digits()) return false;
    }
    // Whatever is left over makes the cell invalid. With a comma as mark, "1.5" stops at the point
    // with i = 1 of 3 and is refused.
    return i == cell.size();
}

// A reader that takes nothing but the format's own numbers: German ones with
// a decimal comma and no point, international ones with a point and no
// comma; nothing else. An empty cell reads as nothing.
struct StrictReader {
    TTableFormat format;

    std::optional<double> Cell(const std::string& cell) const {
        // Empty is kept apart from zero, so ExpectSame fails on an empty cell where a number is
        // due.
        if (cell.empty()) return std::nullopt;
        const bool ok = IsNumberOfFormat(cell, format == TTableFormat::German ? ',' : '.');
        EXPECT_TRUE(ok) << "not a number of this format: " << cell;
        // The parser knows only the decimal point, so the comma is swapped in a copy. The check
        // above must see the original cell, or a German table with points would pass unnoticed.
        std::string plain = cell;
        for (char& c : plain)
            if (c == ',') c = '.';
        // Starting from NaN keeps a cell that stores no number from passing as a plausible 0.
        double v = std::nan("");
        const auto [end, ec] = compat::from_chars(plain.data(), plain.data() + plain.size(), v);
        EXPECT_TRUE(ec == std::errc{} && end == plain.data() + plain.size()) << cell;
        return v;
    }
    char Separator() const { return format == TTableFormat::German ? ';' : ','; }
    std::vector<std::string> Lines(const std::string& text) const {
        // Text that ends in a line end splits into one more, empty piece. That piece is checked
        // and dropped, so the callers count only the header and the data lines.
        std::vector<std::string> lines = Split(text, "\r\n");
        EXPECT_EQ(lines.back(), "") << "the last line has its line end";
        lines.pop_back();
        // A bare line feed is not a split point here and would otherwise stay hidden inside a
        // cell.
        for (const std::string& line : lines) EXPECT_EQ(line.find('\n'), std::string::npos);
        return lines;
    }
};

// Compares bit patterns, since == would take -0.0 for 0.0 and would never match a NaN with itself.
// The ASSERT leaves only this helper, so the caller goes on to the next cell.
void ExpectSame(std::optional<double> got, double want, const char* what) {
    ASSERT_TRUE(got.has_value()) << what;
    EXPECT_EQ(compat::bit_cast<std::uint64_t>(*got), compat::bit_cast<std::uint64_t>(want)) << what << " " << want;
}

struct FormatCase {
    const char* name;
    TTableFormat format;
    TTableLayout layout;
};
const FormatCase kFormats[] = {
    {"GermanLong", TTableFormat::German, TTableLayout::Long},
    {"GermanMatrix", TTableFormat::German, TTableLayout::Matrix},
    {"InternationalLong", TTableFormat::International, TTableLayout::Long},
    {"InternationalMatrix", TTableFormat::International, TTableLayout::Matrix},
};

struct FormulaCase {
    const char* name;
    const char* formula;
};
// Long decimals, clipping, failed points (status 2 left of 0), limited and
// tiny values, a step function.
const FormulaCase kFormulas[] = {
    {"Thirds", "X/3+Y/7"},
    {"Clipped", "X*Y"},
    {"FailsLeftOfZero", "SQRT(X)*1000"},
    {"Limited", "10^(20+X)"},
    {"Tiny", "EXP(-700-X*Y)"},
    {"Step", "INT(X)+Y"},
};

// Line k + 1 belongs to row k, after the header. Each row must have a number in all four value
// cells, so unlike CheckMatrix this expects the F of a failed point to be written too, with the
// status telling it apart.
void CheckLong(const std::vector<TTableRow>& rows, const std::string& text, const StrictReader& r) {
    const std::vector<std::string> lines = r.Lines(text);
    ASSERT_EQ(lines.size(), rows.size() + 1);
    const std::string sep(1, r.Separator());
    EXPECT_EQ(lines[0], "x" + sep + "y" + sep + "z" + sep + "F" + sep + "Status");
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const std::vector<std::string> cells = Split(lines[k + 1], sep);
        // Five cells also show that no number contains the separator: a German "0,5" stays whole
        // because the cells are split at semicolons.
        ASSERT_EQ(cells.size(), 5u) << lines[k + 1];
        ExpectSame(r.Cell(cells[0]), rows[k].x, "x");
        ExpectSame(r.Cell(cells[1]), rows[k].y, "y");
        ExpectSame(r.Cell(cells[2]), rows[k].drawn, "z");
        ExpectSame(r.Cell(cells[3]), rows[k].value, "F");
        EXPECT_EQ(cells[4], std::to_string(fktint::StatusCode(rows[k].status)));
    }
}

// Expects a 36 by 36 grid whose rows run through y fastest, so point (i, j) is rows[i * 36 + j].
// The table has x across and y down: i = 2, j = 5 is rows[77] and stands in lines[6], cell 3.
void CheckMatrix(const std::vector<TTableRow>& rows, const std::string& text, const StrictReader& r) {
    const std::vector<std::string> lines = r.Lines(text);
    ASSERT_EQ(lines.size(), 37u);
    const std::string sep(1, r.Separator());
    const std::vector<std::string> head = Split(lines[0], sep);
    ASSERT_EQ(head.size(), 37u);
    EXPECT_EQ(head[0], "y \\ x");
    // The first point of each block of 36 gives that column's x.
    for (std::size_t i = 0; i < 36; ++i) ExpectSame(r.Cell(head[i + 1]), rows[i * 36].x, "x");
    for (std::size_t j = 0; j < 36; ++j) {
        const std::vector<std::string> cells = Split(lines[j + 1], sep);
        ASSERT_EQ(cells.size(), 37u);
        // The first block alone supplies the y of every line, as y repeats from block to block.
        ExpectSame(r.Cell(cells[0]), rows[j].y, "y");
        for (std::size_t i = 0; i < 36; ++i) {
            const TTableRow& point = rows[i * 36 + j];
            // Only these two statuses empty a cell. A limited value or one at a step still has to
            // appear as a number.
            const bool failed = point.status == fktint::CalcStatus::Unreadable || point.status == fktint::CalcStatus::Domain;
            if (failed)
                EXPECT_EQ(cells[i + 1], "") << "a failed point is an empty cell";
            else
                ExpectSame(r.Cell(cells[i + 1]), point.value, "F");
        }
    }
}

TEST_F(SamplingTest, EveryFormatReadsBackBitForBit) {
    const sampling::TChartRanges ranges{.xLow = -3.996, .xHigh = 3.996, .yUpperField = 4, .yLowerField = -4, .zLow = -4, .zHigh = 4};
    int failedPoints = 0;
    for (const FormulaCase& f : kFormulas) {
        auto record = std::make_unique<sampling::TSampleRecord>();
        // Fills the grid and the record together. TableRows reads both, so it has to run before
        // the next formula overwrites the grid.
        sampling::SampleSurface(f.formula, ranges, 0, grid, *record);
        const std::vector<TTableRow> rows = sampling::TableRows(*record, grid);
        // 36 * 36 points. CheckMatrix indexes up to 35 * 36 + 35 = 1295 without checking, so a
        // shorter table must stop the test here.
        ASSERT_EQ(rows.size(), 1296u);
        for (const TTableRow& row : rows) failedPoints += row.status == fktint::CalcStatus::Domain;
        for (const FormatCase& c : kFormats) {
            // The helpers report their own lines on failure, so the trace is what names the
            // formula and format.
            SCOPED_TRACE(std::string(f.name) + " " + c.name);
            const std::string text = sampling::TableText(rows, c.format, c.layout);
            const StrictReader reader{c.format};
            if (c.layout == TTableLayout::Long)
                CheckLong(rows, text, reader);
            else
                CheckMatrix(rows, text, reader);
        }
    }
    // Without a failed point the empty-cell branch of CheckMatrix would never run and the test
    // would pass without covering it.
    EXPECT_GT(failedPoints, 0) << "the cases reach failed points";
}

TEST(TableText, InternationalLongIsTheCsv) {
    const std::vector<TTableRow> rows = {{0.5, -1.25, 4, 7.5, fktint::CalcStatus::Ok},
                                         {1, 2, 3, std::numeric_limits<double>::infinity(), fktint::CalcStatus::Limited}};
    EXPECT_EQ(sampling::TableText(rows, TTableFormat::International, TTableLayout::Long), sampling::TableCsv(rows));
    // The infinite value becomes an empty F cell, seen as two semicolons in a row, while its
    // status 4 is still written. Whole numbers carry no decimal mark.
    EXPECT_EQ(sampling::TableText(rows, TTableFormat::German, TTableLayout::Long),
              "x;y;z;F;Status\r\n0,5;-1,25;4;7,5;0\r\n1;2;3;;4\r\n");
}

TEST(TableText, MatrixLeavesNoTextInANumberCell) {
    std::vector<TTableRow> rows;
    // x has to be the outer loop, as the matrix layout takes its columns from blocks of 36 rows.
    // The value i + j * 1.5 makes neighbours differ, so a swapped row and column would show.
    for (int i = 0; i < 36; ++i)
        for (int j = 0; j < 36; ++j)
            rows.push_back({i * 0.5, 2 - j * 0.25, 0, (i == 1 && j == 2) ? std::nan("") : i + j * 1.5,
                            (i == 3 && j == 0) ? fktint::CalcStatus::Domain : fktint::CalcStatus::Ok});
    const std::string text = sampling::TableText(rows, TTableFormat::German, TTableLayout::Matrix);
    const std::vector<std::string> lines = Split(text, "\r\n");
    EXPECT_TRUE(lines[0].starts_with("y \\ x;0;0,5;1;1,5;")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("2;0;1;2;;4;")) << lines[1];     // (3, 0) failed
    EXPECT_TRUE(lines[3].starts_with("1,5;3;;5;6;")) << lines[3];     // (1, 2) not a number
    EXPECT_EQ(text.find("nan"), std::string::npos);
}

}  // namespace
