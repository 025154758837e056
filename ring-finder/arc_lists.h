#ifndef CYCLOR_ARC_LISTS_H
#define CYCLOR_ARC_LISTS_H

#include "graph.h"
#include "range.h"

#include <vector>

//! The parents and the children of each vertex of a graph, in the orders of in_list and out_list,
//! each kind in one array: the walks over many vertices read them with fewer trips to memory.
//! They are a copy, which a change to the graph leaves as it was.
class arc_lists {
public:
    void build(const GRAPH* graph);
    range<int> parents(int v) const { return of(parents_, v); }
    range<int> children(int v) const { return of(children_, v); }

private:
    struct lists {
        std::vector<int> first;  // per vertex where its list starts, and one past the last
        std::vector<int> all;
    };
    static void flatten(const std::vector<std::vector<int>>& from, lists& to);
    static range<int> of(const lists& l, int v)
    {
        const int* all = l.all.data();
        return {all + l.first[static_cast<std::size_t>(v)], all + l.first[static_cast<std::size_t>(v) + 1]};
    }

    lists parents_;
    lists children_;
};

#endif
