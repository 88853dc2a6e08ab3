// SPDX-License-Identifier: GPL-3.0-or-later
// A rectangular table of doubles addressed Cell(column, row) from 1.
// Reads outside the table give 0, stores outside it are ignored.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

class TMatrixError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TMatrix {
public:
    using NotifyEvent = std::function<void(TMatrix& sender)>;

    explicit TMatrix(std::string name = {});

    // Sets both counts at once, keeping the overlapping cells and zeroing new
    // ones; fires OnChange. Throws TMatrixError (counts unchanged) when the
    // storage cannot be had.
    bool Resize(int columns, int rows);

    int NrOfColumns() const noexcept { return columns_; }
    int NrOfRows() const noexcept { return rows_; }
    void SetNrOfColumns(int n);  // below 1 counts as 1
    void SetNrOfRows(int n);

    double Cell(int column, int row) const noexcept {
        return Inside(column, row) ? cells_[Index(column, row)] : 0.0;
    }
    // Inline: the sampler stores 1296 cells per sampling.
    void SetCell(int column, int row, double value) {
        if (!Inside(column, row)) return;
        cells_[Index(column, row)] = value;
        Changed();
    }

    // Rows 1 ... of a column at once, as many as both hold; fires OnChange
    // once. A column outside the table stores nothing.
    void SetColumn(int column, std::span<const double> values);

    const std::string& Name() const noexcept { return name_; }

    NotifyEvent OnChange;

private:
    bool Inside(int column, int row) const noexcept {
        return column >= 1 && column <= columns_ && row >= 1 && row <= rows_;
    }
    std::size_t Index(int column, int row) const noexcept {
        return static_cast<std::size_t>(column - 1) * static_cast<std::size_t>(rows_) +
               static_cast<std::size_t>(row - 1);
    }
    void Changed() {
        if (OnChange) OnChange(*this);
    }

    std::string name_;
    int columns_ = 1;
    int rows_ = 1;
    std::vector<double> cells_;
};
