// SPDX-License-Identifier: GPL-3.0-or-later
#include "sampling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>

#include "SampledFormula.h"
#include "compiled.h"
#include "fktint.h"
#include "stdcompat.h"

namespace sampling {

namespace {

// Sample k of n from base across |far - base|, formed in extended precision.
double SamplePosition(double base, double other, int k, int n) {
    // The absolute width makes the samples run upwards from base even when other is the smaller
    // one. Base itself is not a sample: from -2 to 2 with n = 4 they are -1, 0, 1 and 2.
    const long double width = std::fabs(static_cast<long double>(other) - static_cast<long double>(base));
    return static_cast<double>(static_cast<long double>(base) + width * k / n);
}

// The lower limit is tested last and so wins when the interval is upside down: with zLow 3 and
// zHigh 1, a value of 5 becomes 1 and then 3, and every other value ends at 3 as well.
double Clipped(double v, double zLow, double zHigh) {
    if (v > zHigh) v = zHigh;
    if (!(v >= zLow)) v = zLow;  // also catches NaN
    return v;
}

// Keeps nothing: the plain sampling.
struct NoRecord {
    void Positions(std::span<const double>) const {}
    void Column(int, double) const {}
    void Point(int, int, double, fktint::CalcStatus) const {}
};

// Writes into the caller's record, which must outlive it. Positions has to come first, because it
// sizes the arrays that Column and Point then index without growing them.
struct Recorder {
    TSampleRecord& r;
    void Positions(std::span<const double> ys) const {
        const int n = static_cast<int>(ys.size());
        // At an unchanged density the storage is reused. Old entries need no clearing, since
        // Sample reports each column and each point again.
        if (r.points != n || r.raw.size() != ys.size() * ys.size()) {
            r.points = n;
            r.xs.assign(ys.size(), 0.0);
            r.raw.assign(ys.size() * ys.size(), 0.0);
            r.status.assign(ys.size() * ys.size(), fktint::CalcStatus::Ok);
        }
        r.ys.assign(ys.begin(), ys.end());
    }
    void Column(int i, double x) const { r.xs[static_cast<std::size_t>(i - 1)] = x; }
    void Point(int i, int j, double v, fktint::CalcStatus status) const {
        const std::size_t k = r.Index(i, j);
        r.raw[k] = v;
        r.status[k] = status;
    }
};

// Shared by all SampleSurface overloads; keep decides whether anything besides the clipped grid
// survives. Each column is evaluated, handed to keep, clipped and stored before the next one
// overwrites the two buffers.
template <class Keep>
void Sample(std::string_view formula, const TChartRanges& r, double q, int points, TMatrix& grid,
            TGridPositions& positions, const Keep& keep) {
    // It is not put back at the end, so later evaluations see the q of the latest sampling.
    fktint::ParamQ = q;  // where the formula's Q reads it
    // The upper bound also protects the fixed buffers below, which hold MaxGridPoints entries; a
    // request for 1 point is raised to 2.
    const int n = std::clamp(points, 2, MaxGridPoints);
    const auto size = static_cast<std::size_t>(n);
    if (grid.NrOfColumns() != n || grid.NrOfRows() != n) grid.Resize(n, n);
    // Read once, evaluated for every cell with what EvalFormula would give.
    const fktint::CompiledFormula text = fktint::Compile(SampledFormula(formula));
    const std::span<const double> ys = positions.Ys(r, n);
    const std::span<const double> xs = positions.Xs(r, n);
    keep.Positions(ys);
    // A column at a time: its points share their X, and each is clipped
    // and stored with the column. Room for the finest grid on the stack:
    // nothing here grows with the density.
    std::array<double, MaxGridPoints> valuesAll{};
    std::array<fktint::CalcStatus, MaxGridPoints> statusesAll{};
    const std::span<double> values(valuesAll.data(), size);
    const std::span<fktint::CalcStatus> statuses(statusesAll.data(), size);
    const double zLow = r.zLow;
    const double zHigh = r.zHigh;
    for (int i = 1; i <= n; ++i) {
        const double x = xs[static_cast<std::size_t>(i - 1)];
        keep.Column(i, x);
        fktint::EvaluateColumn(text, x, ys, values, statuses);
        // This must run before the clipping, which changes values in place. With z from -1 to 1, a
        // computed 7 is kept as 7 here but reaches the grid as 1.
        for (int j = 1; j <= n; ++j)
            keep.Point(i, j, values[static_cast<std::size_t>(j - 1)], statuses[static_cast<std::size_t>(j - 1)]);
        for (double& v : values) v = Clipped(v, zLow, zHigh);
        grid.SetColumn(i, values);
    }
}

}  // namespace

// Positions are computed again only when n or one of the two ends differs from the previous call,
// so repeated drawings over the same ranges skip the work.
std::span<const double> TGridPositions::TAxis::For(double base, double other, int n) {
    // Bit for bit: -0 is no 0 here, and a NaN field is met again as itself.
    const auto same = [](double a, double b) {
        return compat::bit_cast<std::uint64_t>(a) == compat::bit_cast<std::uint64_t>(b);
    };
    if (n != n_ || !same(base, base_) || !same(other, other_)) {
        for (int k = 1; k <= n; ++k) at_[static_cast<std::size_t>(k - 1)] = SamplePosition(base, other, k, n);
        // The ends and n describe what at_ holds and have to change together with it; otherwise
        // the next call would take old positions for current ones.
        base_ = base;
        other_ = other;
        n_ = n;
    }
    // A view into this object's own array: it must not outlive the object, and its numbers change
    // when a later call refills the axis.
    return {at_.data(), static_cast<std::size_t>(n)};
}

void SampleSurface(std::string_view formula, const TChartRanges& r, double q, int points, TMatrix& grid,
                   TGridPositions& kept) {
    Sample(formula, r, q, points, grid, kept, NoRecord{});
}

void SampleSurface(std::string_view formula, const TChartRanges& r, double q, int points, TMatrix& grid) {
    // Lives for this call only, so no positions carry over to the next; callers that sample
    // repeatedly can pass their own object instead.
    TGridPositions fresh;
    SampleSurface(formula, r, q, points, grid, fresh);
}

void SampleSurface(std::string_view formula, const TChartRanges& r, double q, TMatrix& grid) {
    SampleSurface(formula, r, q, GridPoints, grid);
}

void SampleSurface(std::string_view formula, const TChartRanges& r, double q, int points, TMatrix& grid,
                   TSampleRecord& record, TGridPositions& kept) {
    Sample(formula, r, q, points, grid, kept, Recorder{record});
}

void SampleSurface(std::string_view formula, const TChartRanges& r, double q, int points, TMatrix& grid,
                   TSampleRecord& record) {
    TGridPositions fresh;
    SampleSurface(formula, r, q, points, grid, record, fresh);
}

void SampleSurface(std::string_view formula, const TChartRanges& r, double q, TMatrix& grid, TSampleRecord& record) {
    SampleSurface(formula, r, q, GridPoints, grid, record);
}

// The outer index is the x column and the inner one the y sample, both from 0. The density is
// fixed at GridPoints, and the sampled values are dropped.
TStatusGrid SampleStatuses(std::string_view formula, const TChartRanges& r, double q) {
    TMatrix grid;
    TSampleRecord record;
    SampleSurface(formula, r, q, GridPoints, grid, record);
    TStatusGrid statuses{};
    for (int i = 1; i <= GridPoints; ++i)
        for (int j = 1; j <= GridPoints; ++j)
            statuses[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)] = record.status[record.Index(i, j)];
    return statuses;
}

