// Drawing of one frame of the main window: help line, ring texts, network and selected ring.
#ifndef VISTALOOM_RENDER_H
#define VISTALOOM_RENDER_H

#include "ring_gml.h"

// Display callback of the main window.
void my_display();

// The network in light grey; nothing unless a drawing and a ring list are loaded.
void draw_edges();
void draw_nodes();

// The selected ring over the network: members in their class colours with labels,
// chain edges in black, marriages in red.
void draw_ring_in_graph();

// The marriage lines of R in red, as many as the kind of the loaded ring file has.
void draw_weddings(ring_gml* R);

// Draws at most the first six characters of `string` at raster position (x, y).
void output_10(int x, int y, char* string);

#endif
