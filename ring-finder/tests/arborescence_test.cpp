/*
 * Tests TREE::arborescence, the depth-first tree it grows from a root over a GRAPH built by
 * graph_from_arcs. The tests check the pre- and post-order numbers, the tree parents and the
 * tables that map those numbers back to vertices. They also check the arcs outside the tree, kept
 * in per-vertex f_in and f_out lists with counts, and the text of print_tree. A tree run first
 * from root 0 and then from another root must equal a fresh tree in every field. A children_within
 * table confines the search to a set of vertices.
 */
#include "arborescence.h"

#include "test_graphs.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using ints = std::vector<int>;

// 0 -> 1, 0 -> 2, 1 -> 3, 2 -> 3; 4 stands apart. 3 is reached through both 1 and 2.
GRAPH diamond()
{
    return graph_from_arcs(5, {{0, 1}, {0, 2}, {1, 3}, {2, 3}});
}

TEST(Arborescence, NumbersTheDescendantsAndRecordsTheArcsOutsideTheTree)
{
    GRAPH g = diamond();
    TREE t;
    t.arborescence(&g, 0);
    EXPECT_EQ(t.num_reached, 4);
    EXPECT_EQ(t.root, 0);
    EXPECT_EQ(t.tree_parent, (ints{-1, 0, 0, 1, -1}));
    // The search goes 0, 1, 3, then 2, since 3 is reached through 1 first; 3 finishes first, so
    // its post number is 0, and unreached 4 keeps -1 everywhere.
    EXPECT_EQ(t.pre, (ints{0, 1, 3, 2, -1}));
    EXPECT_EQ(t.post, (ints{3, 1, 2, 0, -1}));
    // These equal the smallest post number in each subtree: 1's subtree {1, 3} has posts 1 and 0,
    // giving 0. maior_pre is likewise the largest pre number: 2 for {1, 3}.
    EXPECT_EQ(t.menor_post, (ints{0, 0, 2, 0, -1}));
    EXPECT_EQ(t.maior_pre, (ints{3, 2, 3, 2, -1}));
    EXPECT_EQ(t.post_to_vertex, (ints{3, 1, 2, 0, -1}));
    EXPECT_EQ(t.pre_to_vertex, (ints{0, 1, 3, 2, -1}));
    // Arc 2 -> 3 meets 3 already numbered, so it goes to both lists once, as the counts show.
    EXPECT_EQ(t.f_in[3], (ints{2}));
    EXPECT_EQ(t.f_out[2], (ints{3}));
    EXPECT_EQ(t.f_in_count, (ints{0, 0, 0, 1, 0}));
    EXPECT_EQ(t.f_out_count, (ints{0, 0, 1, 0, 0}));
}

// Tying every field into one tuple lets a single EXPECT_EQ compare whole trees.
auto every_field(const TREE& t)
{
    return std::tie(t.num_reached, t.root, t.tree_parent, t.pre, t.post, t.f_in, t.f_in_count, t.f_out, t.f_out_count,
                    t.menor_post, t.maior_pre, t.post_to_vertex, t.pre_to_vertex);
}

TEST(Arborescence, AReusedTreeEqualsAFreshOne)
{
    GRAPH g = diamond();
    for (int root = 0; root < 5; ++root) {
        TREE reused;
        // The first run fills the tables from root 0, so the second run must leave no trace of it.
        reused.arborescence(&g, 0);
        reused.arborescence(&g, root);
        TREE fresh;
        fresh.arborescence(&g, root);
        EXPECT_EQ(every_field(reused), every_field(fresh)) << "root " << root;
    }
}

TEST(Arborescence, ATableOfChildrenWithinASetPassesOverTheOthers)
{
    // 0 -> 1 -> 3, 0 -> 2 -> 3, 3 -> 4, 2 -> 5 twice; 1 and 4 lie outside the set.
    GRAPH g = graph_from_arcs(6, {{0, 1}, {0, 2}, {1, 3}, {2, 3}, {3, 4}, {2, 5}, {2, 5}});
    // Vertices 1 and 4 hold 0, so they lie outside the set.
    const std::vector<char> within = {1, 0, 1, 1, 0, 1};
    const children_within table(&g, within);
    EXPECT_EQ(ints(table.of(0).begin(), table.of(0).end()), (ints{2}));
    // The doubled arc 2 -> 5 stays doubled in the table.
    EXPECT_EQ(ints(table.of(2).begin(), table.of(2).end()), (ints{3, 5, 5}));
    EXPECT_TRUE(table.of(1).empty());
    EXPECT_TRUE(table.of(3).empty());
    // The same arborescence as over the graph without the arcs that touch 1 or 4, reused or fresh.
    GRAPH inside = graph_from_arcs(6, {{0, 2}, {2, 3}, {2, 5}, {2, 5}});
    for (int root : {0, 2, 3}) {
        TREE reused;
        reused.arborescence(&g, 0);
        reused.arborescence(&g, root, table);
        TREE expected;
        expected.arborescence(&inside, root);
        EXPECT_EQ(every_field(reused), every_field(expected)) << "root " << root;
    }
}

TEST(Arborescence, ALeafRootAndADoubledChild)
{
    GRAPH g = graph_from_arcs(2, {{0, 1}, {0, 1}});
    TREE t;
    // A root with no children reaches only itself and takes 0 in every order.
    t.arborescence(&g, 1);
    EXPECT_EQ(t.num_reached, 1);
    EXPECT_EQ(t.pre[1], 0);
    EXPECT_EQ(t.post[1], 0);
    EXPECT_EQ(t.menor_post[1], 0);
    EXPECT_EQ(t.maior_pre[1], 0);
    t.arborescence(&g, 0);
    // The second copy of the arc is met once its head is finished.
    EXPECT_EQ(t.f_in[1], (ints{0}));
    EXPECT_EQ(t.f_out[0], (ints{1}));
}

TEST(Arborescence, PrintTreeDumpsEveryTable)
{
    GRAPH g = diamond();
    TREE t;
    t.arborescence(&g, 0);
    testing::internal::CaptureStdout();
    t.print_tree(5);
    const std::string dashes = "-------------------------------\n";
    const std::string numbers = "  0   1   2   3   4 \n";
    // Each table prints its heading, then the vertex numbers between dashed rules, then its
    // values.
    auto block = [&](const std::string& heading, const std::string& values) {
        return heading + "\n" + dashes + numbers + dashes + values + "\n";
    };
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              block("Parents:", " -1   0   0   1  -1 ")
                  + "(pre,post)\n"
                    "   0: (   0,   3)\n"
                    "   1: (   1,   1)\n"
                    "   2: (   3,   2)\n"
                    "   3: (   2,   0)\n"
                    "   4: (  -1,  -1)\n"
                  + block("post-to-vertex:", "  3   1   2   0  -1 ") + block("pre-to-vertex:", "  0   1   3   2  -1 ")
                  + block("menor-post:", "  0   0   2   0  -1 ") + block("maior-pre:", "  3   2   3   2  -1 ")
                  + "Tree F list - in\n3<-2 \nTree F list - out\n2->3 \n");
}

}  // namespace