// Rows go column by column, with y running fastest; MatrixTable relies on this order. A record
// without points, or a grid of another size, gives no rows.
std::vector<TTableRow> TableRows(const TSampleRecord& record, const TMatrix& grid) {
    std::vector<TTableRow> rows;
    const int n = record.points;
    if (n < 1 || grid.NrOfColumns() != n || grid.NrOfRows() != n) return rows;
    rows.reserve(record.raw.size());
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            const std::size_t k = record.Index(i, j);
            rows.push_back({record.xs[static_cast<std::size_t>(i - 1)], record.ys[static_cast<std::size_t>(j - 1)],
                            grid.Cell(i, j), record.raw[k], record.status[k]});
        }
    }
    return rows;
}

// Samples the formula again at the grid's density to regain the unclipped values and statuses,
// while the drawn values come from the grid passed in. The formula, ranges and q must therefore be
// those the grid was filled with.
std::vector<TTableRow> SampleTable(std::string_view formula, const TChartRanges& r, double q, const TMatrix& grid) {
    // A grid of unequal sides was filled by no sampling: no table.
    if (grid.NrOfColumns() != grid.NrOfRows() || !ValidGridPoints(grid.NrOfColumns())) return {};
    TMatrix scratch;
    TSampleRecord record;
    SampleSurface(formula, r, q, grid.NrOfColumns(), scratch, record);
    return TableRows(record, grid);
}

