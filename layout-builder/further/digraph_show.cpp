// The digraph on the console.
#include "further_digraph.h"

#include <cstdio>

// For each vertex in order, prints its number in a five-wide column, followed by its successors'
// numbers in ascending vertex order.
void DIGRAPHshow(const digraph* g)
{
    std::fputs("DIGRAFO:\n", stdout);
    for (int i = 0; i < g->num_vertices; ++i) {
        std::printf("%5d:", g->vertex_id[i]);
        for (const int j : g->adj[i])
            std::printf("%5d", g->vertex_id[j]);
        std::fputc('\n', stdout);
    }
}
