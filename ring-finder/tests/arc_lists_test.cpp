#include "arc_lists.h"

#include "test_graphs.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ints = std::vector<int>;

ints list_of(range<int> r)
{
    return ints(r.begin(), r.end());
}

TEST(ArcLists, EachVertexKeepsItsParentsAndChildrenInListOrder)
{
    // A doubled arc 0 -> 2, a vertex 3 with no arc, children added out of order, and 5 with three
    // parents, one more than its own places hold.
    GRAPH g = graph_from_arcs(6, {{1, 4}, {0, 2}, {0, 2}, {1, 2}, {0, 4}, {2, 5}, {0, 5}, {4, 5}});
    arc_lists lists;
    lists.build(&g);
    for (int v = 0; v < g.num_vertices; ++v) {
        EXPECT_EQ(list_of(lists.parents(v)), g.in_list[v]) << "parents of " << v;
        EXPECT_EQ(list_of(lists.children(v)), g.out_list[v]) << "children of " << v;
    }
    EXPECT_EQ(list_of(lists.children(0)), (ints{2, 2, 4, 5}));
    EXPECT_EQ(list_of(lists.parents(5)), (ints{2, 0, 4}));
    EXPECT_TRUE(lists.parents(3).empty());
    // Built again from another graph, they hold its arcs only.
    GRAPH other = graph_from_arcs(2, {{1, 0}});
    lists.build(&other);
    EXPECT_EQ(list_of(lists.parents(0)), (ints{1}));
    EXPECT_TRUE(lists.children(0).empty());
}

}  // namespace
