#include "graph.h"

#include <algorithm>
#include <cstdio>

void GRAPH::print_graph() const
{
    std::printf("%d\n", num_vertices);
    for (int v = 0; v < num_vertices; ++v)
        std::printf("%d %c %s %s %d %d\n", ind[v], gender[v], cla[v].c_str(), subcla[v].c_str(), nasc[v], morte[v]);
    std::printf("%d\n", num_arcs);
    // Each parent-child pair once, children in vertex order, however often the arc was added.
    std::vector<int> children;
    for (int p = 0; p < num_vertices; ++p) {
        children.assign(out_list[p].begin(), out_list[p].end());
        std::sort(children.begin(), children.end());
        children.erase(std::unique(children.begin(), children.end()), children.end());
        for (int c : children)
            std::printf("%d %d\n", ind[p], ind[c]);
    }
}
