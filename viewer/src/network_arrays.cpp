/*
 * Builds vertex arrays for drawing a graph_gml: a triangle for each man, a disc drawn as a fan for
 * each woman, and line segments for each edge. The arrays hold x,y float pairs. node_first,
 * edge_first and edge_count count in vertices, so they give where each node's or edge's vertices
 * start and how many an edge has. The constructor adds nodes, then edges, and leaves shown empty
 * with room for one entry per node.
 */
#include "network_arrays.h"

#include <algorithm>
#include <cmath>

namespace {

// Rim of a disc of radius 5: 41 points, the last one nearly closing it at the first.
struct disc_rim {
    float dx[WOMAN_VERTICES - 1], dy[WOMAN_VERTICES - 1];
    disc_rim()
    {
        const int sections = 40;
        const float radius = static_cast<float>(NODE_HALF_SIZE);
        const float twoPi = 6.28318f;
        for (int i = 0; i <= sections; ++i) {
            dx[i] = radius * static_cast<float>(std::cos(i * twoPi / sections));
            dy[i] = radius * static_cast<float>(std::sin(i * twoPi / sections));
        }
    }
};

void add_vertex(std::vector<float>& vertices, float x, float y)
{
    vertices.push_back(x);
    vertices.push_back(y);
}

// The men's triangles take the start of the array, the women's fans the rest; each group keeps
// node order.
void add_node_shapes(const graph_gml& G, network_arrays& arrays)
{
    // Static, so the rim's cosines and sines are computed once for all calls.
    static const disc_rim rim;
    const int nodes = static_cast<int>(G.node_x.size());
    // Women start after all the men's vertices: with 3 men and MAN_VERTICES 3, the first woman's
    // vertices start at vertex 9.
    const int men = static_cast<int>(std::count(G.node_is_man.begin(), G.node_is_man.begin() + nodes, true));
    arrays.node_vertices.resize(2 * (men * MAN_VERTICES + (nodes - men) * WOMAN_VERTICES));
    arrays.node_first.resize(nodes);
    int next_man = 0;
    int next_woman = men * MAN_VERTICES;
    for (int n = 0; n < nodes; ++n) {
        const float x = static_cast<float>(G.node_x[n]);
        const float y = static_cast<float>(G.node_y[n]);
        // next refers to the group's own counter, so advancing it moves only that group on.
        int& next = G.node_is_man[n] ? next_man : next_woman;
        arrays.node_first[n] = next;
        float* v = &arrays.node_vertices[2 * next];
        if (G.node_is_man[n]) {
            const float h = static_cast<float>(NODE_HALF_SIZE);
            // Tip at y - h, base at y + h, each corner h from the centre sideways.
            const float corners[2 * MAN_VERTICES] = {x, y - h, x - h, y + h, x + h, y + h};
            std::copy(corners, corners + 2 * MAN_VERTICES, v);
            next += MAN_VERTICES;
            continue;
        }
        // The fan's centre comes first, then its rim.
        v[0] = x;
        v[1] = y;
        for (int i = 0; i < WOMAN_VERTICES - 1; ++i) {
            v[2 * i + 2] = x + rim.dx[i];
            v[2 * i + 3] = y + rim.dy[i];
        }
        next += WOMAN_VERTICES;
    }
}

// Straight between the end centres without points, nothing with one point, else from each point
// to the next.
void add_edge_segments(const graph_gml& G, network_arrays& arrays)
{
    const int edges = static_cast<int>(G.edge_num_points.size());
    int vertices = 0;
    for (int e = 0; e < edges; ++e)
        vertices += G.edge_num_points[e] == 0 ? 2 : 2 * std::max(0, G.edge_num_points[e] - 1);
    arrays.edge_vertices.reserve(2 * vertices);
    arrays.edge_first.resize(edges);
    arrays.edge_count.resize(edges);
    for (int e = 0; e < edges; ++e) {
        arrays.edge_first[e] = static_cast<int>(arrays.edge_vertices.size() / 2);
        const int points = G.edge_num_points[e];
        if (points == 0)
            for (int end : {G.edge_source[e], G.edge_target[e]})
                add_vertex(arrays.edge_vertices, static_cast<float>(G.node_x[end]), static_cast<float>(G.node_y[end]));
        for (int p = 0; p + 1 < points; ++p)
            for (int q : {p, p + 1})
                add_vertex(arrays.edge_vertices, static_cast<float>(G.edge_points_x[e][q]),
                           static_cast<float>(G.edge_points_y[e][q]));
        // The count is taken from how far the array grew, so a one-point edge gets 0.
        arrays.edge_count[e] = static_cast<int>(arrays.edge_vertices.size() / 2) - arrays.edge_first[e];
    }
}

}  // namespace

network_arrays::network_arrays(const graph_gml& G)
{
    add_node_shapes(G, *this);
    add_edge_segments(G, *this);
    shown.reserve(node_first.size());
}
