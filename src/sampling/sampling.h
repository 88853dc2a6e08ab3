// SPDX-License-Identifier: GPL-3.0-or-later
// The sampling road from a formula and the six interval fields to the chart's
// grid, shared by the window and fplot3d-render. No widgets here: texts are the
// interpreter's single-byte strings.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "TMatrix.h"
#include "fktint.h"

namespace sampling {

// Points per direction of the sampled grid: the window's default, and the
// finest grid it offers. Cells, their colours and the mesh follow the grid.
inline constexpr int GridPoints = 36;
inline constexpr int MaxGridPoints = 200;
// The densities the window offers, default first.
inline constexpr std::array<int, 5> GridDensities{GridPoints, 50, 100, 150, MaxGridPoints};

// A density the sampler takes: 2 (one cell) ... MaxGridPoints.
constexpr bool ValidGridPoints(int points) { return points >= 2 && points <= MaxGridPoints; }
// The x limits reach the chart slightly shrunk so that the outermost cells
// stay inside the cube.
inline constexpr double XRangeShrink = 0.999;

// The six range values a chart holds (x shrunk: see ChartRanges). The chart
// keeps the y pair crossed, so its RangeYLow takes yUpperField and its
// RangeYHigh yLowerField.
struct TChartRanges {
    double xLow = 0, xHigh = 0;
    double yUpperField = 0, yLowerField = 0;
    double zLow = 0, zHigh = 0;
};

// What the six interval fields stand for, as numbers.
struct TFieldValues {
    double xLow = 0, yLow = 0, zLow = 0;   // lower-limit fields
    double xHigh = 0, yHigh = 0, zHigh = 0;  // upper-limit fields
};

// The six interval fields (E1 ... E6 in the window).
enum class TField { XLow, YLow, ZLow, XHigh, YHigh, ZHigh };

// The order in which the field formulas run: the lower limits, then the
// upper ones, x before y before z. A field formula may draw random numbers
// or store into P, which the later ones then see, so the order is part of
// what a drawing gives.
inline constexpr std::array<TField, 6> FieldReadingOrder{TField::XLow,  TField::YLow,  TField::ZLow,
                                                         TField::XHigh, TField::YHigh, TField::ZHigh};

// Where a field's value goes.
constexpr double& ValueOf(TFieldValues& v, TField f) {
    switch (f) {
        case TField::XLow: return v.xLow;
        case TField::YLow: return v.yLow;
        case TField::ZLow: return v.zLow;
        case TField::XHigh: return v.xHigh;
        case TField::YHigh: return v.yHigh;
        case TField::ZHigh: return v.zHigh;
    }
    return v.xLow;
}

// The six values, read(field) called for each field in FieldReadingOrder.
template <class Read>
TFieldValues ReadFields(Read&& read) {
    TFieldValues v;
    for (const TField f : FieldReadingOrder) ValueOf(v, f) = read(f);
    return v;
}

// Where the grid's points lie along x and y. A caller that samples the same
// ranges again and again (an animation) keeps one and passes it each time:
// the positions are formed anew only when an end or the density changes.
// Where long double is done in software (WebAssembly), forming them costs
// as much as evaluating a short formula at every point.
class TGridPositions {
public:
    std::span<const double> Xs(const TChartRanges& r, int n) { return x_.For(r.xLow, r.xHigh, n); }
    std::span<const double> Ys(const TChartRanges& r, int n) { return y_.For(r.yLowerField, r.yUpperField, n); }

private:
    class TAxis {
    public:
        std::span<const double> For(double base, double other, int n);

