// SPDX-License-Identifier: GPL-3.0-or-later
#include "sampling.h"

#include <array>
#include <charconv>
#include <cmath>
#include <memory>
#include <utility>

#include "SampledFormula.h"
#include "compiled.h"
#include "fktint.h"

namespace sampling {

namespace {

// Sample k of 36 from base across |far - base|, formed in extended precision.
double SamplePosition(double base, double other, int k) {
    // The width is a distance without sign, so samples run upward from base even when other lies
    // below it. From -18 to 18, k = 1 gives -17 and k = 36 gives 18.
    const long double width = std::fabs(static_cast<long double>(other) - static_cast<long double>(base));
    return static_cast<double>(static_cast<long double>(base) + width * k / GridPoints);
}

double Clipped(double v, double zLow, double zHigh) {
    // The lower limit is applied last and so wins when the limits are reversed: with zLow 5 and
    // zHigh 2 every value becomes 5.
    if (v > zHigh) v = zHigh;
    if (!(v >= zLow)) v = zLow;  // also catches NaN
    return v;
}

// Keeps nothing: the plain sampling.
struct NoRecord {
    void Positions(const std::array<double, GridPoints>&) const {}
    void Column(int, double) const {}
    void Point(int, int, double, fktint::CalcStatus) const {}
};

struct Recorder {
    // A reference, so the record must outlive the sampling; the const methods still write through
    // it.
    TSampleRecord& r;
    void Positions(const std::array<double, GridPoints>& ys) const { r.ys = ys; }
    void Column(int i, double x) const { r.xs[static_cast<std::size_t>(i - 1)] = x; }
    void Point(int i, int j, double v, fktint::CalcStatus status) const {
        // Column by column: point (2, 1) lands at index 36, right behind the 36 points of column
        // 1.
        const auto k = static_cast<std::size_t>((i - 1) * GridPoints + (j - 1));
        r.raw[k] = v;
        r.status[k] = status;
    }
};

// Both forms of SampleSurface run through this template, so keeping a record does not change how
// the grid is filled. Keep must offer the three calls that NoRecord and Recorder share.
template <class Keep>
void Sample(std::string_view formula, const TChartRanges& r, TMatrix& grid, const Keep& keep) {
    if (grid.NrOfColumns() != GridPoints || grid.NrOfRows() != GridPoints) grid.Resize(GridPoints, GridPoints);
    // Read once, evaluated for every cell with what EvalFormula would give.
    const fktint::CompiledFormula text = fktint::Compile(SampledFormula(formula));
    std::array<double, GridPoints> ys{};
    // The base is yHigh because ChartRanges crosses the pair: yHigh holds the lower field, and Y
    // rises from there with j. Fields -18 and 18 give Y = -17 for j = 1 and 18 for j = 36.
    for (int j = 1; j <= GridPoints; ++j) ys[j - 1] = SamplePosition(r.yHigh, r.yLow, j);
    keep.Positions(ys);
    // A column at a time: its points share their X, and each is clipped
    // and stored with the column.
    std::array<double, GridPoints> values{};
    std::array<fktint::CalcStatus, GridPoints> statuses{};
    const double zLow = r.zLow;
    const double zHigh = r.zHigh;
    for (int i = 1; i <= GridPoints; ++i) {
        const double x = SamplePosition(r.xLow, r.xHigh, i);
        keep.Column(i, x);
        // A failed point does not stop the column: its value is clipped and stored like the
        // others, and its status goes only to keep.
        fktint::EvaluateColumn(text, x, ys, values, statuses);
        // This has to come before the clipping, which overwrites values in place; afterwards the
        // unclipped values are gone.
        for (int j = 1; j <= GridPoints; ++j) keep.Point(i, j, values[j - 1], statuses[j - 1]);
        for (double& v : values) v = Clipped(v, zLow, zHigh);
        grid.SetColumn(i, values);
    }
}

}  // namespace

void SampleSurface(std::string_view formula, const TChartRanges& r, TMatrix& grid) {
    Sample(formula, r, grid, NoRecord{});
}

void SampleSurface(std::string_view formula, const TChartRanges& r, TMatrix& grid, TSampleRecord& record) {
    // Every entry of the record is overwritten, so a record from an earlier drawing can be passed
    // again.
    Sample(formula, r, grid, Recorder{record});
}

TStatusGrid SampleStatuses(std::string_view formula, const TChartRanges& r) {
    TMatrix grid;
    // On the heap because of its size: 1296 raw values alone take over 10 KB.
    auto record = std::make_unique<TSampleRecord>();
    SampleSurface(formula, r, grid, *record);
    TStatusGrid statuses{};
    constexpr auto n = static_cast<std::size_t>(GridPoints);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) statuses[i][j] = record->status[i * n + j];
    return statuses;
}

std::vector<TTableRow> TableRows(const TSampleRecord& record, const TMatrix& grid) {
    std::vector<TTableRow> rows;
    // The loops read cells up to (36, 36), so a grid of another size gives no rows instead of
    // reads outside it.
    if (grid.NrOfColumns() != GridPoints || grid.NrOfRows() != GridPoints) return rows;
    rows.reserve(record.raw.size());
    for (int i = 1; i <= GridPoints; ++i) {
        for (int j = 1; j <= GridPoints; ++j) {
            const auto k = static_cast<std::size_t>((i - 1) * GridPoints + (j - 1));
            rows.push_back({record.xs[static_cast<std::size_t>(i - 1)], record.ys[static_cast<std::size_t>(j - 1)],
                            grid.Cell(i, j), record.raw[k], record.status[k]});
        }
    }
    return rows;
}

std::vector<TTableRow> SampleTable(std::string_view formula, const TChartRanges& r, const TMatrix& grid) {
    // The second sampling fills this scratch grid; the caller's grid is only read and supplies the
    // drawn values.
    TMatrix scratch;
    auto record = std::make_unique<TSampleRecord>();
    SampleSurface(formula, r, scratch, *record);
    return TableRows(*record, grid);
}

namespace {

void AppendNumber(std::string& out, double v) {
    // The shortest form of a double needs at most 24 characters. to_chars ignores the locale and
    // writes a point, so a comma can separate the fields.
    std::array<char, 32> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
    out.append(buffer.data(), ec == std::errc{} ? end : buffer.data());
}

}  // namespace

std::string TableCsv(const std::vector<TTableRow>& rows) {
    std::string out = "x,y,z,F,Status\r\n";
    out.reserve(out.size() + rows.size() * 80);
    for (const TTableRow& row : rows) {
        // The order must match the header line: drawn stands under z and the unclipped value under
        // F.
        for (const double v : {row.x, row.y, row.drawn, row.value}) {
            AppendNumber(out, v);
            out += ',';
        }
        out += std::to_string(fktint::StatusCode(row.status));
        out += "\r\n";
    }
    return out;
}

TChartRanges ChartRanges(const TFieldValues& f) {
    // Fields -10 and 10 for x become -9.99 and 9.99. The y pair is crossed because Sample takes
    // yHigh as its starting point.
    return {.xLow = f.xLow * XRangeShrink,
            .xHigh = f.xHigh * XRangeShrink,
            .yLow = f.yHigh,
            .yHigh = f.yLow,
            .zLow = f.zLow,
            .zHigh = f.zHigh};
}

}  // namespace sampling
