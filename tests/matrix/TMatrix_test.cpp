// SPDX-License-Identifier: GPL-3.0-or-later
#include "TMatrix.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// Counts OnChange calls and checks the sender is the matrix itself.
struct ChangeCounter {
    // The handler captures this, so the counter must stay where it is and outlive every later
    // change to the matrix. It counts from here on, so tests create it after the setup writes they
    // do not want counted.
    explicit ChangeCounter(TMatrix& m) : matrix(m) {
        m.OnChange = [this](TMatrix& sender) {
            EXPECT_EQ(&sender, &matrix);
            ++count;
        };
    }
    TMatrix& matrix;
    int count = 0;
};

TEST(TMatrix, NewMatrixIsOneZeroCell) {
    const TMatrix m;
    EXPECT_EQ(m.NrOfColumns(), 1);
    EXPECT_EQ(m.NrOfRows(), 1);
    EXPECT_EQ(m.Cell(1, 1), 0.0);
    EXPECT_EQ(m.Name(), "");
    EXPECT_FALSE(m.OnChange);
}

TEST(TMatrix, ReadsOutsideGiveZero) {
    TMatrix m;
    m.Resize(3, 2);
    // Every cell is made nonzero, so a bad index that lands on a neighbouring cell reads 7.5 and
    // not the expected 0.
    for (int c = 1; c <= 3; ++c)
        for (int r = 1; r <= 2; ++r) m.SetCell(c, r, 7.5);
    struct Case {
        int column, row;
    };
    // One step past each edge first, then the int limits, where index arithmetic such as INT_MIN -
    // 1 would overflow if it ran before the range check.
    for (const Case k : {Case{0, 1}, Case{4, 1}, Case{1, 0}, Case{1, 3}, Case{-1, -1}, Case{INT_MAX, 1},
                         Case{1, INT_MIN}}) {
        SCOPED_TRACE(testing::Message() << "cell " << k.column << ", " << k.row);
        EXPECT_EQ(m.Cell(k.column, k.row), 0.0);
    }
    EXPECT_EQ(m.Cell(3, 2), 7.5);
}

TEST(TMatrix, ResizeKeepsOverlapAndZeroesNewCells) {
    TMatrix m;
    m.Resize(3, 3);
    // Each value spells its own position, so column 2, row 3 holds 23 and a cell copied to the
    // wrong place shows.
    for (int c = 1; c <= 3; ++c)
        for (int r = 1; r <= 3; ++r) m.SetCell(c, r, 10 * c + r);
    // Columns shrink while rows grow in the same call, so the overlap is columns 1 to 2 by rows 1
    // to 3 and row 4 is new.
    ASSERT_TRUE(m.Resize(2, 4));
    EXPECT_EQ(m.NrOfColumns(), 2);
    EXPECT_EQ(m.NrOfRows(), 4);
    for (int c = 1; c <= 2; ++c) {
        for (int r = 1; r <= 3; ++r) EXPECT_EQ(m.Cell(c, r), 10 * c + r) << c << ", " << r;
        EXPECT_EQ(m.Cell(c, 4), 0.0);
    }
    EXPECT_EQ(m.Cell(3, 1), 0.0);  // the dropped column is gone
    // Growing again does not bring dropped values back.
    m.Resize(3, 4);
    // This cell held 33 before the shrink.
    EXPECT_EQ(m.Cell(3, 3), 0.0);
    EXPECT_EQ(m.Cell(2, 2), 22.0);
}

TEST(TMatrix, ResizeTo36By36) {
    TMatrix m;
    ChangeCounter changes(m);
    ASSERT_TRUE(m.Resize(36, 36));
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(m.NrOfColumns(), 36);
    EXPECT_EQ(m.NrOfRows(), 36);
    int nonZero = 0;
    for (int c = 1; c <= 36; ++c)
        for (int r = 1; r <= 36; ++r) nonZero += m.Cell(c, r) != 0.0;
    EXPECT_EQ(nonZero, 0);
}

TEST(TMatrix, CellsAreAddressedColumnThenRow) {
    TMatrix m;
    m.Resize(2, 3);
    m.SetCell(2, 1, 5.0);
    EXPECT_EQ(m.Cell(2, 1), 5.0);
    // (1, 2) lies inside a 2 by 3 matrix, so this zero comes from a separate cell and not from the
    // rule for outside reads.
    EXPECT_EQ(m.Cell(1, 2), 0.0);
}

