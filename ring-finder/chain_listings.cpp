/*
 * Prints, for two or three pairs of ends, every combination of sound chain choices. Each line is
 * the ring heading, followed by each chain's paths from its junction to both ends. All chain sets
 * are built before anything is printed.
 */
#include "chain_listings.h"

#include "argument_checks.h"
#include "chains.h"

#include <cstdio>
#include <string>

namespace {

void print_chain(const GRAPH* graph, const chain_choice& c)
{
    // The pair at sound[index] names one path to the first end and one to the second; they are
    // printed together as one chain.
    auto [p, q] = c.chain->sound[c.index];
    c.chain->to_first.print_paths(graph, p, &c.chain->to_second, q);
}

void print_heading(const GRAPH* graph, const chain_choice* chains, const int* ends, int n)
{
    std::string text;
    ring_frame(graph, ends, n).append_heading(text, graph, chains);
    std::fputs(text.c_str(), stdout);
}

}  // namespace

void variation_intersection(const GRAPH* graph, const JUNCTION* junction, int u, int v, int x, int y)
{
    check_vertex_arguments({u, v, x, y}, graph->num_vertices, "variation_intersection");
    // Every path set is built before the first entry.
    std::vector<chain_paths> chains1 = build_chains(graph, junction, u, v);
    std::vector<chain_paths> chains2 = build_chains(graph, junction, x, y);
    const int ends[] = {u, v, x, y};
    // Every pairing of sound choices is printed, so 2 choices for (u, v) and 3 for (x, y) give 6
    // lines.
    for_each_sound_choice(chains1, [&](const chain_choice& c1) {
        for_each_sound_choice(chains2, [&](const chain_choice& c2) {
            const chain_choice entry[] = {c1, c2};
            // The heading is built in a string first and then written with one call.
            print_heading(graph, entry, ends, 2);
            print_chain(graph, c1);
            std::printf(" ");
            print_chain(graph, c2);
            std::printf("\n");
        });
    });
}

void variation_intersection(const GRAPH* graph, const JUNCTION* junction, int u, int v, int x, int y, int w, int z)
{
    check_vertex_arguments({u, v, x, y, w, z}, graph->num_vertices, "variation_intersection");
    std::vector<chain_paths> chains1 = build_chains(graph, junction, u, v);
    std::vector<chain_paths> chains2 = build_chains(graph, junction, x, y);
    std::vector<chain_paths> chains3 = build_chains(graph, junction, w, z);
    const int ends[] = {u, v, x, y, w, z};
    for_each_sound_choice(chains1, [&](const chain_choice& c1) {
        for_each_sound_choice(chains2, [&](const chain_choice& c2) {
            // Three levels nest the same way: 2, 3 and 4 choices give 24 lines.
            for_each_sound_choice(chains3, [&](const chain_choice& c3) {
                const chain_choice entry[] = {c1, c2, c3};
                print_heading(graph, entry, ends, 3);
                print_chain(graph, c1);
                std::printf(" ");
                print_chain(graph, c2);
                std::printf(" ");
                print_chain(graph, c3);
                std::printf("\n");
            });
        });
    });
}
