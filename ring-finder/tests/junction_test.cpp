/*
 * Checks JUNCTION against a brute-force definition: s is a junction of a and b when descent paths
 * from s to a and from s to b share no vertex after s. A fixed family tests named relations.
 * Random acyclic societies test all_pairs_all_junctions, junctions_of_pairs and junctions_among,
 * and also the packed layout, where row_first splits cell_partner into rows and cell_first splits
 * cell_junctions into cells, together with stored_cell lookup. Further tests cover doubled arcs
 * and the labelling helpers.
 */
#include "junction.h"

#include "test_graphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>

namespace {

using ints = std::vector<int>;

// The list is copied into a vector so EXPECT_EQ can compare it with a brace list and print both on
// failure.
ints list_of(const JUNCTION& j, int a, int b)
{
    junction_list l = j.junctions(a, b);
    return ints(l.begin(), l.end());
}

TEST(Junction, ListsOfTheCousinsFamily)
{
    GRAPH g = cousins_family();
    JUNCTION j;
    j.all_pairs_all_junctions(&g);
    const struct {
        int a, b;
        ints expected;
    } cases[] = {
        {2, 3, {0, 1}}, {3, 2, {0, 1}},  // siblings: both parents
        {4, 5, {0, 1}},                  // children of siblings
        {3, 4, {0, 1}},                  // aunt and nephew
        {2, 4, {2}},                     // father and son: the father alone
        {0, 4, {0}},    {1, 5, {1}},     // grandparent and grandchild
        {0, 1, {}},     {4, 4, {}},      // no common ancestor; a vertex with itself
    };
    // Streaming the pair identifies which case failed, since the loop reports them all under one
    // test.
    for (const auto& c : cases)
        EXPECT_EQ(list_of(j, c.a, c.b), c.expected) << c.a << " " << c.b;
}

// In the chain 0 -> 1 -> {2, 3}, both paths from 0 pass through 1, so only 1 joins the siblings.
// For 0 and its descendant 3, the path to 0 is 0 alone, so 0 itself is the junction.
TEST(Junction, AGrandparentIsNoJunctionOfSiblings)
{
    GRAPH g = graph_from_arcs(4, {{0, 1}, {1, 2}, {1, 3}});
    JUNCTION j;
    j.all_pairs_all_junctions(&g);
    EXPECT_EQ(list_of(j, 2, 3), (ints{1}));
    EXPECT_EQ(list_of(j, 0, 3), (ints{0}));
}

// All descent paths from s to t, by plain recursion.
void paths_between(const GRAPH& g, int v, int t, ints& path, std::vector<ints>& found)
{
    // The vertex is pushed on entry and popped on every return, so one buffer serves the whole
    // recursion and comes back empty. Each path that reaches t is copied as found, so the order
    // follows out_list.
    path.push_back(v);
    if (v == t)
        found.push_back(path);
    else
        for (int c : g.out_list[v])
            paths_between(g, c, t, path, found);
    path.pop_back();
}

// The junctions of a and b straight from their definition: two paths that meet only at s.
ints junctions_by_definition(const GRAPH& g, int a, int b)
{
    // A vertex paired with itself has no junction, which matches the {4, 4} case of the cousins
    // family.
    ints result;
    if (a == b)
        return result;
    // Every vertex is tried as s in ascending order, so the result is ascending, the order the
    // stored lists are checked for below.
    for (int s = 0; s < g.num_vertices; ++s) {
        std::vector<ints> to_a, to_b;
        ints path;
        // Both searches reuse the same path buffer, which paths_between leaves empty after each
        // call.
        paths_between(g, s, a, path, to_a);
        paths_between(g, s, b, path, to_b);
        bool found = false;
        // The first element of each path is s itself and is skipped, so one pair of paths that
        // meets nowhere else is enough. When s equals a, the path to a has nothing after s,
        // none_of holds, and s counts as a junction as soon as any path reaches b.
        for (const ints& p : to_a)
            for (const ints& q : to_b)
                found = found || std::none_of(p.begin() + 1, p.end(), [&](int x) {
                            return std::find(q.begin() + 1, q.end(), x) != q.end();
                        });
        if (found)
            result.push_back(s);
    }
    return result;
}

// A random acyclic society of 3 to 10 vertices: parents drawn from earlier vertices of a shuffled
// order, now and then the same parent twice.
GRAPH random_society(std::mt19937& random)
{
    // The random draw gives n from 3 to 10.
    const int n = 3 + static_cast<int>(random() % 8);
    ints generation_order(n);
    std::iota(generation_order.begin(), generation_order.end(), 0);
    std::shuffle(generation_order.begin(), generation_order.end(), random);
    std::vector<std::pair<int, int>> arcs;
    // Parents come only from vertices earlier in the shuffled order, which keeps the graph
    // acyclic; the first vertex in that order, with rank 0, gets no parents.
    for (int child = 0; child < n; ++child) {
        int rank = static_cast<int>(std::find(generation_order.begin(), generation_order.end(), child)
                                    - generation_order.begin());
        if (rank == 0)
            continue;
        // A child gets 0 to 2 parent arcs. With chance 1/8 an arc reuses first, and an independent
        // draw can also repeat a parent, so doubled arcs occur.
        int parents = static_cast<int>(random() % 3);
        int first = generation_order[random() % rank];
        for (int k = 0; k < parents; ++k)
            arcs.push_back({random() % 8 == 0 ? first : generation_order[random() % rank], child});
    }
    return graph_from_arcs(n, arcs);
}

TEST(Junction, RandomSocietiesAgreeWithTheDefinition)
{
    // A fixed seed makes every round reproducible; ASSERT_EQ stops at the first disagreement, and
    // the message names the round and pair.
    std::mt19937 random(2024);
    for (int round = 0; round < 300; ++round) {
        GRAPH g = random_society(random);
        const int n = g.num_vertices;
        JUNCTION j;
        j.all_pairs_all_junctions(&g);
        for (int a = 0; a < n; ++a)
            for (int b = 0; b < n; ++b)
                ASSERT_EQ(list_of(j, a, b), junctions_by_definition(g, a, b))
                    << "round " << round << ", pair " << a << " " << b;
    }
}

// Each row's partners must ascend and start above the row's own vertex, because previous is the
// vertex itself for the first cell. So each unordered pair is stored at most once, under its lower
// vertex. Every stored cell must hold a non-empty, strictly ascending list: adjacent_find with
// greater_equal finds any neighbour that is not smaller than the one after it.
TEST(Junction, StoredCellsAscendInEachRowAndAreFoundByTheirPairs)
{
    std::mt19937 random(5);
    for (int round = 0; round < 300; ++round) {
        GRAPH g = random_society(random);
        JUNCTION j;
        j.all_pairs_all_junctions(&g);
        const std::size_t n = static_cast<std::size_t>(g.num_vertices);
        ASSERT_EQ(j.row_first.size(), n + 1);
        ASSERT_EQ(j.row_first[0], 0u);
        ASSERT_EQ(j.row_first[n], j.cell_partner.size());
        ASSERT_EQ(j.cell_first.size(), j.cell_partner.size() + 1);
        ASSERT_EQ(j.cell_first[0], 0u);
        ASSERT_EQ(j.cell_first.back(), j.cell_junctions.size());
        for (std::size_t a = 0; a < n; ++a)
            for (std::size_t c = j.row_first[a]; c < j.row_first[a + 1]; ++c) {
                const int previous = c == j.row_first[a] ? static_cast<int>(a) : j.cell_partner[c - 1];
                EXPECT_LT(previous, j.cell_partner[c]) << "round " << round << ", cell " << c;
                const junction_list l = j.junctions_in(static_cast<std::ptrdiff_t>(c));
                EXPECT_FALSE(l.empty()) << "round " << round << ", cell " << c;
                EXPECT_TRUE(std::adjacent_find(l.begin(), l.end(), std::greater_equal<int>()) == l.end())
                    << "round " << round << ", cell " << c;
            }
        // Each pair finds its own cell, either way round, and a pair without one finds none.
        for (int a = 0; a < g.num_vertices; ++a)
            for (int b = 0; b < g.num_vertices; ++b) {
                // The expected cell comes from scanning the lower vertex's row, so stored_cell
                // must answer the same for (a, b) and (b, a), and -1 when there is no cell or when
                // a equals b.
                const int low = std::min(a, b), high = std::max(a, b);
                std::ptrdiff_t expected = -1;
                for (std::size_t c = j.row_first[low]; c < j.row_first[low + 1]; ++c)
                    if (a != b && j.cell_partner[c] == high)
                        expected = static_cast<std::ptrdiff_t>(c);
                ASSERT_EQ(j.stored_cell(a, b), expected) << "round " << round << ", pair " << a << " " << b;
            }
    }
}

TEST(Junction, ChosenPairsAndMembersGetTheirListsAndNoOthers)
{
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        GRAPH g = random_society(random);
        const int n = g.num_vertices;
        std::vector<std::pair<int, int>> pairs;
        ints members;
        // Up to four pairs and members are drawn, with repeats and pairs of a vertex with itself
        // allowed; the expected list for such a pair is empty anyway.
        for (int k = static_cast<int>(random() % 5); k > 0; --k) {
            pairs.push_back({static_cast<int>(random() % n), static_cast<int>(random() % n)});
            members.push_back(static_cast<int>(random() % n));
        }
        JUNCTION of_pairs, among;
        of_pairs.junctions_of_pairs(&g, pairs);
        among.junctions_among(&g, members);
        for (int a = 0; a < n; ++a)
            for (int b = 0; b < n; ++b) {
                const ints expected = junctions_by_definition(g, a, b);
                const bool chosen = std::count(pairs.begin(), pairs.end(), std::make_pair(a, b)) > 0
                                    || std::count(pairs.begin(), pairs.end(), std::make_pair(b, a)) > 0;
                const bool both_members = std::count(members.begin(), members.end(), a) > 0
                                          && std::count(members.begin(), members.end(), b) > 0;
                // A chosen pair gets its full list in either order; every other pair must stay
                // empty, so no list leaks beyond what was asked.
                ASSERT_EQ(list_of(of_pairs, a, b), chosen ? expected : ints{})
                    << "round " << round << ", pair " << a << " " << b;
                ASSERT_EQ(list_of(among, a, b), both_members ? expected : ints{})
                    << "round " << round << ", pair " << a << " " << b;
            }
    }
}

