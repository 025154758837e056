// The arcs of a digraph as (parent, child) vertex pairs, in matrix order.
#ifndef DIGRAPH_ARCS_H
#define DIGRAPH_ARCS_H

#include <utility>
#include <vector>

#include "ed_with_cla.h"

inline std::vector<std::pair<int, int>> arcs_of(const digraph* g)
{
    std::vector<std::pair<int, int>> arcs;
    for (int p = 0; p < g->num_vertices; ++p) {
        for (int c = 0; c < g->num_vertices; ++c) {
            if (g->adj[p][c] != 0)
                arcs.emplace_back(p, c);
        }
    }
    return arcs;
}

#endif
