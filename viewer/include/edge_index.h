#ifndef VISTALOOM_EDGE_INDEX_H
#define VISTALOOM_EDGE_INDEX_H

#include <vector>

// The edges at each node of one drawing in ascending order, so that the edges
// joining two nodes are found among the edges of one of them.
class edge_index {
public:
    // Indexes the edges of a drawing of `nodes` nodes whose ends are the node
    // positions in `source` and `target`; replaces what was held.
    void build(int nodes, const std::vector<int>& source, const std::vector<int>& target);
    void clear();
    // First edge from node position `from` to `to`; -1 when none.
    int first_from_to(int from, int to) const;
    // First edge joining node positions a and b in either direction; -1 when none.
    int first_between(int a, int b) const;

private:
    struct incidence {
        int edge;     // the edge's index
        int other;    // the node at its other end
        bool leaves;  // the edge leaves this node (it is the edge's source)
    };

    // First incidence at `node` with `other` at its far end that `wanted` accepts; -1 when none.
    template <typename Wanted>
    int first_at(int node, int other, Wanted wanted) const;

    // The incidences of node p are at_[start_[p]] to at_[start_[p + 1] - 1].
    std::vector<int> start_;
    std::vector<incidence> at_;
};

#endif
