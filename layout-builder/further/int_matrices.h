// Filled int matrices and the three-column table.
#ifndef STRATOPLOT_INT_MATRICES_H
#define STRATOPLOT_INT_MATRICES_H

// A table of r row pointers, each row of c ints equal to x. The caller owns
// the table and its rows and releases each with delete[]. Stops the program
// when r or c is below 1 or the memory cannot be obtained.
int** MATRIXinit(int r, int c, int x);

// Sets the first c entries of each of the first r rows to -1. Stops the
// program when c is beyond the 3 entries of a row.
void inicializa_matriz(int table[][3], int r, int c);

#endif