// Doubled arcs 0 -> 1 and 1 -> 3 double the paths through them, but the junctions are a set of
// vertices, so every list must match the single-arc graph.
TEST(Junction, ADoubledArcChangesNoList)
{
    GRAPH single = graph_from_arcs(4, {{0, 1}, {0, 2}, {1, 3}});
    GRAPH doubled = graph_from_arcs(4, {{0, 1}, {0, 1}, {0, 2}, {1, 3}, {1, 3}});
    JUNCTION js, jd;
    js.all_pairs_all_junctions(&single);
    jd.all_pairs_all_junctions(&doubled);
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b)
            EXPECT_EQ(list_of(js, a, b), list_of(jd, a, b));
}

TEST(Junction, HelpersOfTheLabelling)
{
    GRAPH g = graph_from_arcs(3, {{0, 1}, {1, 2}});
    TREE t;
    t.arborescence(&g, 0);
    EXPECT_EQ(Vertex(&t, 0), -1);
    EXPECT_EQ(Vertex(&t, 1), 2);  // post number 0: the first vertex finished
    JUNCTION j;
    // Allocating alone sets num_vertices and leaves every list empty.
    j.alloc_mem_junctions(3);
    EXPECT_EQ(j.num_vertices, 3);
    EXPECT_TRUE(j.junctions(0, 2).empty());
}

}  // namespace
