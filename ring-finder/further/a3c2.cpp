/*
 * Finds rings of three marriages and two chains in which two of the marriages share a spouse. A3C2
 * visits every triple with a shared spouse, tries each pair as the sharing one and both
 * orientations of the third marriage. It calls path1 (shared husband, written first) or path2
 * (shared wife, written last) only when both junction lists are non-empty. Both reach
 * two_chain_rings, which writes as a numbered ring each pair of chains that meets does not reject.
 */
#include "argument_checks.h"
#include "chains.h"
#include "further_rings.h"
#include "shared_spouses.h"

#include <string>

namespace {

// The rings of a chain of J(a, b) and a chain of J(c, d) that share nobody, with the shared
// spouse written before the chains (a shared husband) or after them (a shared wife).
void two_chain_rings(const GRAPH* graph, const JUNCTION* junction, int a, int b, int c, int d, int spouse,
                     bool spouse_first)
{
    // Every path set of the call is built before the first test.
    chain_builder first, second;
    // Both chain sets are built up front, so one list of second chains serves every first chain.
    first.add_all(graph, junction->junctions(a, b), a, b);
    second.add_all(graph, junction->junctions(c, d), c, d);
    const chain_list chains1 = first.chains(), chains2 = second.chains();
    ring_stream& rel = arq_out_2;
    ring_stream& per = arq_out_3;
    placed_chains ring_chains;
    for (const chain& c1 : chains1) {
        // Placing c1 before the inner loop lets meets test each c2 against it; a c2 that meets c1
        // gives no ring.
        ring_chains.place(graph, 0, c1);
        for (const chain& c2 : chains2) {
            if (ring_chains.meets(0, c2))
                continue;
            // Numbers are five wide here, against three in A2C1 and A3C1.
            number_ring(5);
            if (spouse_first) {
                per.append(graph->member_text(spouse));
                rel.append('W');
            }
            per.append(c1.members_text());
            per.append(c2.members_text());
            // The spouse's letter is 'W' whether the spouse stands first or last.
            rel.append(c1.letters_with_marriage());
            rel.append(c2.letters());
            if (!spouse_first) {
                per.append(graph->member_text(spouse));
                rel.append('W');
            }
            rel.append('\n');
            per.append('\n');
        }
    }
}

}  // namespace

void A3C2(const GRAPH* graph, const JUNCTION* junction, const std::vector<wedding>& weddings)
{
    std::vector<couple> couples = couples_of(graph, weddings);
    begin_ring_kind("A3C2", {&arq_out_2, &arq_out_3});
    // Keeps only the calls where both pairs of ends have at least one junction.
    auto linked = [&](int x, int y, int z, int t) {
        return !junction->junctions(x, y).empty() && !junction->junctions(z, t).empty();
    };
    shared_spouses(couples, graph->num_vertices).for_each_triple([&](int i, int j, int k) {
        // The two marriages p < q that share a spouse and the third marriage r, in this order.
        const int roles[3][3] = {{i, j, k}, {i, k, j}, {j, k, i}};
        // The member pointer lets one loop serve both the husband test and the wife test.
        auto for_each_sharing = [&](int couple::*spouse, auto calls) {
            for (const auto& role : roles) {
                const couple& p = couples[role[0]];
                const couple& q = couples[role[1]];
                if (p.*spouse == q.*spouse)
                    calls(p, q, couples[role[2]]);
            }
        };
        for_each_sharing(&couple::husband, [&](const couple& p, const couple& q, const couple& r) {
            // With H = p.husband, one chain runs from p.wife to a spouse of r and the other from
            // r's other spouse to q.wife. Both orientations of r are tried.
            if (linked(p.wife, r.husband, r.wife, q.wife))
                path1(graph, junction, p.husband, p.wife, r.husband, r.wife, q.wife);
            if (linked(p.wife, r.wife, r.husband, q.wife))
                path1(graph, junction, p.husband, p.wife, r.wife, r.husband, q.wife);
        });
        for_each_sharing(&couple::wife, [&](const couple& p, const couple& q, const couple& r) {
            // With W = p.wife, the chains join p.husband to a spouse of r and r's other spouse to
            // q.husband.
            if (linked(p.husband, r.wife, r.husband, q.husband))
                path2(graph, junction, p.husband, r.wife, r.husband, q.husband, p.wife);
            if (linked(p.husband, r.husband, r.wife, q.husband))
                path2(graph, junction, p.husband, r.husband, r.wife, q.husband, p.wife);
        });
    });
}

void path1(const GRAPH* graph, const JUNCTION* junction, int H, int a, int b, int c, int d)
{
    check_vertex_arguments({H, a, b, c, d}, graph->num_vertices, "path1");
    two_chain_rings(graph, junction, a, b, c, d, H, true);
}

void path2(const GRAPH* graph, const JUNCTION* junction, int a, int b, int c, int d, int W)
{
    check_vertex_arguments({a, b, c, d, W}, graph->num_vertices, "path2");
    two_chain_rings(graph, junction, a, b, c, d, W, false);
}
