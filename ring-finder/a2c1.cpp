/*
 * Writes the A2C1 rings for each pair of marriages that share a spouse. A shared husband gives
 * three variations and a shared wife gives one. Each variation walks the sound chains between two
 * of the spouses and, for each chain, appends one line to the pending relation text of arq_out_2
 * and one to the pending person text of arq_out_3. Those lines place the third spouse after or
 * before the chain.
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
        if (first.husband == second.husband) {
            int h = first.husband;
            variation(graph, junction, h, first.wife, second.wife, "female");
            variation(graph, junction, h, second.wife, first.wife, "female");
            // The third variation chains the two wives and puts the shared husband in front of the
            // chain.
            variation(graph, junction, first.wife, second.wife, h, "male");
        } else if (first.wife == second.wife) {
            // A shared wife gives one variation only: the chain between the two husbands, followed
            // by the wife.
            variation(graph, junction, first.husband, second.husband, first.wife, "female");
        }
    });
}

void variation(const GRAPH* graph, const JUNCTION* junction, int a, int b, int c, const std::string& gender)
{
    check_vertex_arguments({a, b, c}, graph->num_vertices, "variation");
    // Any gender other than "female" takes the second branch, putting the third spouse and 'H'
    // before the chain.
    const bool after_chain = gender == "female";
    std::string& rel = arq_out_2.pending;
    std::string& per = arq_out_3.pending;
    for_each_sound_choice_by_junction(graph, junction, a, b, [&](const chain_choice& chain) {
        number_ring(3);
        if (after_chain) {
            per += chain.members(graph);
            per += graph->member_text(c);
            rel += chain.letters(graph);
            rel += 'W';
        } else {
            per += graph->member_text(c);
            per += chain.members(graph);
            rel += 'H';
            rel += chain.letters(graph);
        }
        // Each ring adds exactly one line to each pending text, so the two texts stay line for
        // line in step.
        rel += '\n';
        per += '\n';
    });
}
