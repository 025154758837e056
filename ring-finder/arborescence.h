#ifndef CYCLOR_ARBORESCENCE_H
#define CYCLOR_ARBORESCENCE_H

#include "graph.h"
#include "range.h"

#include <cstddef>
#include <vector>

// Next pre-order and post-order numbers of the arborescence being built.
extern int cpre;
extern int cpost;

// The children of each vertex that lie in a set of vertices, in child order, in one table: those of
// v are children[first[v]] .. children[first[v + 1] - 1].
struct children_within {
    children_within(const GRAPH* graph, const std::vector<char>& within);
    range<int> of(int v) const
    {
        return {children.data() + first[static_cast<std::size_t>(v)],
                children.data() + first[static_cast<std::size_t>(v) + 1]};
    }

    std::vector<std::size_t> first;
    std::vector<int> children;
};

// Depth-first arborescence of one root and its descendants, with pre- and post-order
// numbers and the arcs met outside the tree. Ends the program on a cycle of descent.
class TREE {
public:
    int num_reached = 0;
    int root = -1;
    std::vector<int> tree_parent;
    std::vector<int> pre;
    std::vector<int> post;
    std::vector<std::vector<int>> f_in;  // tails of the non-tree arcs into each vertex
    std::vector<int> f_in_count;
    std::vector<std::vector<int>> f_out;  // heads of the non-tree arcs out of each vertex
    std::vector<int> f_out_count;
    std::vector<int> menor_post;  // smallest post number in the subtree
    std::vector<int> maior_pre;   // largest pre number in the subtree
    std::vector<int> post_to_vertex;
    std::vector<int> pre_to_vertex;

    void alloc_mem_init_tree(int n);
    void dealloc_tree(int n);
    // Builds the arborescence of root r. A tree already sized for the graph is reused:
    // only the vertices its previous root reached are reset.
    void arborescence(const GRAPH* graph, int r);
    // The same over the children in the table alone (r among the vertices it was made for): arcs
    // into other vertices are passed over.
    void arborescence(const GRAPH* graph, int r, const children_within& table);
    // Visits v and everything below it, depth first in child order, with a stack of its own
    // rather than the call stack, so any depth of descent is walked.
    void dfs_rec(const GRAPH* graph, int v);
    void print_tree(int n) const;

private:
    void reset_reached();
    void enter(int v);
    void leave(int v);
    range<int> children_of(const GRAPH* graph, int x) const;

    struct dfs_frame {
        int v;
        range<int> children_left;
    };
    std::vector<dfs_frame> dfs_stack_;
    const children_within* table_ = nullptr;  // the children the search may enter; null: all
};

// Stops the program on a cycle of descent with the report of the arborescence of the first root,
// in vertex order, that reaches one; returns when the society has none. Takes time in proportion
// to the individuals and arcs: only that one arborescence is built.
void check_descent(const GRAPH* graph);

#endif
