// The arcs of a digraph as (parent, child) vertex pairs, in the order of its rows.
#ifndef STRATOPLOT_DIGRAPH_ARCS_H
#define STRATOPLOT_DIGRAPH_ARCS_H

#include "ed_with_cla.h"

#include <utility>
#include <vector>

inline std::vector<std::pair<int, int>> arcs_of(const digraph* g)
{
    std::vector<std::pair<int, int>> arcs;
    for (int p = 0; p < g->num_vertices; ++p) {
        for (const int c : g->adj[p])
            arcs.emplace_back(p, c);
    }
    return arcs;
}

#endif
