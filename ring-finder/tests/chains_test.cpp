#include "chains.h"

#include "test_graphs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

namespace {

using ints = std::vector<int>;

ints members_of(const chain& c)
{
    return ints(c.members, c.members + c.num_members);
}

TEST(ChainStore, KeepsTheChainsOfEachPairAndBuildsThemAgainOnceLetGo)
{
    GRAPH g = cousins_family();
    JUNCTION j;
    j.all_pairs_all_junctions(&g);
    chain_store store(1);
    auto expect_cousins = [&](chain_list chains) {
        ASSERT_EQ(chains.size(), 2u);  // through each grandparent
        for (int k = 0; k < 2; ++k) {
            const chain& c = chains.first[k];
            EXPECT_EQ(c.s, k);
            EXPECT_EQ(members_of(c), (ints{4, 2, k, 3, 5}));
            EXPECT_EQ(c.members_text(), k == 0 ? "0005 0003 0001 0004 0006 " : "0005 0003 0002 0004 0006 ");
            EXPECT_EQ(c.members_line(), std::string(c.members_text()) + "\n");
            EXPECT_EQ(c.letters(), k == 0 ? "FFDD" : "FMDD");
            EXPECT_EQ(c.letters_with_marriage(), std::string(c.letters()) + "H");  // 5 is a man
            EXPECT_EQ(c.letters_line(), std::string(c.letters()) + "\n");
        }
    };
    const chain_list first = store.chains(&g, &j, 4, 5);
    expect_cousins(first);
    EXPECT_EQ(store.chains(&g, &j, 4, 5).first, first.first);
    EXPECT_TRUE(store.chains(&g, &j, 0, 1).empty());  // no junction
    EXPECT_EQ(members_of(*store.chains(&g, &j, 5, 4).first), (ints{5, 3, 0, 2, 4}));
    EXPECT_EQ(store.chains(&g, &j, 5, 4).first->letters_with_marriage(), "MFSSW");  // 4 is a man
    store.trim();  // four chains are kept, more than the bound
    expect_cousins(store.chains(&g, &j, 4, 5));
}

// 0 with k children 1..k, each a parent of k + 1, and a further child k + 2: the junction 0 of
// k + 1 and k + 2 has k descent paths to k + 1.
GRAPH fan_with_sibling(int k)
{
    std::vector<std::pair<int, int>> arcs = {{0, k + 2}};
    for (int c = 1; c <= k; ++c)
        arcs.insert(arcs.end(), {{0, c}, {c, k + 1}});
    return graph_from_arcs(k + 3, arcs);
}

TEST(ChainStoreDeathTest, MakingSureOfAPairPastThePathLimitStopsTheRun)
{
    for (int k : {10, 11}) {
        GRAPH g = fan_with_sibling(k);
        JUNCTION j;
        j.all_pairs_all_junctions(&g);
        chain_store store;
        auto make_sure = [&] {
            store.make_sure_built(&g, &j, k + 2, k + 1, j.stored_cell(k + 2, k + 1));
            store.make_sure_built(&g, &j, 1, k + 2, j.stored_cell(1, k + 2));  // through 0 as well, one path to each
            std::exit(0);
        };
        EXPECT_EXIT(make_sure(), testing::ExitedWithCode(k > max_paths_by_vertex_pair ? 1 : 0), "") << k;
    }
}

TEST(ChainStore, TellsWhetherTheChainsOfSomePairWouldPassThePathLimit)
{
    for (const int k : {10, 11}) {
        GRAPH g = fan_with_sibling(k);
        JUNCTION j;
        j.all_pairs_all_junctions(&g);
        EXPECT_EQ(chain_store().any_past_limit(&g, &j), k > max_paths_by_vertex_pair) << k << " paths";
    }
}

TEST(ChainBuilder, AJunctionAtAnEndAndPathsThatMeetBelowTheJunction)
{
    // 0 -> 1 -> 2 and 1 -> 3: the two paths from 0 to 2 and to 3 share 1, so 0 joins them in no
    // chain; 1 joins them; 0 joins itself with 3 in a chain of its own.
    GRAPH g = graph_from_arcs(4, {{0, 1}, {1, 2}, {1, 3}});
    chain_builder builder;
    builder.add(&g, 0, 2, 3);
    EXPECT_TRUE(builder.chains().empty());
    builder.add(&g, 1, 2, 3);
    builder.add(&g, 0, 0, 3);
    const chain_list chains = builder.chains();
    ASSERT_EQ(chains.size(), 2u);
    EXPECT_EQ(members_of(chains.first[0]), (ints{2, 1, 3}));
    EXPECT_EQ(chains.first[1].members_text(), "0001 0002 0004 ");
    EXPECT_EQ(chains.first[1].letters(), "SS");
    builder.clear();
    EXPECT_TRUE(builder.chains().empty());
}

TEST(PlacedChains, AChainMeetsTheChainsPlacedAtALevelAndBelow)
{
    // 0 -> 1, 0 -> 2 and 3 -> 4: the chain of 1 and 2 through 0, and that of 3 and 4 through 3.
    GRAPH g = graph_from_arcs(5, {{0, 1}, {0, 2}, {3, 4}});
    chain_builder builder;
    builder.add(&g, 0, 1, 2);
    builder.add(&g, 3, 3, 4);
    const chain_list chains = builder.chains();
    const chain &a = chains.first[0], &b = chains.first[1];
    placed_chains placed;
    placed.place(&g, 0, a);
    EXPECT_FALSE(placed.meets(0, b));
    EXPECT_TRUE(placed.meets(0, a));
    placed.place(&g, 1, b);
    EXPECT_TRUE(placed.meets(1, a));
    EXPECT_TRUE(placed.meets(1, b));
    EXPECT_FALSE(placed.meets_inside(1, b));  // b is 3, 4: ends only
    EXPECT_TRUE(placed.holds(1, 3));
    EXPECT_FALSE(placed.holds(0, 3));
    placed.place(&g, 0, b);  // b takes a's place
    EXPECT_FALSE(placed.meets(0, a));
}

}  // namespace
