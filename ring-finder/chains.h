#ifndef CYCLOR_CHAINS_H
#define CYCLOR_CHAINS_H

#include "graph.h"
#include "junction.h"
#include "paths.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The descent paths of one chain through junction s: to its first end and to its second end.
struct chain_paths {
    int s;
    PATHS to_first;
    PATHS to_second;
    // The choices (p, q) of a path to each end that meet only at the junction, in enumeration order.
    std::vector<std::pair<int, int>> sound;
    // The members and letters of each sound choice, formatted when first written: a chain that
    // goes into many rings is formatted once.
    mutable std::vector<std::string> member_texts;
    mutable std::vector<std::string> letter_texts;
};

chain_paths build_chain(const GRAPH* graph, int s, int a, int b);

// Path sets of every junction of the pair (a, b), in list order.
std::vector<chain_paths> build_chains(const GRAPH* graph, const JUNCTION* junction, int a, int b);

// One sound choice of paths of a chain.
struct chain_choice {
    const chain_paths* chain;
    std::size_t index;  // in chain->sound

    const std::vector<int>& to_first() const { return chain->to_first.paths[chain->sound[index].first]; }
    const std::vector<int>& to_second() const { return chain->to_second.paths[chain->sound[index].second]; }
    // Members from the first end up to the junction and down to the second end, each as "%04d ".
    const std::string& members(const GRAPH* graph) const;
    // Kin-type letters, without the marriage letter.
    const std::string& letters(const GRAPH* graph) const;
    // The marriage letter of the second end.
    char marriage_letter(const GRAPH* graph) const;

private:
    void format(const GRAPH* graph) const;
};

// The members of the chains placed so far in a ring, the first at level 0, the next at level 1,
// so that a further chain is tested against all of them in one pass over its own members.
class placed_chains {
public:
    // Places c at `level`, in place of the chain placed there before.
    void place(const GRAPH* graph, int level, const chain_choice& c);
    // Whether c has a member in common with a chain placed below `level`.
    bool meets(int level, const chain_choice& c) const;

private:
    std::vector<std::uint64_t> mark_;  // per vertex, the placement that marked it last
    std::uint64_t placements_ = 0;
    std::uint64_t at_level_[3] = {};
};

// The marriages line and the junction line of a ring vis file for n chains (1 to 3), appended to
// out; ends holds the vertices of the chain ends u, v (x, y, w, z) in walk order.
void append_ring_heading(std::string& out, const GRAPH* graph, const chain_choice* chains, const int* ends, int n);

// Calls visit for every sound choice of paths of one chain, in enumeration order.
template <typename Visit>
void for_each_sound_choice(const chain_paths& c, Visit visit)
{
    for (std::size_t k = 0; k < c.sound.size(); ++k)
        visit(chain_choice{&c, k});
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
