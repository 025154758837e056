#ifndef CYCLOR_CHAINS_H
#define CYCLOR_CHAINS_H

#include "graph.h"
#include "junction.h"
#include "path_texts.h"
#include "paths.h"
#include "range.h"
#include "round_marks.h"
#include "text_buffer.h"

#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <string_view>
#include <vector>

// One chain of a ring between a first and a second end: a junction s with a descent path from s to
// each end, the two paths meeting only at s. Its members and texts lie in memory that its builder
// or store owns.
struct chain {
    int s;
    const int* members;  // from the first end up to s and down to the second end, s once
    std::uint32_t num_members;
    // The members, each as "%04d ", and a line end; the kin-type letters and the marriage letter of
    // the second end; the letters again and a line end: text_size() bytes, read by the views below.
    const char* text;
    std::uint32_t members_size;
    std::uint32_t letters_size;

    std::string_view members_text() const { return {text, members_size}; }
    std::string_view members_line() const { return {text, members_size + 1}; }
    std::string_view letters() const { return {text + members_size + 1, letters_size}; }
    std::string_view letters_with_marriage() const { return {text + members_size + 1, letters_size + 1}; }
    std::string_view letters_line() const { return {text + members_size + letters_size + 2, letters_size + 1}; }
    std::size_t text_size() const { return members_size + 2 * letters_size + 3; }
};

// The chains of a pair of ends: junction after junction in list order, the chains of one junction
// in the enumeration order of their paths to the first end and then to the second end.
using chain_list = range<chain>;

// Builds chains: every choice of a descent path from a junction to each of its two ends that meets
// only at the junction is a chain. The descent paths are kept for the chains built after them.
class chain_builder {
public:
    // The descent paths are let go of once they take more than path_bound bytes.
    explicit chain_builder(std::size_t path_bound = path_texts::default_bound) : paths_(path_bound) {}

    // Adds the chains through s of a and b; may stop the run on the path limit.
    void add(const GRAPH* graph, int s, int a, int b);
    // Adds the chains of every junction of (a, b), in list order.
    void add_all(const GRAPH* graph, junction_list junctions, int a, int b);
    // The chains added since the last clear; they last until the next add or clear.
    chain_list chains();
    // Whether seeking the paths from s to t would stop the run on the path limit.
    bool too_many_paths(const GRAPH* graph, int s, int t) { return paths_.too_many_paths(graph, s, t); }
    // Whether too_many_paths(graph, s, t) holds for some s.
    bool too_many_paths_to(const GRAPH* graph, int t) { return paths_.too_many_paths_to(graph, t); }
    // The same chains copied into memory from `memory`, which they last as long as; the bytes taken
    // go into *size.
    chain_list copy_into(std::pmr::memory_resource& memory, std::size_t* size) const;
    void clear();

private:
    // Marks the members of `path`, so that the paths tested against it next are tested in one pass.
    void mark_path(const GRAPH* graph, const path_texts::path& path);
    // Whether `path` meets the marked path anywhere but at its start, the junction.
    bool meets_marked(const path_texts::path& path) const;

    path_texts paths_;
    round_marks<std::uint32_t> path_marks_;
    std::vector<chain> chains_;  // their members and texts lie in members_ and text_, in order
    std::vector<int> members_;
    text_buffer text_;
};

// The chains of the pairs of ends that orientations need: built the first time a pair is met and
// kept for the orientations that meet it again, within a bound of memory.
class chain_store {
public:
    static constexpr std::size_t default_bound = std::size_t{16} << 20;
    // The bound: kept chains are let go of once they take more than this many bytes, and the
    // descent paths they are made of once those take more than half as many.
    explicit chain_store(std::size_t bound = default_bound);

