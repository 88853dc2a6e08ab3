// SPDX-License-Identifier: GPL-3.0-or-later
#include "TMatrix.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

// Keeps the table in one vector, column after column, starting as a single zero cell. Both count
// setters go through Resize, which builds a new vector and moves it into place before telling
// OnChange.
TMatrix::TMatrix(std::string name) : name_(std::move(name)), cells_(1, 0.0) {}

bool TMatrix::Resize(int columns, int rows) {
    // Counts below 1 are never used by the program; treat them as 1 so the
    // table is never empty.
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    std::vector<double> fresh;
    // The count is formed in 64 bits: a 32-bit size_t (the browser build)
    // would wrap INT_MAX × INT_MAX round to a single cell.
    const std::uint64_t count = static_cast<std::uint64_t>(columns) * static_cast<std::uint64_t>(rows);
    const auto noMemory = [this] { return TMatrixError("Component \"" + name_ + "\": not enough memory on heap"); };
    if (count > fresh.max_size()) throw noMemory();
    try {
        fresh.assign(static_cast<std::size_t>(count), 0.0);
    } catch (const std::bad_alloc&) {
        throw noMemory();
    } catch (const std::length_error&) {
        throw noMemory();
    }
    const int keepColumns = std::min(columns, columns_);
    const int keepRows = std::min(rows, rows_);
    for (int c = 1; c <= keepColumns; ++c) {
        for (int r = 1; r <= keepRows; ++r) {
            fresh[static_cast<std::size_t>(c - 1) * static_cast<std::size_t>(rows) +
                  static_cast<std::size_t>(r - 1)] = cells_[Index(c, r)];
        }
    }
    cells_ = std::move(fresh);
    columns_ = columns;
    rows_ = rows;
    Changed();
    return true;
}

void TMatrix::SetColumn(int column, std::span<const double> values) {
    if (column < 1 || column > columns_) return;
    // A shorter span leaves the remaining rows as they were.
    const std::size_t n = std::min(values.size(), static_cast<std::size_t>(rows_));
    std::copy_n(values.begin(), n, cells_.begin() + static_cast<std::ptrdiff_t>(Index(column, 1)));
    Changed();
}

void TMatrix::SetNrOfColumns(int n) { Resize(std::max(n, 1), rows_); }

void TMatrix::SetNrOfRows(int n) { Resize(columns_, std::max(n, 1)); }
