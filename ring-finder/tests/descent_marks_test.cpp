#include "descent_marks.h"

#include "paths.h"
#include "test_graphs.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Levels 0 to `levels` - 1 of two vertices each, 2l and 2l + 1, each a parent of both vertices of
// the level below: a vertex has 2^(d - 1) descent paths to a vertex d levels below it.
GRAPH ladder(int levels)
{
    std::vector<std::pair<int, int>> arcs;
    for (int v = 0; v + 2 < 2 * levels; ++v)
        arcs.insert(arcs.end(), {{v, 2 * (v / 2 + 1)}, {v, 2 * (v / 2 + 1) + 1}});
    return graph_from_arcs(2 * levels, arcs);
}

// The descent paths from v to t, counted by plain recursion.
int paths_between(const GRAPH& g, int v, int t)
{
    int paths = v == t ? 1 : 0;
    for (int c : g.out_list[v])
        paths += paths_between(g, c, t);
    return paths;
}

TEST(DescentMarks, MarksOfMoreTargetsThanAreKeptEachHoldTheirAncestorsOnly)
{
    GRAPH g = ladder(10);
    descent_marks marks;
    // Every target twice over, more than the kept ones, and then the latest again: each marking
    // clears what the target it replaces had marked.
    std::vector<int> targets;
    for (int round = 0; round < 2; ++round)
        for (int t = g.num_vertices - 1; t >= 0; --t)
            targets.push_back(t);
    targets.push_back(3);
    for (int t : targets) {
        const target_marks& m = marks.towards(&g, t);
        EXPECT_EQ(m.target(), t);
        EXPECT_EQ(static_cast<int>(m.ancestors().size()), 2 * (t / 2) + 1);  // the levels above, and t
        for (int v = 0; v < g.num_vertices; ++v)
            EXPECT_EQ(m.reaches(v), paths_between(g, v, t) > 0) << "vertex " << v << ", target " << t;
    }
}

TEST(DescentMarks, TooManyPathsAgreesWithTheCountOfEveryPair)
{
    // Between levels five apart lie sixteen paths, past the limit; four apart, eight.
    GRAPH g = ladder(8);
    descent_marks marks;
    for (int t = 0; t < g.num_vertices; ++t) {
        bool some = false;
        for (int s = 0; s < g.num_vertices; ++s) {
            const bool crowded = paths_between(g, s, t) > max_paths_by_vertex_pair;
            EXPECT_EQ(marks.too_many_paths(&g, s, t), crowded) << s << " to " << t;
            some = some || crowded;
        }
        EXPECT_EQ(marks.too_many_paths_to(&g, t), some) << "to " << t;
    }
}

TEST(DescentMarks, ManyPathsFromTheRootsButFewFromEachAncestor)
{
    // Eleven roots with one path each to 11; the vertex 12 with eleven paths to 14.
    std::vector<std::pair<int, int>> arcs;
    for (int r = 0; r < 11; ++r)
        arcs.push_back({r, 11});
    for (int k = 0; k < 11; ++k)
        arcs.push_back({12, 13});
    arcs.push_back({13, 14});
    GRAPH g = graph_from_arcs(15, arcs);
    descent_marks marks;
    EXPECT_FALSE(marks.too_many_paths_to(&g, 11));
    EXPECT_TRUE(marks.too_many_paths_to(&g, 14));
    EXPECT_TRUE(marks.too_many_paths(&g, 12, 14));
    EXPECT_FALSE(marks.too_many_paths(&g, 13, 14));
    EXPECT_FALSE(marks.too_many_paths_to(&g, 12));
}

}  // namespace