    private:
        double base_ = 0;
        double other_ = 0;
        int n_ = 0;  // none yet
        std::array<double, MaxGridPoints> at_{};
    };
    TAxis x_, y_;
};

// Resizes the grid to N x N points (N = points, kept within 2 ...
// MaxGridPoints) and fills cell (i, j) with the formula at
// X = xLow + |xHigh - xLow| i/N, Y = yLowerField + |yLowerField - yUpperField| j/N, clipped to
// zHigh and then to zLow, with Q = q. Y reaches the interpreter through
// ParamP, the formula written as SampledFormula does, and q through ParamQ,
// which the sampling sets first.
// The interpreter's status is not consulted. The grid is resized only when
// its size differs: a resampling at the same density allocates nothing that
// grows with it.
void SampleSurface(std::string_view formula, const TChartRanges& ranges, double q, int points, TMatrix& grid);
// The same at the default density.
void SampleSurface(std::string_view formula, const TChartRanges& ranges, double q, TMatrix& grid);
// The same with positions kept from the last sampling.
void SampleSurface(std::string_view formula, const TChartRanges& ranges, double q, int points, TMatrix& grid,
                   TGridPositions& kept);

// One grid point of the value table: where it lies, the value drawn, the
// formula's value before clipping and the status code it left.
struct TTableRow {
    double x = 0, y = 0;
    double drawn = 0;
    double value = 0;
    fktint::CalcStatus status = fktint::CalcStatus::Ok;
};

// The table as CSV text: a header line, then one line per point; comma
// separated, CRLF line ends, numbers in the shortest form that reads back to
// the same double.
std::string TableCsv(const std::vector<TTableRow>& rows);

// How a table is written for a spreadsheet: German (semicolons, decimal
// comma), or international (commas, decimal point, the CSV above).
enum class TTableFormat { German, International };
// Long: one line per point as in TableCsv. Matrix: x across the first line,
// y down the first column, F in the cells, an empty cell where the point
// failed (status 1 or 2) or its value is not finite.
enum class TTableLayout { Long, Matrix };

// The table in a format and layout, CRLF line ends, every number in the
// shortest form that reads back to the same double. The rows are those of
// TableRows: x outer, N values of y for each of N values of x. In the international long
// form, a value that is not finite is written as inf, -inf or nan as in
// TableCsv; the other forms leave its cell empty, so a spreadsheet sees no text.
std::string TableText(const std::vector<TTableRow>& rows, TTableFormat format, TTableLayout layout);
// A point's status says the formula failed there (status 1 or 2): it has no
// value of the function.
constexpr bool Failed(fktint::CalcStatus status) {
    return status == fktint::CalcStatus::Unreadable || status == fktint::CalcStatus::Domain;
}
// A point with a value of its own: computed, or a step function's, and
// finite; a failed or limited (status 3) point has none.
inline bool HasOwnValue(fktint::CalcStatus status, double value) {
    return (status == fktint::CalcStatus::Ok || status == fktint::CalcStatus::StepFunction) && std::isfinite(value);
}

// What a sampling left at each point besides the clipped value, for the
// explanation of a drawing. Point (i, j) is at index (i - 1) * N + (j - 1)
// for N points per side. A sampling at the density already held reuses its
// storage.
struct TSampleRecord {
    int points = 0;                // N; 0 before the first sampling
    std::vector<double> xs;        // X of column i at xs[i - 1]
    std::vector<double> ys;        // Y of row j at ys[j - 1]
    std::vector<double> raw;       // the formula's value before clipping
    std::vector<fktint::CalcStatus> status;

    std::size_t Index(int column, int row) const {
        return static_cast<std::size_t>(column - 1) * static_cast<std::size_t>(points) +
               static_cast<std::size_t>(row - 1);
    }
};

// SampleSurface, keeping each point's unclipped value and status as well.
void SampleSurface(std::string_view formula, const TChartRanges& ranges, double q, int points, TMatrix& grid,
                   TSampleRecord& record);
void SampleSurface(std::string_view formula, const TChartRanges& ranges, double q, TMatrix& grid, TSampleRecord& record);
void SampleSurface(std::string_view formula, const TChartRanges& ranges, double q, int points, TMatrix& grid,
                   TSampleRecord& record, TGridPositions& kept);

// The status code each point of SampleSurface at the default density
// leaves, [i - 1][j - 1] for cell (i, j): the same sampling, so the same effects on P and the random
// generator. For checking a formula over the grid.
using TStatusGrid = std::array<std::array<fktint::CalcStatus, GridPoints>, GridPoints>;
TStatusGrid SampleStatuses(std::string_view formula, const TChartRanges& ranges, double q);

// The value table of a sampling, column by column (x outer, y inner): the
// positions, values before clipping and status codes its record kept, the
// drawn values from the grid it filled. Empty for a grid of another size
// than the record's.
std::vector<TTableRow> TableRows(const TSampleRecord& record, const TMatrix& grid);

// The same for a grid that SampleSurface filled from this formula, these
// ranges and this q without a record: the points are sampled once more, at the grid's
// density, to get one.
std::vector<TTableRow> SampleTable(std::string_view formula, const TChartRanges& ranges, double q, const TMatrix& grid);

// The points of a sampling that have no value of the function: status 1
// or 2, or a value that is not a number; for the chart's gaps, point (i, j)
// at record.Index(i, j).
std::vector<bool> UndefinedPoints(const TSampleRecord& record);

// The chart range values the fields ask for: x shrunk, y pair crossed.
TChartRanges ChartRanges(const TFieldValues& fields);

}  // namespace sampling
