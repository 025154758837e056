/*
 * Runs the searches A2C1, A3C1 and A3C2 on small societies. Each run first fills a JUNCTION with
 * every junction of the graph, then calls the search with the graph and a list of weddings, and
 * compares the captured ring outputs with expected text. In every case here, rel and per begin
 * with a header naming the search, and vis stays empty. The cases vary which spouse the marriages
 * share, the order of the wedding list and where the chains meet. A spouse or vertex that names no
 * one ends the process with failure_status.
 */
#include "further_rings.h"

#include "program_stops.h"
#include "test_graphs.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using search = void (*)(const GRAPH*, const JUNCTION*, const std::vector<wedding>&);

// The text that one search writes to each of the three ring outputs.
struct ring_texts {
    std::string vis, rel, per;
};

// The junctions are filled before the search reads them, and the capture is opened before the
// search runs and read once it returns.
ring_texts run(search s, const GRAPH& g, const std::vector<wedding>& weddings)
{
    JUNCTION j;
    j.all_pairs_all_junctions(&g);
    ring_files_capture files;
    s(&g, &j, weddings);
    return {files.vis(), files.rel(), files.per()};
}

// Even with no ring found, rel and per hold the header line, so an empty result is the header
// followed by a newline.
void expect_rings(const ring_texts& got, const std::string& header, const std::string& rel, const std::string& per)
{
    EXPECT_EQ(got.vis, "");
    EXPECT_EQ(got.rel, header + "\n" + rel);
    EXPECT_EQ(got.per, header + "\n" + per);
}

// 1 and 2 are the parents of the sisters 3 and 4; 5 stands apart.
const char* const sisters =
    "5\n"
    "1 m 0 0 A a 0 0\n"
    "2 f 0 0 A a 0 0\n"
    "3 f 1 2 A a 0 0\n"
    "4 f 1 2 A a 0 0\n"
    "5 m 0 0 A a 0 0\n";

// 5's two wives are sisters, so the chain between them passes through either parent, giving one
// ring through 1 and one through 2.
TEST(A2C1, AManMarriedToTwoSisters)
{
    expect_rings(run(A2C1, society(sisters), {{5, 3, 0}, {5, 4, 0}}), "A2C1",
                 "  1: HFD\n"
                 "  2: HMD\n",
                 "  1: 0005 0003 0001 0004 \n"
                 "  2: 0005 0003 0002 0004 \n");
}

TEST(A2C1, EachCaseOfASharedSpouse)
{
    // 1 is the father of 3 and of the brothers 10 and 11; 3 and 20 stand apart from each other.
    GRAPH g = society(
        "5\n"
        "1 m 0 0 A a 0 0\n"
        "3 f 1 0 A a 0 0\n"
        "10 m 1 0 A a 0 0\n"
        "11 m 1 0 A a 0 0\n"
        "20 f 0 0 A a 0 0\n");
    // A man married to his daughter and to another woman: the chain to the daughter, then the other wife.
    expect_rings(run(A2C1, g, {{1, 3, 0}, {1, 20, 0}}), "A2C1", "  1: DW\n", "  1: 0001 0003 0020 \n");
    // With the weddings swapped, the same single ring is written in the same form, so the result
    // does not depend on their order.
    expect_rings(run(A2C1, g, {{1, 20, 0}, {1, 3, 0}}), "A2C1", "  1: DW\n", "  1: 0001 0003 0020 \n");
    // Two brothers married to one woman: the chain between the husbands, then the wife.
    expect_rings(run(A2C1, g, {{10, 20, 0}, {11, 20, 0}}), "A2C1", "  1: FSW\n", "  1: 0010 0001 0011 0020 \n");
    // No spouse in common, or a single marriage: nothing.
    expect_rings(run(A2C1, g, {{10, 3, 0}, {11, 20, 0}}), "A2C1", "", "");
    expect_rings(run(A2C1, g, {{10, 3, 0}}), "A2C1", "", "");
}

