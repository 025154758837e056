#include "paths.h"

#include "test_graphs.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using ints = std::vector<int>;

// What one writer puts into a file.
template <typename Write>
std::string written(Write write)
{
    std::FILE* out = std::tmpfile();
    write(out);
    std::rewind(out);
    std::string text;
    for (int c; (c = std::fgetc(out)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(out);
    return text;
}

TEST(Paths, EnumeratesDepthFirstInChildOrder)
{
    // 0 -> 1 -> 3, 0 -> 2 -> 3, 0 -> 3
    GRAPH g = graph_from_arcs(4, {{0, 1}, {0, 2}, {1, 3}, {2, 3}, {0, 3}});
    PATHS p = paths_from(g, 0, 3);
    ASSERT_EQ(p.num_paths, 3);
    EXPECT_EQ(p.paths[0], (ints{0, 1, 3}));
    EXPECT_EQ(p.paths[1], (ints{0, 2, 3}));
    EXPECT_EQ(p.paths[2], (ints{0, 3}));
    EXPECT_EQ(p.s, 0);
    EXPECT_EQ(p.t, 3);
    EXPECT_EQ(paths_from(g, 2, 2).paths[0], (ints{2}));
    EXPECT_EQ(paths_from(g, 1, 2).num_paths, 0);
}

// s has k children, each a parent of t.
GRAPH fan(int k)
{
    std::vector<std::pair<int, int>> arcs;
    for (int c = 1; c <= k; ++c) {
        arcs.push_back({0, c});
        arcs.push_back({c, k + 1});
    }
    return graph_from_arcs(k + 2, arcs);
}

TEST(Paths, TenPathsFitTheTable)
{
    GRAPH g = fan(10);
    PATHS p = paths_from(g, 0, 11);
    EXPECT_EQ(p.num_paths, 10);
    EXPECT_EQ(p.paths[9], (ints{0, 10, 11}));
}

TEST(PathsDeathTest, AnEleventhPathEndsTheRun)
{
    GRAPH g = fan(11);
    EXPECT_EXIT(paths_from(g, 0, 12), testing::ExitedWithCode(1), "");
}

TEST(Paths, TooManyPathsIsToldByCountingThem)
{
    GRAPH ten = fan(10), eleven = fan(11);
    descent_marks marks;
    EXPECT_FALSE(marks.too_many_paths(&ten, 0, 11));
    EXPECT_TRUE(marks.too_many_paths(&eleven, 0, 12));
    EXPECT_FALSE(marks.too_many_paths(&eleven, 1, 12));  // one path
    EXPECT_FALSE(marks.too_many_paths(&eleven, 12, 0));  // no path at all
    // The counts kept for one graph are not those of another.
    EXPECT_FALSE(marks.too_many_paths(&ten, 0, 11));
    EXPECT_TRUE(marks.too_many_paths(&eleven, 0, 12));
    // s = 0, t = 7: five parents of t, each a child of s through a doubled arc, give ten paths; a
    // sixth parent 6, linked to s the same way, twelve.
    std::vector<std::pair<int, int>> arcs = {{6, 7}};
    for (int c = 1; c <= 5; ++c)
        arcs.insert(arcs.end(), {{0, c}, {0, c}, {c, 7}});
    GRAPH doubled = graph_from_arcs(8, arcs);
    EXPECT_FALSE(descent_marks().too_many_paths(&doubled, 0, 7));
    doubled.add_arc(0, 6);
    doubled.add_arc(0, 6);
    EXPECT_TRUE(descent_marks().too_many_paths(&doubled, 0, 7));
}

TEST(Paths, IntersectionTests)
{
    GRAPH g = cousins_family();
    PATHS to_4 = paths_from(g, 0, 4), to_5 = paths_from(g, 0, 5), to_2 = paths_from(g, 0, 2);
    PATHS alone = paths_from(g, 0, 0);
    EXPECT_TRUE(to_4.inter_equal_s(&to_5, 0, 0));
    EXPECT_FALSE(to_4.inter_equal_s(&to_2, 0, 0));  // both pass through 2
    EXPECT_TRUE(alone.inter_equal_s(&alone, 0, 0));
    EXPECT_FALSE(alone.inter_empty(&alone, 0, 0));
    PATHS from_1 = paths_from(g, 1, 5);
    EXPECT_FALSE(from_1.inter_empty(&to_5, 0, 0));  // 3 and 5 in common
    EXPECT_TRUE(paths_from(g, 2, 4).inter_empty(&to_5, 0, 0));
}

TEST(Paths, ChainWriters)
{
    GRAPH g = cousins_family();  // individual numbers are the vertices plus one
    g.gender[3] = 'M';           // only 'm' is male
    PATHS to_4 = paths_from(g, 0, 4), to_5 = paths_from(g, 0, 5), to_2 = paths_from(g, 0, 2),
          to_3 = paths_from(g, 0, 3), at_0 = paths_from(g, 0, 0);
    const struct {
        const PATHS *first, *second;
        std::string numbers, letters, with_afim;
    } cases[] = {
        {&to_4, &to_5, "0005 0003 0001 0004 0006 ", "FFDD", "FFDDH"},
        {&to_2, &to_3, "0003 0001 0004 ", "FD", "FDH"},
        {&at_0, &to_4, "0001 0003 0005 ", "SS", "SSW"},  // the junction is the first end
        {&to_4, &at_0, "0005 0003 0001 ", "FF", "FFW"},  // the junction is the second end
    };
    for (const auto& c : cases) {
        EXPECT_EQ(written([&](std::FILE* out) { c.first->print_paths(out, &g, 0, c.second, 0); }), c.numbers);
        EXPECT_EQ(written([&](std::FILE* out) { c.first->print_paths_relatives(out, &g, 0, c.second, 0); }), c.letters);
        EXPECT_EQ(written([&](std::FILE* out) { c.first->print_paths_relatives_with_afim(out, &g, 0, c.second, 0); }),
                  c.with_afim);
    }
}

TEST(Paths, NumbersAreZeroPaddedToFourCharacters)
{
    GRAPH g = graph_from_arcs(2, {{0, 1}});
    g.ind = {12345, -5};
    g.index_individuals();
    PATHS down = paths_from(g, 0, 1), at_0 = paths_from(g, 0, 0);
    EXPECT_EQ(written([&](std::FILE* out) { at_0.print_paths(out, &g, 0, &down, 0); }), "12345 -005 ");
}

}  // namespace
