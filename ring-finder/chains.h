#ifndef CYCLOR_CHAINS_H
#define CYCLOR_CHAINS_H

#include "graph.h"
#include "junction.h"
#include "paths.h"

#include <cstdio>
#include <vector>

// The descent paths of one chain through junction s: to its first end and to its second end.
struct chain_paths {
    int s;
    PATHS to_first;
    PATHS to_second;
};

chain_paths build_chain(const GRAPH* graph, int s, int a, int b);

// Path sets of every junction of the pair (a, b), in list order.
std::vector<chain_paths> build_chains(const GRAPH* graph, const JUNCTION* junction, int a, int b);

// One chosen pair of paths of a chain.
struct chain_choice {
    const chain_paths* chain;
    int p;  // path to the first end
    int q;  // path to the second end

    // Both paths meet only at the junction.
    bool sound() const { return chain->to_first.inter_equal_s(&chain->to_second, p, q); }
    // No member in common with another chain.
    bool apart_from(const chain_choice& o) const;
    // Members from the first end up to the junction and down to the second end, as "%04d ".
    void write_members(std::FILE* out, const GRAPH* graph) const;
    // Kin-type letters, with the marriage letter of the second end when asked.
    void write_letters(std::FILE* out, const GRAPH* graph, bool with_marriage) const;
};

// The marriages line and the junction line of a ring vis file for n chains (2 or 3); ends holds
// the vertices of the chain ends u, v, x, y (w, z) in walk order.
void write_ring_heading(std::FILE* out, const GRAPH* graph, const chain_choice* chains, const int* ends, int n);

// Calls visit for every sound choice of paths of one chain, in enumeration order.
template <typename Visit>
void for_each_sound_choice(const chain_paths& c, Visit visit)
{
    for (int p = 0; p < c.to_first.num_paths; ++p)
        for (int q = 0; q < c.to_second.num_paths; ++q) {
            chain_choice choice{&c, p, q};
            if (choice.sound())
                visit(choice);
        }
}

// Calls visit for every sound choice of paths of every chain, in list and enumeration order.
template <typename Visit>
void for_each_sound_choice(const std::vector<chain_paths>& chains, Visit visit)
{
    for (const chain_paths& c : chains)
        for_each_sound_choice(c, visit);
}

// Like the above over the junctions of (a, b), with one junction's paths built at a time:
// its rings are written before the next junction's paths are sought.
template <typename Visit>
void for_each_sound_choice_by_junction(const GRAPH* graph, const JUNCTION* junction, int a, int b, Visit visit)
{
    for (int s : junction->junctions(a, b)) {
        chain_paths c = build_chain(graph, s, a, b);
        for_each_sound_choice(c, visit);
    }
}

#endif
