#include "pair_junctions.h"
#include "rings.h"

void A1C1(ring_search& search, const std::vector<couple>& couples)
{
    search.begin_kind("A1C1");
    const GRAPH* graph = search.graph;
    // The junctions of each marriage are sought when the search reaches it, so that a stop on the
    // path limit seeks none for the marriages after it.
    pair_junctions junctions_of(graph);
    std::vector<int> junctions;
    chain_builder builder;
    for (const couple& c : couples) {
        const int ends[] = {c.husband, c.wife};
        junctions.clear();
        if (ends[0] != ends[1])
            junctions_of.find(ends[0], ends[1], junctions);
        search.frame.start(ends, 1);
        for_each_chain_by_junction(builder, graph, {junctions.data(), junctions.data() + junctions.size()}, ends[0],
                                   ends[1], [&](const chain& c1) { search.write_ring(c1); });
    }
}
