#include "chain_listings.h"

#include "argument_checks.h"
#include "chains.h"
#include "ring_frame.h"

#include <cstdio>
#include <string>

namespace {

// Every combination of one chain of each pair of ends (u, v), (x, y) (and (w, z)), with its heading
// and its members.
void list_combinations(const GRAPH* graph, const JUNCTION* junction, const int* ends, int n)
{
    // Every path set is built before the first entry.
    chain_builder builders[3];
    chain_list lists[3];
    for (int c = 0; c < n; ++c) {
        builders[c].add_all(graph, junction->junctions(ends[2 * c], ends[2 * c + 1]), ends[2 * c], ends[2 * c + 1]);
        lists[c] = builders[c].chains();
    }
    ring_frame frame;
    frame.start(ends, n);
    const chain* entry[3] = {};
    std::string text;
    // Odometer over the lists, the last chain changing fastest.
    for (int c = 0; c < n; ++c)
        if (lists[c].empty())
            return;
    for (int c = 0; c < n; ++c)
        entry[c] = lists[c].begin();
    for (;;) {
        frame.lead_with(entry);
        frame.format(graph);
        text = frame.heading();
        text += graph->number_text(entry[n - 1]->s);
        text += frame.last_ends();
        for (int c = 0; c < n; ++c) {
            if (c > 0)
                text += ' ';
            text += entry[c]->members_text();
        }
        text += '\n';
        std::fputs(text.c_str(), stdout);
        int c = n - 1;
        while (c >= 0 && ++entry[c] == lists[c].end()) {
            entry[c] = lists[c].begin();
            --c;
        }
        if (c < 0)
            return;
    }
}

}  // namespace

void variation_intersection(const GRAPH* graph, const JUNCTION* junction, int u, int v, int x, int y)
{
    check_vertex_arguments({u, v, x, y}, graph->num_vertices, "variation_intersection");
    const int ends[] = {u, v, x, y};
    list_combinations(graph, junction, ends, 2);
}

void variation_intersection(const GRAPH* graph, const JUNCTION* junction, int u, int v, int x, int y, int w, int z)
{
    check_vertex_arguments({u, v, x, y, w, z}, graph->num_vertices, "variation_intersection");
    const int ends[] = {u, v, x, y, w, z};
    list_combinations(graph, junction, ends, 3);
}
