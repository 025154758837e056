/*
 * Checks the standard-output forms of the PATHS writers, path dumps, range-checked path indexes,
 * and the class filters mesmo_cla and mesmo_subcla. The printed helper captures everything written
 * by the callable it is given. The writers join a chain at its junction: the first path is read
 * from its end back to the junction, then the second path continues after the junction. The letter
 * forms write one letter per step of each path, and the afim form adds one final letter, even when
 * one side is the junction alone.
 */
#include "chain_filters.h"
#include "paths.h"
#include "program_stops.h"
#include "test_graphs.h"

#include <gtest/gtest.h>

namespace {

template <typename Print>
std::string printed(Print print)
{
    testing::internal::CaptureStdout();
    print();
    return testing::internal::GetCapturedStdout();
}

TEST(PathsConsole, ChainWritersOnStandardOutput)
{
    GRAPH g = cousins_family();  // individual numbers are the vertices plus one
    // to_4 runs 0, 2, 4 and to_5 runs 0, 3, 5. So the numbers form gives individuals 5, 3, 1, then
    // 4, 6, with the junction written once, and two letters come from each side.
    PATHS to_4 = paths_from(g, 0, 4), to_5 = paths_from(g, 0, 5), at_0 = paths_from(g, 0, 0);
    const struct {
        const PATHS *first, *second;
        std::string numbers, letters, with_afim;
    } cases[] = {
        {&to_4, &to_5, "0005 0003 0001 0004 0006 ", "FFDD", "FFDDH"},
        {&at_0, &to_4, "0001 0003 0005 ", "SS", "SSW"},
        {&to_4, &at_0, "0005 0003 0001 ", "FF", "FFW"},  // the marriage letter also after the junction alone
    };
    for (const auto& c : cases) {
        EXPECT_EQ(printed([&] { c.first->print_paths(&g, 0, c.second, 0); }), c.numbers);
        EXPECT_EQ(printed([&] { c.first->print_paths_relatives(&g, 0, c.second, 0); }), c.letters);
        EXPECT_EQ(printed([&] { c.first->print_paths_relatives_with_afim(&g, 0, c.second, 0); }), c.with_afim);
    }
}

TEST(PathsConsole, Dumps)
{
    // 0 -> 1 -> 3 and 0 -> 2 -> 3, numbered 1 to 4.
    GRAPH g = graph_from_arcs(4, {{0, 1}, {0, 2}, {1, 3}, {2, 3}});
    PATHS two = paths_from(g, 0, 3), none = paths_from(g, 1, 2);
    // The bare dump writes a header with s and t, then each path as vertices. Given an index it
    // writes only that path, and given a graph it writes individual numbers in wider columns. An
    // empty set writes the header alone.
    EXPECT_EQ(printed([&] { two.print_paths(); }), "Paths from 0 to 3:\n   0   1   3\n   0   2   3\n");
    EXPECT_EQ(printed([&] { two.print_paths(1); }), "   0   2   3\n");
    EXPECT_EQ(printed([&] { two.print_paths(&g, 1); }), "     1     3     4\n");
    EXPECT_EQ(printed([&] { none.print_paths(); }), "Paths from 1 to 2:\n");
}

TEST(PathsConsoleDeathTest, APathThatIsNotThereStops)
{
    GRAPH g = graph_from_arcs(4, {{0, 1}, {0, 2}, {1, 3}, {2, 3}});
    PATHS two = paths_from(g, 0, 3), none = paths_from(g, 1, 2);
    const auto stops = testing::ExitedWithCode(failure_status);
    // An index equal to num_paths is already out of range, as is any index into an empty set. Each
    // message names the writer, the index and the path count.
    EXPECT_EXIT(two.print_paths(2), stops, literally("0 <= i && i < num_paths (print_paths: path 2 of 2)"));
    EXPECT_EXIT(two.print_paths(&g, -1), stops, literally("(print_paths: path -1 of 2)"));
    EXPECT_EXIT(two.print_paths(&g, 0, &none, 0), stops, literally("(print_paths: path 0 of 0)"));
    EXPECT_EXIT(two.print_paths_relatives(&g, 3, &two, 0), stops, literally("(print_paths_relatives: path 3 of 2)"));
    EXPECT_EXIT(two.print_paths_relatives_with_afim(&g, 0, &two, 2), stops,
                literally("(print_paths_relatives_with_afim: path 2 of 2)"));
    EXPECT_EXIT(mesmo_cla(&g, &two, 0, &none, 0), stops, literally("(mesmo_cla: path 0 of 0)"));
}

// Each filter holds every member of a path set against the first vertex of that same set, not
// against the other set's junction. In the last case 6 (aw, s2) is held against 4 (AW, s2), so the
// classes differ but the subclasses agree, while 1 plays no part.
TEST(ChainFilters, EveryMemberAgainstTheStartOfItsOwnPathSet)
{
    // 1 and 2 are the parents of 3 and 4; 5 is a son of 3, 6 a daughter of 4.
    GRAPH g = society(
        "6\n"
        "1 m 0 0 AW s1 0 0\n"
        "2 f 0 0 AWX s1 0 0\n"
        "3 m 1 2 AW s1 0 0\n"
        "4 f 1 2 AW s2 0 0\n"
        "5 m 3 0 AW s1 0 0\n"
        "6 f 0 4 aw s2 0 0\n");
    PATHS from_0_to_4 = paths_from(g, 0, 4), from_0_to_5 = paths_from(g, 0, 5), from_0_to_3 = paths_from(g, 0, 3),
          at_0 = paths_from(g, 0, 0), at_1 = paths_from(g, 1, 1), from_3_to_5 = paths_from(g, 3, 5);
    // Vertices: individual number minus one.
    const struct {
        const PATHS* first;
        const PATHS* second;
        bool cla, subcla;
    } cases[] = {
        {&from_0_to_4, &from_0_to_3, true, false},                               // 4 has the subclass s2
        {&from_0_to_4, &from_0_to_5, false, false},                              // "aw" is not "AW"
        {&at_0, &from_0_to_4, true, true},          {&at_0, &at_1, true, true},  // the junction alone adds nothing
        {&from_0_to_4, &from_3_to_5, false, true},  // 6 held against 4 (aw against AW, s2 against s2)
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mesmo_cla(&g, c.first, 0, c.second, 0), c.cla);
        EXPECT_EQ(mesmo_subcla(&g, c.first, 0, c.second, 0), c.subcla);
    }
    // The class of 2 is "AWX": its descendants' "AW" differs.
    PATHS from_1_to_4 = paths_from(g, 1, 4);
    // from_1_to_4 passes individuals 2, 3 and 5. The start has class AWX but subclass s1 like the
    // others, so only the class test fails.
    EXPECT_FALSE(mesmo_cla(&g, &from_1_to_4, 0, &at_1, 0));
    EXPECT_TRUE(mesmo_subcla(&g, &from_1_to_4, 0, &at_1, 0));
}

}  // namespace
