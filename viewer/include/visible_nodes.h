// The nodes whose shapes can show in the window at the current view: a frame draws only those.
#ifndef VISTALOOM_VISIBLE_NODES_H
#define VISTALOOM_VISIBLE_NODES_H

#include "graph_gml.h"

#include <cstddef>
#include <vector>

struct network_arrays;

// Where the drawing lies in the window: the drawing point (x, y) at column pos_x + scale x and
// at pos_y - scale y pixels above the bottom edge of a window of width x height pixels.
struct window_view {
    double pos_x, pos_y;  // pan offset, in window pixels
    double scale;         // zoom factor
    int width, height;    // window size in pixels
};

// The shapes to draw, as ranges of the node vertex array. A shape is left out only when its
// bounding box, widened by more than the graphics library's rounding (about 1/64 pixel), holds
// no pixel centre of the window: such a shape colours no pixel, so the picture is the same as
// with every shape drawn.
struct visible_nodes {
    std::vector<int> man_first;    // first vertex of each run of men's triangles that lie side by side
    std::vector<int> man_count;    // vertices of each run
    std::vector<int> woman_first;  // first vertex of each woman's fan
    std::vector<int> woman_count;  // WOMAN_VERTICES for each fan

    // Room for the ranges of `nodes` nodes, so that select allocates nothing for a drawing of
    // that many nodes.
    void reserve(std::size_t nodes);
    // Replaces the ranges with those of G's nodes (arrays built from G) that can show in `view`.
    void select(const graph_gml& G, const network_arrays& arrays, const window_view& view);
};

#endif
