/*
 * Builds an adjacency index of a drawing's edges. For each node, at_ holds a run of incidences,
 * each naming the edge, the node at its other end, and whether the edge leaves this node. A lookup
 * scans only one node's run and returns the first matching edge in edge order, or -1.
 */
#include "edge_index.h"

#include <cstddef>

void edge_index::build(int nodes, const std::vector<int>& source, const std::vector<int>& target)
{
    const std::size_t edges = source.size();
    // This is a counting sort. start_[v+1] first counts v's incidences, then the prefix sums turn
    // start_[v] into v's first slot. Example: on 2 nodes, edges 0:(0,1) and 1:(1,1) give counts 0,
    // 1, 2 and starts 0, 1, 3.
    start_.assign(static_cast<std::size_t>(nodes) + 1, 0);
    for (std::size_t e = 0; e < edges; ++e) {
        ++start_[source[e] + 1];
        if (target[e] != source[e])  // a loop is listed once
            ++start_[target[e] + 1];
    }
    for (std::size_t p = 1; p < start_.size(); ++p)
        start_[p] += start_[p - 1];
    at_.resize(static_cast<std::size_t>(start_.back()));
    // Each node's fill cursor starts as a copy of its first slot.
    std::vector<int> next(start_.begin(), start_.end() - 1);
    for (std::size_t e = 0; e < edges; ++e) {
        const int edge = static_cast<int>(e);
        at_[next[source[e]]++] = {edge, target[e], true};
        if (target[e] != source[e])
            at_[next[target[e]]++] = {edge, source[e], false};
    }
}

void edge_index::clear()
{
    // The memory goes back too, so that a smaller drawing read next does not keep it.
    start_ = std::vector<int>();
    at_ = std::vector<incidence>();
}

template <typename Wanted>
int edge_index::first_at(int node, int other, Wanted wanted) const
{
    // A node of -1, or one beyond the nodes indexed, finds nothing.
    if (node < 0 || static_cast<std::size_t>(node) + 1 >= start_.size())
        return -1;
    for (int k = start_[node]; k < start_[node + 1]; ++k)
        if (at_[k].other == other && wanted(at_[k]))
            return at_[k].edge;
    return -1;
}

int edge_index::first_from_to(int from, int to) const
{
    return first_at(from, to, [](const incidence& i) { return i.leaves; });
}

int edge_index::first_between(int a, int b) const
{
    return first_at(a, b, [](const incidence&) { return true; });
}
