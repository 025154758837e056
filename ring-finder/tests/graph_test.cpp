/*
 * Tests read_graph_with_cla and the lookup and number-formatting members of GRAPH. The reader
 * takes a count and then records of number, gender, father, mother, two codes and two numbers. The
 * fields may be split by any white space and across lines, and text after the counted records goes
 * unread. find_individual maps a number to its first vertex, or to -1, from an index that
 * index_individuals must build after ind is set.
 */
#include "graph.h"

#include "test_graphs.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

namespace {

using rows = std::vector<std::vector<int>>;

TEST(Graph, ReadsEveryFieldWhateverTheSeparatorsAndLinksParentsListedLater)
{
    // Tabs, CR LF and a record split over lines; the parents of 30 come after it.
    GRAPH g;
    g.read_graph_with_cla(
        temp_file("3\r\n30\tf 10 20 LONGCLASS subclass-xyz -1900 1970\r\n"
                  "10 m 0 0\nA a\n1870 1940 20 M 0 0 B b 1875 1950\n"
                  "99 m 0 0 extra record after the count\n"));
    // num_vertices comes from the count, so the record for 99 that follows is never read.
    ASSERT_EQ(g.num_vertices, 3);
    EXPECT_EQ(g.ind, (std::vector<int>{30, 10, 20}));
    EXPECT_EQ(g.gender, (std::vector<char>{'f', 'm', 'M'}));
    EXPECT_EQ(g.cla[0], "LONGCLASS");  // kept whole, later fields not shifted
    EXPECT_EQ(g.subcla[0], "subclass-xyz");
    EXPECT_EQ(g.nasc[0], -1900);
    EXPECT_EQ(g.morte[0], 1970);
    EXPECT_EQ(g.cla[2], "B");
    EXPECT_EQ(g.nasc[2], 1875);
    EXPECT_EQ(g.num_arcs, 2);
    EXPECT_EQ(g.in_list, (rows{{1, 2}, {}, {}}));  // father before mother
    EXPECT_EQ(g.in_degree, (std::vector<int>{2, 0, 0}));
    EXPECT_EQ(g.out_list, (rows{{}, {0}, {0}}));
    EXPECT_EQ(g.out_degree, (std::vector<int>{0, 1, 1}));
    // adjacency(a, b) is true only for an arc from a to b. Here 10, at vertex 1, is a parent of
    // 30, at vertex 0.
    EXPECT_TRUE(g.adjacency(1, 0));
    EXPECT_FALSE(g.adjacency(0, 1));
}

TEST(Graph, RepeatedNumbersMeanTheFirstRecord)
{
    GRAPH g;
    // Number 5 appears twice, and both the lookup and 7's father link go to its first record,
    // vertex 0. 8's mother 7 links vertex 2 to vertex 3.
    g.read_graph_with_cla(temp_file("4 5 m 0 0 A a 0 0  5 f 0 0 A a 0 0  7 m 5 0 A a 0 0  8 m 0 7 A a 0 0"));
    EXPECT_EQ(g.find_individual(5), 0);
    EXPECT_EQ(g.find_individual(8), 3);
    EXPECT_EQ(g.find_individual(6), -1);
    EXPECT_EQ(g.out_list, (rows{{2}, {}, {3}, {}}));
}

TEST(Graph, FindsTheFirstVertexOfANumberHoweverFarApartTheNumbersLie)
{
    // Numbers close together, and numbers spread over the whole range of int.
    const struct {
        std::vector<int> numbers;
        std::vector<std::pair<int, int>> found;  // number, vertex (-1: none)
    } cases[] = {
        {{12, 10, 12, 14}, {{10, 1}, {12, 0}, {14, 3}, {11, -1}, {9, -1}, {15, -1}, {INT_MIN, -1}, {INT_MAX, -1}}},
        {{-3, -3, -1}, {{-3, 0}, {-1, 2}, {-2, -1}, {0, -1}}},
        {{INT_MAX, INT_MIN, 5, 5, -3},
         {{INT_MAX, 0}, {INT_MIN, 1}, {5, 2}, {-3, 4}, {0, -1}, {6, -1}, {INT_MIN + 1, -1}, {INT_MAX - 1, -1}}},
        {{0}, {{0, 0}, {1, -1}, {-1, -1}}},
    };
    for (const auto& c : cases) {
        GRAPH g;
        g.num_vertices = static_cast<int>(c.numbers.size());
        g.alloc_mem_graph(g.num_vertices);
        g.ind = c.numbers;
        // The index is built from ind as set just above, so it must be rebuilt whenever ind
        // changes.
        g.index_individuals();
        for (const auto& [number, vertex] : c.found)
            EXPECT_EQ(g.find_individual(number), vertex) << number;
    }
}

TEST(Graph, FormatsEachNumberAsAMemberAndAsAPlainNumber)
{
    GRAPH g;
    g.num_vertices = 10;
    g.alloc_mem_graph(10);
    g.ind = {7, 12345, -5, 0, INT_MIN, INT_MAX, 999, 1000, -99, -100};
    g.index_individuals();
    // member_text pads to four characters, sign included, so -5 gives "-005". Longer numbers stay
    // whole, and each result ends in a space. number_text is the plain decimal.
    const char* const members[] = {"0007 ",       "12345 ", "-005 ", "0000 ", "-2147483648 ",
                                   "2147483647 ", "0999 ",  "1000 ", "-099 ", "-100 "};
    const char* const plain[] = {"7", "12345", "-5", "0", "-2147483648", "2147483647", "999", "1000", "-99", "-100"};
    for (int v = 0; v < 10; ++v) {
        EXPECT_EQ(g.member_text(v), members[v]);
        EXPECT_EQ(g.number_text(v), plain[v]);
    }
}

TEST(Graph, OnePersonAsBothParentsOfManyChildrenOverflowsNothing)
{
    // Four arcs out of 1 in a graph of three vertices.
    GRAPH g;
    // Father and mother are both 1, and each gives its own arc, so 1 has two arcs to each of its
    // two children.
    g.read_graph_with_cla(temp_file("3\n1 m 0 0 A a 0 0\n2 f 1 1 A a 0 0\n3 m 1 1 A a 0 0\n"));
    EXPECT_EQ(g.num_arcs, 4);
    EXPECT_EQ(g.out_list[0], (std::vector<int>{1, 1, 2, 2}));
    EXPECT_EQ(g.out_degree[0], 4);
    EXPECT_EQ(g.in_list[1], (std::vector<int>{0, 0}));
    EXPECT_TRUE(g.adjacency(0, 1));
}

TEST(Graph, CountOfZeroGivesAnEmptyGraph)
{
    GRAPH g;
    g.read_graph_with_cla(temp_file("0\n"));
    EXPECT_EQ(g.num_vertices, 0);
    EXPECT_EQ(g.num_arcs, 0);
    // With no individuals, any number, even 0, gives -1.
    EXPECT_EQ(g.find_individual(0), -1);
}

}  // namespace
