// Lookup and removal on the descent digraph.
#include "further_digraph.h"

#include <algorithm>
#include <vector>

// One pass over all vertices; on no match, an empty digraph included, the result is -1.
int find_id(const digraph* g, int id)
{
    for (int v = 0; v < g->num_vertices; ++v) {
        if (g->vertex_id[v] == id)
            return v;
    }
    return -1;
}

void DIGRAPHremoveA(digraph* g, int v, int w)
{
    stop_unless_vertices(g, v, w, "DIGRAPHremoveA");
    std::vector<int>& row = g->adj[v];
    // The binary search relies on each adj row being ascending; erasing one entry keeps that
    // order.
    const auto place = std::lower_bound(row.begin(), row.end(), w);
    // An absent arc changes nothing, num_arcs included.
    if (place == row.end() || *place != w)
        return;
    row.erase(place);
    --g->num_arcs;
}