TEST(TMatrix, EveryStoreInsideFiresOnChangeStoresOutsideNothing) {
    TMatrix m;
    m.Resize(36, 36);
    ChangeCounter changes(m);
    for (int c = 1; c <= 36; ++c)
        for (int r = 1; r <= 36; ++r) m.SetCell(c, r, 1.0);
    // 36 * 36 stores, one call each; the Resize came before the counter was attached and is not
    // included.
    EXPECT_EQ(changes.count, 1296);
    m.SetCell(5, 5, 1.0);  // the same value again still counts
    EXPECT_EQ(changes.count, 1297);

    m.SetCell(37, 1, 9.0);
    m.SetCell(1, 0, 9.0);
    // Both coordinates are outside, yet with columns stored one after another the offset would be
    // -36 + 36 = 0, the first cell. Column and row therefore each need their own check.
    m.SetCell(0, 37, 9.0);
    EXPECT_EQ(changes.count, 1297);
    EXPECT_EQ(m.Cell(36, 1), 1.0);
}

TEST(TMatrix, ColumnStoreFillsItsRowsOnlyAndFiresOnce) {
    struct Case {
        const char* name;
        int column;
        std::vector<double> values;
        std::vector<double> wantColumn2;  // rows 1 ... 3 of column 2 afterwards
        int wantChanges;
    };
    // The matrix starts full of 9s, so a 9 in wantColumn2 marks a row that must stay untouched:
    // {4} leaves 4, 9, 9. Of {5, 6, 7, 8} the 8 is dropped and must not spill into column 3.
    const Case cases[] = {
        {"whole column", 2, {1, 2, 3}, {1, 2, 3}, 1},
        {"fewer values", 2, {4}, {4, 9, 9}, 1},
        {"more values than rows", 2, {5, 6, 7, 8}, {5, 6, 7}, 1},
        {"column outside", 4, {1, 2, 3}, {9, 9, 9}, 0},
        {"column 0", 0, {1, 2, 3}, {9, 9, 9}, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TMatrix m;
        m.Resize(3, 3);
        for (int c = 1; c <= 3; ++c)
            for (int r = 1; r <= 3; ++r) m.SetCell(c, r, 9.0);
        ChangeCounter changes(m);
        m.SetColumn(k.column, k.values);
        for (int r = 1; r <= 3; ++r) {
            EXPECT_EQ(m.Cell(2, r), k.wantColumn2[static_cast<std::size_t>(r - 1)]);
            EXPECT_EQ(m.Cell(1, r), 9.0);
            EXPECT_EQ(m.Cell(3, r), 9.0);
        }
        EXPECT_EQ(changes.count, k.wantChanges);
    }
}

TEST(TMatrix, CountSettersClampBelowOne) {
    struct Case {
        const char* name;
        int columns, rows;  // written through the count setters
        int wantColumns, wantRows;
    };
    const Case cases[] = {
        {"zero columns", 0, 5, 1, 5},
        {"negative rows", 4, -3, 4, 1},
        {"both zero", 0, 0, 1, 1},
        {"plain", 7, 9, 7, 9},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TMatrix m;
        // Starting at 3 by 3 makes the clamped cases real shrinks down to 1.
        m.Resize(3, 3);
        m.SetCell(1, 1, 2.0);
        ChangeCounter changes(m);
        m.SetNrOfColumns(k.columns);
        m.SetNrOfRows(k.rows);
        EXPECT_EQ(m.NrOfColumns(), k.wantColumns);
        EXPECT_EQ(m.NrOfRows(), k.wantRows);
        EXPECT_EQ(m.Cell(1, 1), 2.0);  // the corner cell survives every shrink
        // One call per setter, also when the requested count was clamped.
        EXPECT_EQ(changes.count, 2);
    }
}

TEST(TMatrix, MemoryFailureKeepsCountsAndNamesTheMatrix) {
    struct Case {
        std::string name;
        std::string message;
    };
    const Case cases[] = {
        {"", "Component \"\": not enough memory on heap"},
        {"Grid1", "Component \"Grid1\": not enough memory on heap"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TMatrix m(k.name);
        m.Resize(4, 5);
        m.SetCell(4, 5, 3.0);
        ChangeCounter changes(m);
        try {
            // INT_MAX squared is about 4.6e18 cells; at 8 bytes per double that even exceeds what
            // a 64-bit size can hold.
            m.Resize(INT_MAX, INT_MAX);  // far beyond any address space
            // Reached only if Resize returns normally. The failure is not fatal, so the state
            // checks below still run.
            ADD_FAILURE() << "no error raised";
        } catch (const TMatrixError& e) {
            EXPECT_EQ(std::string(e.what()), k.message);
        }
        EXPECT_EQ(m.NrOfColumns(), 4);
        EXPECT_EQ(m.NrOfRows(), 5);
        // The far corner keeps its value only if the old cells survive the failed request.
        EXPECT_EQ(m.Cell(4, 5), 3.0);
        EXPECT_EQ(changes.count, 0);
    }
}

}  // namespace
