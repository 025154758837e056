/*
 * Checks the text report that k_pairs_all_junctions prints for a list of weddings given as vertex
 * pairs, and the one-list dumps of print_junctions. The report has each pair's junctions in
 * individual numbers, pair totals, each vertex's use as a junction followed by the pairs it joins,
 * a ranking, and the graph's counts. The statistics helper captures standard output so each test
 * compares the whole text. Death tests check that a vertex outside the graph or matrix ends the
 * run with failure_status and a message naming the function, the vertex and the vertex count.
 */
#include "junction.h"
#include "program_stops.h"
#include "rings.h"
#include "test_graphs.h"

#include <gtest/gtest.h>

namespace {

// The family of 0 (a man) and 1 (a woman) with their son 2 and daughter 3, numbered 1 to 4.
GRAPH siblings_family()
{
    // The header line gives the count of individuals; individuals 3 and 4 name 1 and 2 as parents,
    // so vertices 2 and 3 are siblings of vertices 0 and 1.
    return society("4\n1 m 0 0 A a 0 0\n2 f 0 0 A a 0 0\n3 m 1 2 A a 0 0\n4 f 1 2 A a 0 0\n");
}

// The JUNCTION is taken by reference so a test can inspect what the report left in it afterwards.
std::string statistics(JUNCTION& j, const GRAPH& g, const std::vector<wedding>& weddings)
{
    // Capture must begin before the call; GetCapturedStdout ends it and returns everything written
    // in between.
    testing::internal::CaptureStdout();
    j.k_pairs_all_junctions(&g, weddings);
    return testing::internal::GetCapturedStdout();
}

// Pair lines show individual numbers, so vertices 2 and 3 print as 3 and 4, and their junctions 0
// and 1 as 1 and 2. The use lines show vertices. The ranking columns are rank, vertex and count:
// vertices 0 and 1 both count 1, so vertex 1 takes rank 0, and among the zero counts vertex 3
// comes before 2.
TEST(JunctionStatistics, MarriagePairsTotalsUseAndRanking)
{
    GRAPH g = siblings_family();
    JUNCTION j;
    // Positions: the siblings' marriage, then their parents', who have no common ancestor.
    EXPECT_EQ(statistics(j, g, {{2, 3, 0}, {0, 1, 0}}),
              "J(  3,   4):     1    2\n"
              "J(  1,   2): \n"
              "Total de pares 2\n"
              "Total de pares com (sem) juncao: 1 (1)\n"
              "Total junctions in marriages: 2\n"
              "  0   1 : 2 3 \n"
              "  1   1 : 2 3 \n"
              "  2   0 : \n"
              "  3   0 : \n"
              "  0   1   1\n"  // equal counts: the higher position first
              "  1   0   1\n"
              "  2   3   0\n"
              "  3   2   0\n"
              "# of vertices:4\n"
              "# of arcs: 4\n"
              "# of marriages: 2\n");
}

// With no weddings every count is zero, yet each vertex still gets a use line and a ranking row,
// and the graph counts still print.
TEST(JunctionStatistics, NoMarriages)
{
    GRAPH g = siblings_family();
    JUNCTION j;
    EXPECT_EQ(statistics(j, g, {}),
              "Total de pares 0\n"
              "Total de pares com (sem) juncao: 0 (0)\n"
              "Total junctions in marriages: 0\n"
              "  0   0 : \n  1   0 : \n  2   0 : \n  3   0 : \n"
              "  0   3   0\n  1   2   0\n  2   1   0\n  3   0   0\n"
              "# of vertices:4\n# of arcs: 4\n# of marriages: 0\n");
}

TEST(JunctionStatistics, AJunctionOfManyMarriagesAndAFilledMatrix)
{
    // 150 marriages of the siblings: far more than a table of 100 would hold.
    GRAPH g = siblings_family();
    JUNCTION j;
    // The matrix is filled first, so the later report must work on its own lists rather than add
    // to these.
    j.all_pairs_all_junctions(&g);
    std::vector<wedding> weddings(150, wedding{2, 3, 0});
    std::string report = statistics(j, g, weddings);
    std::string use_of_0 = "  0 150 : ";
    for (int i = 0; i < 150; ++i)
        use_of_0 += "2 3 ";
    // The newlines on both sides make the search match the whole use line of vertex 0, all 150
    // pairs, and nothing longer.
    EXPECT_NE(report.find("\n" + use_of_0 + "\n"), std::string::npos);
    EXPECT_NE(report.find("\n  0   1 150\n  1   0 150\n"), std::string::npos);
    // The lists computed before are gone; the matrix is empty.
    EXPECT_EQ(j.num_vertices, 4);
    EXPECT_TRUE(j.junctions(2, 3).empty());
}

// The first wedding is valid, so the check must also cover weddings after a good one; vertex 4 is
// one past the last vertex of a four-vertex graph.
TEST(JunctionStatisticsDeathTest, APositionOutsideTheGraphStops)
{
    GRAPH g = siblings_family();
    JUNCTION j;
    EXPECT_EXIT(j.k_pairs_all_junctions(&g, {{2, 3, 0}, {1, 4, 0}}), testing::ExitedWithCode(failure_status),
                literally("check failed: 0 <= v && v < n (k_pairs_all_junctions: vertex 4 of 4)"));
    EXPECT_EXIT(j.k_pairs_all_junctions(&g, {{-1, 3, 0}}), testing::ExitedWithCode(failure_status),
                literally("(k_pairs_all_junctions: vertex -1 of 4)"));
}

// Without a graph both ends and the junctions print as vertices; with the graph they print as
// individual numbers, in the order the pair was given (5 before 4 prints as 6 and 5). A pair with
// no common ancestor prints an empty list.
TEST(JunctionDump, OneListAsVerticesOrAsIndividualNumbers)
{
    GRAPH g = cousins_family();  // individual numbers are the vertices plus one
    JUNCTION j;
    j.all_pairs_all_junctions(&g);
    testing::internal::CaptureStdout();
    j.print_junctions(4, 5);
    j.print_junctions(&g, 5, 4);
    j.print_junctions(0, 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "J(    4,     5):     0    1\n"
              "J(    6,     5):     1    2\n"
              "J(    0,     1): \n");
}

// After all_pairs_all_junctions on six vertices, 6 is the first vertex out of range; -1 is
// rejected by the graph-taking form too.
TEST(JunctionDumpDeathTest, AVertexOutsideTheMatrixStops)
{
    GRAPH g = cousins_family();
    JUNCTION j;
    j.all_pairs_all_junctions(&g);
    EXPECT_EXIT(j.print_junctions(0, 6), testing::ExitedWithCode(failure_status),
                literally("0 <= v && v < n (print_junctions: vertex 6 of 6)"));
    EXPECT_EXIT(j.print_junctions(&g, -1, 2), testing::ExitedWithCode(failure_status),
                literally("(print_junctions: vertex -1 of 6)"));
}

}  // namespace
