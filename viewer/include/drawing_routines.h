// Drawing routines of the window module that the display path does not use.
#ifndef VISTALOOM_DRAWING_ROUTINES_H
#define VISTALOOM_DRAWING_ROUTINES_H

#include "graph_gml.h"

// Height of the main window.
int adjust_y();

// Indexes of the nodes with the smallest and largest x and y (the first of equal ones);
// all four 0 for a drawing without nodes.
void measures(graph_gml* G_draw, int* imin_x, int* imin_y, int* imax_x, int* imax_y);

// Moves nodes and bend points so that node imin_x gets x 0 and node imin_y gets y 0.
// Does nothing when either index names no node. The last two indexes are not read.
// The display draws G_draw from G_arrays, built when the drawing was read; they do not move.
void normalize(graph_gml* G_draw, int imin_x, int imin_y, int imax_x, int imax_y);

// Draws at most `len` characters of `string`, up to its terminating zero, at raster position
// (x, y) in 12-point Helvetica.
void output_18(int x, int y, char* string, int len);

// Draws the labels (at most four characters) and kin-type letters of ring number `wedding`
// of VR_draw in two rows, at y 30 and 60, one column of 50 per member; nothing when no such
// ring or no drawing is loaded.
void draw_info(int wedding);

#endif
