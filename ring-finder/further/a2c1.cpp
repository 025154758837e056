/*
 * Finds rings of two marriages that share a spouse, closed by one chain between their other two
 * spouses, and writes each ring as a numbered line to the rel and per ring files. A2C1 builds the
 * couples and writes the A2C1 header with the counter at 0. For each pair of marriages sharing a
 * husband or a wife, it calls variation. Variation walks every chain of the junctions of two
 * vertices and writes the third vertex before or after each chain.
 */
#include "argument_checks.h"
#include "chains.h"
#include "further_rings.h"
#include "shared_spouses.h"

#include <string>

void A2C1(const GRAPH* graph, const JUNCTION* junction, const std::vector<wedding>& weddings)
{
    std::vector<couple> couples = couples_of(graph, weddings);
    begin_ring_kind("A2C1", {&arq_out_2, &arq_out_3});
    shared_spouses(couples, graph->num_vertices).for_each_pair([&](int i, int j) {
        const couple& first = couples[i];
        const couple& second = couples[j];
        // A shared husband gives three rings: the chain between the wives in each direction with h
        // after it, and h before the chain from the first wife to the second.
        if (first.husband == second.husband) {
            int h = first.husband;
            variation(graph, junction, h, first.wife, second.wife, "female");
            variation(graph, junction, h, second.wife, first.wife, "female");
            variation(graph, junction, first.wife, second.wife, h, "male");
        } else if (first.wife == second.wife) {
            // A shared wife gives one ring: the chain from the first husband to the second, with
            // the wife after it. A pair equal in both spouses takes only the branch above.
            variation(graph, junction, first.husband, second.husband, first.wife, "female");
        }
    });
}

void variation(const GRAPH* graph, const JUNCTION* junction, int a, int b, int c, const std::string& gender)
{
    check_vertex_arguments({a, b, c}, graph->num_vertices, "variation");
    // Any text other than exactly "female" puts c before the chain, with 'H' ahead of the letters.
    const bool after_chain = gender == "female";
    ring_stream& rel = arq_out_2;
    ring_stream& per = arq_out_3;
    chain_builder builder;
    for_each_chain_by_junction(builder, graph, junction->junctions(a, b), a, b, [&](const chain& joining) {
        number_ring(3);
        if (after_chain) {
            per.append(joining.members_text());
            per.append(graph->member_text(c));
            rel.append(joining.letters());
            rel.append('W');
        } else {
            per.append(graph->member_text(c));
            per.append(joining.members_text());
            rel.append('H');
            rel.append(joining.letters());
        }
        rel.append('\n');
        per.append('\n');
    });
}
