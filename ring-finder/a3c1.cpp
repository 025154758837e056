/*
 * Writes the A3C1 rings over each triple of marriages that share spouses. All six ways of giving
 * the triple's marriages the roles are tried. Where one marriage shares its husband with a second
 * and its wife with a third, path appends, for every sound chain between the third's husband and
 * the second's wife, one line to each pending text.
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
            // With this test, A is the shared husband and B the shared wife, C is B's other
            // husband and D is A's other wife; the chain joins C to D.
            if (a_b.husband == a_other.husband && a_b.wife == b_other.wife)
                path(graph, junction, a_b.husband, a_b.wife, b_other.husband, a_other.wife);
        }
    });
}

void path(const GRAPH* graph, const JUNCTION* junction, int A, int B, int C, int D)
{
    check_vertex_arguments({A, B, C, D}, graph->num_vertices, "path");
    std::string& rel = arq_out_2.pending;
    std::string& per = arq_out_3.pending;
    for_each_sound_choice_by_junction(graph, junction, C, D, [&](const chain_choice& chain) {
        number_ring(3);
        per += graph->member_text(A);
        per += graph->member_text(B);
        per += chain.members(graph);
        // "WH" precedes the chain's letters in the relation text, matching A and B before the
        // chain's members in the person text.
        rel += "WH";
        rel += chain.letters(graph);
        rel += '\n';
        per += '\n';
    });
}
