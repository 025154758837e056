// Lines and legends of the ring list.
#ifndef VISTALOOM_RING_LIST_H
#define VISTALOOM_RING_LIST_H

#include "ring_gml.h"

#include <cstddef>

constexpr size_t LIST_LINE_SIZE = 100;  // one list line, terminating zero included

// Legend of ring kind 1 (A1C1), 2 (A2C2) or 3 (A3C3): the fields of its list lines.
const char* ring_legend(int kind);

// Width of the ring list of a kind, as a share of the window width.
double ring_list_width_factor(int kind);

// Width of the ring list's text area: the kind's share of the window, or, when its lines need
// more (`whole_lines_width`), that much, up to half the window.
int ring_list_width(int kind, int window_width, int whole_lines_width);

// Formats the list line of ring number index + 1 of the given kind into `line`
// (`size` bytes, cut at the end); a member missing from the drawing shows "?".
void format_ring_line(char* line, size_t size, int kind, int index, const ring_gml& R);

// True when the chain ends and the junction of the first chain are nodes of G_draw.
bool first_chain_in_drawing(const ring_gml& R);

#endif
