/*
 * Builds heap int tables row by row, filled with one value, and fills the rows of three-column
 * tables with -1. Bad sizes stop the program with the failed condition and the size.
 */
#include "int_matrices.h"

#include "allocation.h"
#include "program_stops.h"

#include <algorithm>
#include <string>

int** MATRIXinit(int r, int c, int x)
{
    const std::string size = std::to_string(r) + " by " + std::to_string(c);
    if (r < 1 || c < 1)
        stop_on_failed_check("r > 0 && c > 0", "MATRIXinit of " + size);
    const std::string what = "matrix of " + size + " ints";
    // The row pointers come first, then each row separately, so every row is its own allocation.
    int** table = allocate_or_stop<int*>(r, what);
    for (int i = 0; i < r; ++i) {
        table[i] = allocate_or_stop<int>(c, what);
        std::fill_n(table[i], c, x);
    }
    return table;
}

void inicializa_matriz(int table[][3], int r, int c)
{
    // c above 3 would write past a row of three ints; r is not checked here.
    if (c > 3) {
        stop_on_failed_check(
            "c <= 3", "inicializa_matriz of " + std::to_string(r) + " rows by " + std::to_string(c) + " columns");
    }
    for (int i = 0; i < r; ++i)
        std::fill_n(table[i], std::max(c, 0), -1);
}
