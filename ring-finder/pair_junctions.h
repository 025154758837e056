#ifndef CYCLOR_PAIR_JUNCTIONS_H
#define CYCLOR_PAIR_JUNCTIONS_H

#include "bottom_up_walk.h"
#include "graph.h"
#include "round_marks.h"

#include <cstdint>
#include <vector>

// The junctions of one pair of individuals a and b at a time, walking only their ancestors. Turn
// the arcs of the ancestors upwards and add a start with arcs to a and b: two descent paths from s,
// one to a and one to b, meet only at s exactly when no one vertex other than the start and s lies
// on every way from the start up to s, that is when the start is the immediate dominator of s.
// a itself is a junction when b descends from it, and b when a does. The society must have no
// cycle of descent.
class pair_junctions {
public:
    explicit pair_junctions(const GRAPH* graph);
    // The junctions of a and b, two different vertices, ascending, in place of what out held.
    void find(int a, int b, std::vector<int>& out);

private:
    static constexpr int start = -1;

    // Marks a and its ancestors not marked yet, listing them; true when `other` is among the
    // ancestors met (other descends from nothing marked before).
    bool mark_ancestors(int a, int other);
    int depth_of(int v) const { return v == start ? 0 : depth_[v]; }
    int common_dominator(int x, int y) const;

    const GRAPH* graph_;
    round_marks<std::uint32_t> marked_;  // the ancestors of a and b
    std::vector<int> ancestors_;         // the marked vertices
    std::vector<int> dominator_;         // immediate dominator of each marked vertex, or start
    std::vector<int> depth_;             // depth of each marked vertex below the start
    bottom_up_walk walk_;
};

#endif
