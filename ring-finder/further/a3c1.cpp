/*
 * Finds rings of three marriages and one chain: A married to B and to D, B married to C, closed by
 * a chain from C to D. A3C1 visits each triple in which two marriages share a spouse and tries all
 * six role assignments. For each assignment that fits, path writes A, B and each chain of the
 * junctions of C and D as a numbered ring.
 */
#include "argument_checks.h"
#include "chains.h"
#include "further_rings.h"
#include "shared_spouses.h"

#include <string>

void A3C1(const GRAPH* graph, const JUNCTION* junction, const std::vector<wedding>& weddings)
{
    std::vector<couple> couples = couples_of(graph, weddings);
    begin_ring_kind("A3C1", {&arq_out_2, &arq_out_3});
    shared_spouses(couples, graph->num_vertices).for_each_triple([&](int i, int j, int k) {
        // Each way of placing the marriage of A and B, A's other marriage and B's other marriage
        // on the triple, in this order.
        const int roles[6][3] = {{i, j, k}, {j, i, k}, {i, k, j}, {k, i, j}, {j, k, i}, {k, j, i}};
        for (const auto& role : roles) {
            const couple& a_b = couples[role[0]];
            const couple& a_other = couples[role[1]];
            const couple& b_other = couples[role[2]];
            // The A-B marriage must share its husband with the second role and its wife with the
            // third. One triple can match under several orderings and then yields several calls.
            if (a_b.husband == a_other.husband && a_b.wife == b_other.wife)
                path(graph, junction, a_b.husband, a_b.wife, b_other.husband, a_other.wife);
        }
    });
}

void path(const GRAPH* graph, const JUNCTION* junction, int A, int B, int C, int D)
{
    check_vertex_arguments({A, B, C, D}, graph->num_vertices, "path");
    ring_stream& rel = arq_out_2;
    ring_stream& per = arq_out_3;
    chain_builder builder;
    for_each_chain_by_junction(builder, graph, junction->junctions(C, D), C, D, [&](const chain& joining) {
        number_ring(3);
        per.append(graph->member_text(A));
        per.append(graph->member_text(B));
        per.append(joining.members_line());
        rel.append("WH");
        rel.append(joining.letters_line());
    });
}