    // The chains of (a, b); building them may stop the run on the path limit, as it would whenever
    // they are built. With the place of the pair's cell among the stored cells (stored_cell) known,
    // it is given as `cell`.
    chain_list chains(const GRAPH* graph, const JUNCTION* junction, int a, int b);
    chain_list chains(const GRAPH* graph, const JUNCTION* junction, int a, int b, std::ptrdiff_t cell);
    // Makes sure that the path sets of (a, b), whose cell is given (-1 for none), hold no more paths
    // than the limit, unless they were built before: the path limit then stops the run where
    // building them would.
    void make_sure_built(const GRAPH* graph, const JUNCTION* junction, int a, int b, std::ptrdiff_t cell)
    {
        // The junctions of (a, b) are tested only when some vertex has too many paths to a or to b,
        // which few ends have: most calls end here.
        if (cell != -1 && (builder_.too_many_paths_to(graph, a) || builder_.too_many_paths_to(graph, b)))
            make_sure_junctions_within_limit(graph, junction, a, b, cell);
    }
    // Whether building the chains of some stored cell would stop the run on the path limit.
    bool any_past_limit(const GRAPH* graph, const JUNCTION* junction);
    // Lets go of the kept chains once they pass the bound; what chains() returned before is gone.
    void trim()
    {
        if (kept_size_ > bound_)
            release();
    }
    // How many times the store has let go of its chains.
    std::size_t releases() const { return releases_; }

private:
    void size_for(const JUNCTION* junction);
    void release();
    void make_sure_junctions_within_limit(const GRAPH* graph, const JUNCTION* junction, int a, int b,
                                          std::ptrdiff_t cell);

    // Per stored cell of the junction lists and direction (2c for a < b, 2c + 1 for a > b): where
    // its chains are kept in kept_, plus one; 0 when they are not.
    std::vector<std::uint32_t> kept_at_;
    std::vector<chain_list> kept_;
    std::vector<std::size_t> kept_for_;  // the place in kept_at_ of each entry of kept_
    std::vector<bool> built_;            // per stored cell: its path sets were built once
    std::pmr::monotonic_buffer_resource memory_;
    std::size_t kept_size_ = 0;
    std::size_t bound_;
    std::size_t releases_ = 0;
    chain_builder builder_;
};

// The members of the chains placed so far in a ring, the first at level 0, the next at level 1,
// so that a further chain is tested against all of them in one pass over its own members.
class placed_chains {
public:
    // Places c at `level`, 0 or 1, in place of the chain placed there before.
    void place(const GRAPH* graph, int level, const chain& c);
    // Whether c has a member in common with a chain placed at `level` or below.
    bool meets(int level, const chain& c) const { return meets(level, c.members, c.members + c.num_members); }
    // The same for the members of c other than its two ends, which all chains of one pair of ends
    // share: those are tested once, with holds().
    bool meets_inside(int level, const chain& c) const
    {
        return c.num_members > 2 && meets(level, c.members + 1, c.members + c.num_members - 1);
    }
    // Whether v is a member of a chain placed at `level` or below.
    bool holds(int level, int v) const { return meets(level, &v, &v + 1); }

private:
    bool meets(int level, const int* first, const int* last) const
    {
        const std::uint64_t lowest = at_level_[0], highest = at_level_[level];
        for (const int* v = first; v != last; ++v)
            if (marks_.stamp(*v) == lowest || marks_.stamp(*v) == highest)
                return true;
        return false;
    }

    round_marks<std::uint64_t> marks_;                                    // a round per placement, which never run out
    std::uint64_t at_level_[2] = {~std::uint64_t{0}, ~std::uint64_t{0}};  // no vertex bears ~0
};

// Calls visit for every chain of (a, b) through the junctions of the list, with one junction's path
// sets built at a time: the chains of a junction are visited before the next junction's paths are sought.
template <typename Visit>
void for_each_chain_by_junction(chain_builder& builder, const GRAPH* graph, junction_list junctions, int a, int b,
                                Visit visit)
{
    for (int s : junctions) {
        builder.clear();
        builder.add(graph, s, a, b);
        for (const chain& c : builder.chains())
            visit(c);
    }
}

#endif