TEST(A2C1, AMarriageListedTwiceSharesItsHusband)
{
    GRAPH g = society("4\n1 m 0 0 A a 0 0\n2 f 0 0 A a 0 0\n3 m 1 2 A a 0 0\n4 f 1 2 A a 0 0\n");
    // The wedding listed twice is paired with itself in both orders, so each ring, through 1 and
    // through 2, is written twice, numbered 1 to 4.
    expect_rings(run(A2C1, g, {{3, 4, 0}, {3, 4, 0}}), "A2C1", "  1: FDW\n  2: MDW\n  3: FDW\n  4: MDW\n",
                 "  1: 0003 0001 0004 0004 \n  2: 0003 0002 0004 0004 \n"
                 "  3: 0003 0001 0004 0004 \n  4: 0003 0002 0004 0004 \n");
}

// 1 is the father of 30 and 40; 10 and 20 stand apart.
const char* const a3c1_society =
    "5\n"
    "1 m 0 0 A a 0 0\n"
    "30 m 1 0 A a 0 0\n"
    "40 f 1 0 A a 0 0\n"
    "10 m 0 0 A a 0 0\n"
    "20 f 0 0 A a 0 0\n";

TEST(A3C1, AManAndAWomanEachMarriedTwiceJoinedByAChain)
{
    std::vector<wedding> weddings = {{10, 20, 0}, {10, 40, 0}, {30, 20, 0}};
    // 10 is married to 20 and to 40, and 20 is also married to 30. The chain from 30 up to 1 and
    // down to 40 closes the ring.
    expect_rings(run(A3C1, society(a3c1_society), weddings), "A3C1", "  1: WHFD\n", "  1: 0010 0020 0030 0001 0040 \n");
    // Whichever marriage comes where in the table, the same ring is found once.
    std::sort(weddings.begin(), weddings.end(), [](const wedding& a, const wedding& b) { return a.wife < b.wife; });
    // Sorting by wife first lets next_permutation walk the orders of the wives from the least one,
    // and every order must give the one ring exactly once.
    do {
        expect_rings(run(A3C1, society(a3c1_society), weddings), "A3C1", "  1: WHFD\n",
                     "  1: 0010 0020 0030 0001 0040 \n");
    } while (std::next_permutation(weddings.begin(), weddings.end(),
                                   [](const wedding& a, const wedding& b) { return a.wife < b.wife; }));
}

TEST(A3C1, TwoJunctionsTwoRingsAndTooFewMarriages)
{
    GRAPH g = society(
        "6\n"
        "1 m 0 0 A a 0 0\n"
        "2 f 0 0 A a 0 0\n"
        "30 m 1 2 A a 0 0\n"
        "40 f 1 2 A a 0 0\n"
        "10 m 0 0 A a 0 0\n"
        "20 f 0 0 A a 0 0\n");
    // 30 and 40 are children of both 1 and 2, so the chain between them gives one ring through
    // each parent.
    expect_rings(run(A3C1, g, {{10, 20, 0}, {10, 40, 0}, {30, 20, 0}}), "A3C1", "  1: WHFD\n  2: WHMD\n",
                 "  1: 0010 0020 0030 0001 0040 \n  2: 0010 0020 0030 0002 0040 \n");
    // Without the wedding of 30 to 20, only two marriages are left, and no ring is found, although
    // 10 still has two wives.
    expect_rings(run(A3C1, g, {{10, 20, 0}, {10, 40, 0}}), "A3C1", "", "");
}

// 20 and 30 are children of 1, 40 and 50 of 2.
const char* const shared_husband_society =
    "7\n"
    "1 m 0 0 A a 0 0\n"
    "2 m 0 0 A a 0 0\n"
    "10 m 0 0 A a 0 0\n"
    "20 f 1 0 A a 0 0\n"
    "30 m 1 0 A a 0 0\n"
    "40 f 2 0 A a 0 0\n"
    "50 f 2 0 A a 0 0\n";

// 10 and 60 are children of 1, 50 and 30 of 2.
const char* const shared_wife_society =
    "7\n"
    "1 m 0 0 A a 0 0\n"
    "2 f 0 0 A a 0 0\n"
    "10 m 1 0 A a 0 0\n"
    "60 f 1 0 A a 0 0\n"
    "50 m 0 2 A a 0 0\n"
    "30 m 0 2 A a 0 0\n"
    "20 f 0 0 A a 0 0\n";

