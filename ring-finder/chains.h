#ifndef CYCLOR_CHAINS_H
#define CYCLOR_CHAINS_H

#include "graph.h"
#include "junction.h"
#include "paths.h"

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The descent paths of one chain through junction s: to its first end and to its second end.
struct chain_paths {
    int s;
    PATHS to_first;
    PATHS to_second;
    // The choices (p, q) of a path to each end that meet only at the junction, in enumeration order.
    std::vector<std::pair<int, int>> sound;
    // The members and the letters of each sound choice, formatted when first written, so that a
    // chain that goes into many rings is formatted once: those of choice k lie in `texts` from
    // text_first[k][0] and from text_first[k][1], up to text_first[k][2].
    mutable std::string texts;
    mutable std::vector<std::array<std::uint32_t, 3>> text_first;
};

chain_paths build_chain(const GRAPH* graph, int s, int a, int b);

// Path sets of every junction of the pair (a, b), in list order.
std::vector<chain_paths> build_chains(const GRAPH* graph, const JUNCTION* junction, int a, int b);

// The path sets of the pairs of chain ends that orientations need: built the first time a pair is
// met and kept for the orientations that meet it again, within a bound of memory.
class chain_store {
public:
    // The bound: path sets are let go of once they hold more than this many vertices of paths,
    // each path and each junction counted as some more for what it takes besides.
    explicit chain_store(std::size_t bound = 1 << 20) : bound_(bound) {}

    // The path sets of every junction of (a, b), in list order; building them may stop the run on
    // the path limit, as it would whenever they are built.
    const std::vector<chain_paths>& chains(const GRAPH* graph, const JUNCTION* junction, int a, int b);
    // Makes sure that the path sets of (a, b) hold no more paths than the limit, unless they were
    // built before: the path limit then stops the run where building them would.
    void make_sure_built(const GRAPH* graph, const JUNCTION* junction, int a, int b);
    // Lets go of the kept path sets once they pass the bound; what chains() returned before is gone.
    void trim();

private:
    void size_for(const JUNCTION* junction);

    // Per stored cell of the junction lists and direction (2c for a < b, 2c + 1 for a > b): where
    // its path sets are kept, plus one; 0 when they are not.
    std::vector<std::uint32_t> kept_at_;
    std::deque<std::vector<chain_paths>> kept_;  // growing keeps what chains() returned in place
    std::vector<std::size_t> kept_for_;          // the place in kept_at_ of each entry of kept_
    std::vector<bool> built_;                    // per stored cell: its path sets were built once
    std::size_t kept_size_ = 0;
    std::size_t bound_;
};

// One sound choice of paths of a chain.
struct chain_choice {
    const chain_paths* chain;
    std::size_t index;  // in chain->sound

    const std::vector<int>& to_first() const { return chain->to_first.paths[chain->sound[index].first]; }
    const std::vector<int>& to_second() const { return chain->to_second.paths[chain->sound[index].second]; }
    // Members from the first end up to the junction and down to the second end, each as "%04d ".
    std::string_view members(const GRAPH* graph) const;
    // Kin-type letters, without the marriage letter.
    std::string_view letters(const GRAPH* graph) const;
    // The marriage letter of the second end.
    char marriage_letter(const GRAPH* graph) const;

private:
    const std::array<std::uint32_t, 3>& formatted(const GRAPH* graph) const;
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

// The text that all rings of one orientation share, formatted once: for n chains (1 to 3) whose
// ends u, v (x, y, w, z) are given in walk order, the marriages line of the ring vis file, the
// ends of each chain on its junction line and the spouses after "||" on the ring per line.
class ring_frame {
public:
    ring_frame(const GRAPH* graph, const int* ends, int n);
    // The marriages line and the junction line of a ring of these chains, appended to out.
    void append_heading(std::string& out, const GRAPH* graph, const chain_choice* chains) const;
    // "||", the middle marriages from the last to the first, the closing one, a line end.
    const std::string& spouses() const { return spouses_; }

private:
    int n_;
    std::string marriages_;
    std::string chain_ends_[3];
    std::string spouses_;
};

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
