/*
 * Tests variation_intersection over a JUNCTION built for all pairs of a small society, with two or
 * three pairs of chain ends. For each combination of junctions, one per pair, the function prints
 * three lines: the individuals' numbers, the junctions with the ends, and each chain's members. A
 * pair without a junction prints nothing, but the run stops on a vertex outside the graph. It also
 * stops when a later pair passes the path limit.
 */
#include "chain_listings.h"

#include "program_stops.h"
#include "test_graphs.h"

#include <gtest/gtest.h>

namespace {

// 1 is the father of 3 to 8; 9 stands apart. Vertices 0 to 7 in this order.
const char* const one_father =
    "8\n"
    "1 m 0 0 A a 0 0\n"
    "3 m 1 0 A a 0 0\n"
    "4 f 1 0 A a 0 0\n"
    "5 m 1 0 A a 0 0\n"
    "6 f 1 0 A a 0 0\n"
    "7 m 1 0 A a 0 0\n"
    "8 f 1 0 A a 0 0\n"
    "9 f 0 0 A a 0 0\n";

// Builds the junctions, then captures everything the listing prints.
template <typename List>
std::string listed(const GRAPH& g, List list)
{
    JUNCTION j;
    j.all_pairs_all_junctions(&g);
    testing::internal::CaptureStdout();
    list(&j);
    return testing::internal::GetCapturedStdout();
}

TEST(ChainListings, ChainsThatShareTheirJunctionAreListed)
{
    GRAPH g = society(one_father);
    // Record k is vertex k, so vertices 1 to 4 print as individuals 3 to 6; their common father,
    // vertex 0, prints as junction 1.
    EXPECT_EQ(listed(g, [&](const JUNCTION* j) { variation_intersection(&g, j, 1, 2, 3, 4); }),
              "3 - 6 4 - 5\n"
              "s1 1 u 3 v 4 s2 1 x 5 y 6\n"
              "0003 0001 0004  0005 0001 0006 \n");
    EXPECT_EQ(listed(g, [&](const JUNCTION* j) { variation_intersection(&g, j, 1, 2, 3, 4, 5, 6); }),
              "3 - 8 4 - 5 6 - 7\n"
              "s1 1 u 3 v 4 s2 1 x 5 y 6 s3 1 w 7 z 8\n"
              "0003 0001 0004  0005 0001 0006  0007 0001 0008 \n");
}

TEST(ChainListings, EmptyListsPrintNothing)
{
    GRAPH g = society(one_father);
    // Vertex 7, individual 9, has no parent, so 1 and 7 share no junction.
    EXPECT_EQ(listed(g, [&](const JUNCTION* j) { variation_intersection(&g, j, 1, 7, 3, 4); }), "");
    EXPECT_EQ(listed(g, [&](const JUNCTION* j) { variation_intersection(&g, j, 1, 2, 3, 3); }), "");
    EXPECT_EQ(listed(g, [&](const JUNCTION* j) { variation_intersection(&g, j, 1, 2, 3, 4, 7, 5); }), "");
}

TEST(ChainListings, EveryJunctionOfTheFirstListWithEveryOneOfTheSecond)
{
    GRAPH g = society(
        "6\n"
        "1 m 0 0 A a 0 0\n"
        "2 f 0 0 A a 0 0\n"
        "3 m 1 2 A a 0 0\n"
        "4 f 1 2 A a 0 0\n"
        "5 m 1 2 A a 0 0\n"
        "6 f 1 2 A a 0 0\n");
    // Both parents join each pair, so the 2 × 2 combinations print in order, the second pair's
    // junction changing fastest.
    EXPECT_EQ(listed(g, [&](const JUNCTION* j) { variation_intersection(&g, j, 2, 3, 4, 5); }),
              "3 - 6 4 - 5\ns1 1 u 3 v 4 s2 1 x 5 y 6\n0003 0001 0004  0005 0001 0006 \n"
              "3 - 6 4 - 5\ns1 1 u 3 v 4 s2 2 x 5 y 6\n0003 0001 0004  0005 0002 0006 \n"
              "3 - 6 4 - 5\ns1 2 u 3 v 4 s2 1 x 5 y 6\n0003 0002 0004  0005 0001 0006 \n"
              "3 - 6 4 - 5\ns1 2 u 3 v 4 s2 2 x 5 y 6\n0003 0002 0004  0005 0002 0006 \n");
}

TEST(ChainListingsDeathTest, PathLimitOfALaterListAndVerticesOutsideTheGraph)
{
    // Eleven paths from 0 down to 12; 13 and 14 have no junction.
    std::vector<std::pair<int, int>> arcs;
    for (int c = 1; c <= 11; ++c) {
        arcs.push_back({0, c});
        arcs.push_back({c, 12});
    }
    GRAPH fan = graph_from_arcs(15, arcs);
    JUNCTION j;
    j.all_pairs_all_junctions(&fan);
    // The first pair has no junction, yet the eleven paths of the second pair still stop the run.
    EXPECT_EXIT(variation_intersection(&fan, &j, 13, 14, 0, 12), testing::ExitedWithCode(failure_status), "");

    const auto stops = testing::ExitedWithCode(failure_status);
    // Vertex 15 is one past the last of the 15 vertices.
    EXPECT_EXIT(variation_intersection(&fan, &j, 0, 1, 2, 15), stops,
                literally("0 <= v && v < n (variation_intersection: vertex 15 of 15)"));
    EXPECT_EXIT(variation_intersection(&fan, &j, 0, 1, 2, 3, -1, 4), stops,
                literally("(variation_intersection: vertex -1 of 15)"));
}

}  // namespace