TEST(A3C2, SharedHusbandAndSharedWife)
{
    // Each society is listed twice with the same weddings, the unshared marriage once last and
    // once first, and both orders must give the same single ring. A3C2 numbers its rings in a
    // wider field than A2C1 and A3C1.
    const struct {
        const char* society;
        std::vector<wedding> weddings;
        std::string rel, per;
    } cases[] = {
        {shared_husband_society,
         {{10, 20, 0}, {10, 40, 0}, {30, 50, 0}},
         "WFSWFD",
         "0010 0020 0001 0030 0050 0002 0040 "},
        {shared_husband_society,
         {{30, 50, 0}, {10, 20, 0}, {10, 40, 0}},
         "WFSWFD",
         "0010 0020 0001 0030 0050 0002 0040 "},
        {shared_wife_society, {{10, 20, 0}, {30, 20, 0}, {50, 60, 0}}, "FDHMSW", "0010 0001 0060 0050 0002 0030 0020 "},
        {shared_wife_society, {{50, 60, 0}, {10, 20, 0}, {30, 20, 0}}, "FDHMSW", "0010 0001 0060 0050 0002 0030 0020 "},
    };
    for (const auto& c : cases)
        expect_rings(run(A3C2, society(c.society), c.weddings), "A3C2", "    1: " + c.rel + "\n",
                     "    1: " + c.per + "\n");
}

TEST(A3C2, ChainsThatShareSomeoneAndTooFewMarriages)
{
    // 20, 30, 40 and 50 are all children of 1: both chains pass through 1.
    GRAPH g = society(
        "6\n"
        "1 m 0 0 A a 0 0\n"
        "10 m 0 0 A a 0 0\n"
        "20 f 1 0 A a 0 0\n"
        "30 m 1 0 A a 0 0\n"
        "40 f 1 0 A a 0 0\n"
        "50 f 1 0 A a 0 0\n");
    // These weddings match the shared-husband shape, but both chains pass through 1, so only the
    // header is written.
    expect_rings(run(A3C2, g, {{10, 20, 0}, {10, 40, 0}, {30, 50, 0}}), "A3C2", "", "");
    // The shared-husband case without the marriage of 30 and 50 leaves two marriages, too few for
    // A3C2.
    expect_rings(run(A3C2, society(shared_husband_society), {{10, 20, 0}, {10, 40, 0}}), "A3C2", "", "");
}

TEST(FurtherRingsDeathTest, ASpouseThatNamesNoIndividualStopsBeforeAnythingIsWritten)
{
    GRAPH g = society(sisters);
    const search searches[] = {A2C1, A3C1, A3C2};
    // The bad wedding is record 2, between two good ones. Each search must stop on it with this
    // check message at the very start of its error output.
    for (search s : searches)
        EXPECT_EXIT(run(s, g, {{5, 3, 0}, {5, 99, 0}, {5, 4, 0}}), testing::ExitedWithCode(failure_status),
                    "^" + literally("cyclor: check failed: -1 != k (weddings, record 2: wife 99 names no individual)"));
}

TEST(FurtherRingsDeathTest, AVertexOutsideTheGraphStops)
{
    GRAPH g = society(sisters);
    JUNCTION j;
    j.all_pairs_all_junctions(&g);
    const auto stops = testing::ExitedWithCode(failure_status);
    // Vertex numbers just past either end of 0 to 4 stop variation, path, path1 and path2. Each
    // message names the function, the vertex and the count of five.
    EXPECT_EXIT(variation(&g, &j, 2, 3, 5, "male"), stops, literally("0 <= v && v < n (variation: vertex 5 of 5)"));
    EXPECT_EXIT(path(&g, &j, 0, -1, 2, 3), stops, literally("(path: vertex -1 of 5)"));
    EXPECT_EXIT(path1(&g, &j, 0, 1, 2, 3, 7), stops, literally("(path1: vertex 7 of 5)"));
    EXPECT_EXIT(path2(&g, &j, -1, 1, 2, 3, 4), stops, literally("(path2: vertex -1 of 5)"));
}

}  // namespace
