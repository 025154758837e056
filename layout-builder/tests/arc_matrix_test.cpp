// Arc values, filled matrices and the three-column table.
#include "call_in_child.h"
#include "ed_with_cla.h"
#include "int_matrices.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using rows = std::vector<std::vector<int>>;

// Copies the first r rows of a three-column table into vectors, so a whole table compares in one
// EXPECT_EQ.
rows rows_of(int table[][3], int r)
{
    rows result;
    for (int i = 0; i < r; ++i)
        result.emplace_back(table[i], table[i] + 3);
    return result;
}

TEST(arc_matrix, arc_holds_tail_then_head)
{
    const arc a = ARC(3, 5);
    EXPECT_EQ(a.v, 3);
    EXPECT_EQ(a.w, 5);
}

TEST(arc_matrix, matrix_has_r_rows_of_c_entries_equal_to_x)
{
    int** m = MATRIXinit(2, 3, -7);
    rows seen;
    for (int i = 0; i < 2; ++i)
        seen.emplace_back(m[i], m[i] + 3);
    EXPECT_EQ(seen, (rows{{-7, -7, -7}, {-7, -7, -7}}));
    // Each row and then the row array are released with delete[], so MATRIXinit has to allocate
    // both with new[].
    for (int i = 0; i < 2; ++i)
        delete[] m[i];
    delete[] m;
}

TEST(arc_matrix, inicializa_matriz_sets_only_the_first_c_entries_of_the_first_r_rows)
{
    int table[3][3] = {{9, 9, 9}, {9, 9, 9}, {9, 9, 9}};
    // With 2 rows and 2 columns only the top-left 2 by 2 block becomes -1; the third column and
    // the third row keep 9.
    inicializa_matriz(table, 2, 2);
    EXPECT_EQ(rows_of(table, 3), (rows{{-1, -1, 9}, {-1, -1, 9}, {9, 9, 9}}));
    inicializa_matriz(table, 3, 3);
    EXPECT_EQ(rows_of(table, 3), (rows{{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}}));
    int untouched[1][3] = {{4, 4, 4}};
    // A count of zero columns or zero rows leaves the table untouched, without a stop.
    inicializa_matriz(untouched, 1, 0);
    inicializa_matriz(untouched, 0, 3);
    EXPECT_EQ(rows_of(untouched, 1), (rows{{4, 4, 4}}));
}

TEST(arc_matrix, bad_sizes_are_orderly_stops)
{
    const std::string failed = "stratoplot: check failed: ";
    // Each case runs in a child process because a failed check ends the program; nothing reaches
    // standard output, and the message names the condition and the sizes given.
    expect_stops({
        {"matrix without rows", [] { MATRIXinit(0, 3, 1); }, "", failed + "r > 0 && c > 0 (MATRIXinit of 0 by 3)\n"},
        {"matrix of negative columns", [] { MATRIXinit(2, -1, 1); }, "",
         failed + "r > 0 && c > 0 (MATRIXinit of 2 by -1)\n"},
        {"column beyond the rows",
         [] {
             int table[2][3] = {};
             // A column count of 4 is beyond the table's three columns, so the check stops before
             // any write.
             inicializa_matriz(table, 2, 4);
         },
         "", failed + "c <= 3 (inicializa_matriz of 2 rows by 4 columns)\n"},
    });
}

}  // namespace
