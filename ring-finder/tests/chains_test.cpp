#include "chains.h"
#include "test_graphs.h"

#include <gtest/gtest.h>

namespace {

using ints = std::vector<int>;

TEST(ChainStore, KeepsThePathSetsOfEachPairAndBuildsThemAgainOnceLetGo)
{
    GRAPH g = cousins_family();
    JUNCTION j;
    j.all_pairs_all_junctions(&g);
    chain_store store(1);
    auto expect_cousins = [&](const std::vector<chain_paths>& chains) {
        ASSERT_EQ(chains.size(), 2u);  // through each grandparent
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(chains[k].s, k);
            EXPECT_EQ(chains[k].to_first.paths[0], (ints{k, 2, 4}));
            EXPECT_EQ(chains[k].to_second.paths[0], (ints{k, 3, 5}));
            chain_choice only{&chains[k], 0};
            EXPECT_EQ(only.members(&g), k == 0 ? "0005 0003 0001 0004 0006 " : "0005 0003 0002 0004 0006 ");
            EXPECT_EQ(only.letters(&g), k == 0 ? "FFDD" : "FMDD");
            EXPECT_EQ(only.marriage_letter(&g), 'H');  // 5 is a man
        }
    };
    const std::vector<chain_paths>& first = store.chains(&g, &j, 4, 5);
    expect_cousins(first);
    EXPECT_EQ(&store.chains(&g, &j, 4, 5), &first);
    EXPECT_TRUE(store.chains(&g, &j, 0, 1).empty());  // no junction
    EXPECT_EQ(store.chains(&g, &j, 5, 4)[0].to_first.t, 5);
    store.trim();  // four chains are kept, more than the bound
    expect_cousins(store.chains(&g, &j, 4, 5));
}

TEST(PlacedChains, AChainMeetsOnlyTheChainsPlacedBelowItsLevel)
{
    // 0 -> 1, 0 -> 2 and 3 -> 4: the chain of 1 and 2 through 0, and that of 3 and 4 through 3.
    GRAPH g = graph_from_arcs(5, {{0, 1}, {0, 2}, {3, 4}});
    chain_paths through_0 = build_chain(&g, 0, 1, 2), through_3 = build_chain(&g, 3, 3, 4);
    const chain_choice a{&through_0, 0}, b{&through_3, 0};
    placed_chains placed;
    placed.place(&g, 0, a);
    EXPECT_FALSE(placed.meets(1, b));
    EXPECT_TRUE(placed.meets(1, a));
    EXPECT_FALSE(placed.meets(0, a));  // nothing lies below level 0
    placed.place(&g, 0, b);            // b takes a's place
    EXPECT_FALSE(placed.meets(1, a));
}

}  // namespace
