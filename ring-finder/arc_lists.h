#ifndef CYCLOR_ARC_LISTS_H
#define CYCLOR_ARC_LISTS_H

#include "graph.h"
#include "range.h"
#include "vertex_lists.h"

//! The parents and the children of each vertex of a graph, in the orders of in_list and out_list,
//! kept close together in memory: the walks over many vertices wait less for them. They are a copy,
//! which a change to the graph leaves as it was.
class arc_lists {
public:
    void build(const GRAPH* graph)
    {
        parents_.assign(graph->in_list);
        children_.assign(graph->out_list);
    }
    range<int> parents(int v) const { return parents_[v]; }
    range<int> children(int v) const { return children_[v]; }

private:
    short_lists<2> parents_;  //!< two parents at most, but in graphs of several parents
    flat_lists children_;     //!< families differ in size, so their lists are not padded
};

#endif