namespace {

// Without a given precision, to_chars writes the shortest text that reads back as the same double,
// at most 24 characters, so the buffer suffices. On an error nothing is appended.
void AppendNumber(std::string& out, double v) {
    std::array<char, 32> buffer{};
    const auto [end, ec] = compat::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
    out.append(buffer.data(), ec == std::errc{} ? end : buffer.data());
}

}  // namespace

std::string TableCsv(const std::vector<TTableRow>& rows) {
    return TableText(rows, TTableFormat::International, TTableLayout::Long);
}

namespace {

struct TCells {
    char separator;
    bool germanNumbers;
    bool emptyWhenNotFinite;
    std::string& out;

    void Number(double v) const {
        if (emptyWhenNotFinite && !std::isfinite(v)) return;
        // Only the text appended from here on is searched for points, so earlier cells stay
        // untouched.
        const std::size_t from = out.size();
        AppendNumber(out, v);
        if (germanNumbers)
            for (std::size_t k = from; k < out.size(); ++k)
                if (out[k] == '.') out[k] = ',';
    }
    void Next() const { out += separator; }
    void End() const { out += "\r\n"; }
};

// The z column holds the clipped value and F the unclipped one. Failed points keep their row and
// are told apart by the status alone.
void LongTable(const std::vector<TTableRow>& rows, const TCells& cells) {
    for (const char* name : {"x", "y", "z", "F"}) {
        cells.out += name;
        cells.Next();
    }
    cells.out += "Status";
    cells.End();
    for (const TTableRow& row : rows) {
        for (const double v : {row.x, row.y, row.drawn, row.value}) {
            cells.Number(v);
            cells.Next();
        }
        cells.out += std::to_string(fktint::StatusCode(row.status));
        cells.End();
    }
}

void MatrixTable(const std::vector<TTableRow>& rows, const TCells& cells) {
    // A square grid: N values of y for each of N values of x.
    std::size_t ny = 1;
    while ((ny + 1) * (ny + 1) <= rows.size()) ++ny;
    // The loop above finds the largest whole ny whose square fits: 9 rows give 3 by 3. Rounding up
    // keeps a partly filled last column, so 7 rows give ny = 2 and nx = 4; no rows give nx = 0.
    const std::size_t nx = (rows.size() + ny - 1) / ny;
    cells.out += "y \\ x";
    for (std::size_t i = 0; i < nx; ++i) {
        cells.Next();
        // The first row of each block of ny carries that column's x.
        cells.Number(rows[i * ny].x);
    }
    cells.End();
    for (std::size_t j = 0; j < ny && j < rows.size(); ++j) {
        cells.Number(rows[j].y);
        for (std::size_t i = 0; i < nx; ++i) {
            cells.Next();
            const std::size_t k = i * ny + j;
            // The separator is already written, so a failed or absent point leaves an empty cell
            // and the later columns stay aligned.
            if (k < rows.size() && !Failed(rows[k].status)) cells.Number(rows[k].value);
        }
        cells.End();
    }
}

}  // namespace

std::string TableText(const std::vector<TTableRow>& rows, TTableFormat format, TTableLayout layout) {
    std::string out;
    out.reserve(64 + rows.size() * 80);
    const bool german = format == TTableFormat::German;
    // German numbers use the comma as decimal sign, so the cells need another separator: 1.5 and 2
    // become "1,5;2".
    const TCells cells{.separator = german ? ';' : ',',
                       .germanNumbers = german,
                       .emptyWhenNotFinite = german || layout == TTableLayout::Matrix,
                       .out = out};
    if (layout == TTableLayout::Long)
        LongTable(rows, cells);
    else
        MatrixTable(rows, cells);
    return out;
}

// Only the x limits are scaled, by XRangeShrink; the y and z fields pass through unchanged.
TChartRanges ChartRanges(const TFieldValues& f) {
    return {.xLow = f.xLow * XRangeShrink,
            .xHigh = f.xHigh * XRangeShrink,
            .yUpperField = f.yHigh,
            .yLowerField = f.yLow,
            .zLow = f.zLow,
            .zHigh = f.zHigh};
}

// Indexed like the record. It looks at the unclipped values, because clipping turns a NaN into
// zLow and an infinity into a limit, which would hide them. A value that is not finite counts as
// undefined whatever its status.
std::vector<bool> UndefinedPoints(const TSampleRecord& record) {
    std::vector<bool> undefined(record.status.size());
    for (std::size_t k = 0; k < undefined.size(); ++k)
        undefined[k] = Failed(record.status[k]) || !std::isfinite(record.raw[k]);
    return undefined;
}

}  // namespace sampling
