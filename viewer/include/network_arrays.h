// Vertex arrays of a drawing's network, built once per drawing so that a frame draws every node
// and every edge with a few array draws.
#ifndef VISTALOOM_NETWORK_ARRAYS_H
#define VISTALOOM_NETWORK_ARRAYS_H

#include "graph_gml.h"
#include "visible_nodes.h"

#include <vector>

constexpr int MAN_VERTICES = 3;       // a man: one triangle, apex up on the screen
constexpr int WOMAN_VERTICES = 42;    // a woman: a disc as a triangle fan, its centre and 41 rim points
constexpr double NODE_HALF_SIZE = 5;  // either shape lies within this distance of the centre in x and y

// The shapes of the nodes and the segments of the edges of one drawing, as x, y pairs of
// single-precision drawing coordinates, in the values the display has always drawn.
struct network_arrays {
    // No drawing: every array empty.
    network_arrays() = default;
    // The arrays of G's nodes and edges as they are now. Memory running out throws std::bad_alloc.
    explicit network_arrays(const graph_gml& G);

    std::vector<float> node_vertices;  // every man's triangle in node order, then every woman's fan
    std::vector<int> node_first;       // first vertex of each node's shape, by node position

    std::vector<float> edge_vertices;  // GL_LINES pairs, edge after edge in file order
    std::vector<int> edge_first;       // first vertex of each edge's segments
    std::vector<int> edge_count;       // vertices of each edge's segments; 0 for an edge of one point

    // The node shapes a frame draws, chosen anew by each frame. Its room for every node is made
    // with the arrays, so that a frame allocates nothing.
    visible_nodes shown;
};

#endif
