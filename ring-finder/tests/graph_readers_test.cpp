/*
 * Tests three text readers of GRAPH and its print_graph output. read_graph takes counts of
 * vertices and arcs and then arcs given by vertex index. read_graph_ takes individuals with
 * father, mother and gender. read_graph_with_cla_multi_parents takes individuals with two codes
 * and two numbers, followed by parent–child pairs. Each reader fills ind, gender, the in and out
 * lists and the degrees, and print_graph writes the last format. Bad input and missing files end
 * the process with failure_status and a message naming the failed condition, the file and the
 * record.
 */
#include "graph.h"
#include "program_stops.h"
#include "test_graphs.h"

#include <gtest/gtest.h>

namespace {

using ints = std::vector<int>;
using rows = std::vector<ints>;

// print_graph writes to standard output, so gtest's capture turns that output into a string to
// compare.
std::string dump(const GRAPH& g)
{
    testing::internal::CaptureStdout();
    g.print_graph();
    return testing::internal::GetCapturedStdout();
}

TEST(GraphReaders, ArcListNumbersTheVerticesAndKeepsARepeatedArcTwice)
{
    GRAPH g;
    // Any white space, tab and CR LF included, separates the fields. The vertices are numbered 0
    // to n - 1, and each is given the gender 'm'.
    g.read_graph(temp_file("3 4\n0 1\n1 2\t0 1\r\n0 2\n"));
    EXPECT_EQ(g.num_vertices, 3);
    EXPECT_EQ(g.num_arcs, 4);
    EXPECT_EQ(g.ind, (ints{0, 1, 2}));
    EXPECT_EQ(g.gender, (std::vector<char>{'m', 'm', 'm'}));
    // The repeated arc 0 -> 1 is stored twice, once in each list, and both copies count in the
    // degrees.
    EXPECT_EQ(g.out_list, (rows{{1, 1, 2}, {2}, {}}));
    EXPECT_EQ(g.in_list, (rows{{}, {0, 0}, {1, 0}}));
    EXPECT_EQ(g.out_degree, (ints{3, 1, 0}));
    EXPECT_EQ(g.in_degree, (ints{0, 2, 2}));
    EXPECT_EQ(g.find_individual(2), 2);
    // The arc 0 -> 1 once, the count twice; codes empty and numbers 0 where the file has none.
    EXPECT_EQ(dump(g), "3\n0 m   0 0\n1 m   0 0\n2 m   0 0\n4\n0 1\n0 2\n1 2\n");
}

TEST(GraphReaders, ArcListWithoutArcs)
{
    GRAPH g;
    g.read_graph(temp_file("2 0\n"));
    EXPECT_EQ(g.num_arcs, 0);
    EXPECT_EQ(dump(g), "2\n0 m   0 0\n1 m   0 0\n0\n");
}

TEST(GraphReaders, SocietyWithoutClassesLinksParentsListedLater)
{
    GRAPH g;
    // Vertex 30 names its parents 10 and 20 before their records, and they are still found. The
    // gender is kept as written, so 'M' stays uppercase.
    g.read_graph_(temp_file("3\n30 10 20 f\n10 0 0 m\n20 0 0 M\n"));
    EXPECT_EQ(g.ind, (ints{30, 10, 20}));
    EXPECT_EQ(g.gender, (std::vector<char>{'f', 'm', 'M'}));
    EXPECT_EQ(g.in_list, (rows{{1, 2}, {}, {}}));  // father before mother
    EXPECT_EQ(g.out_list, (rows{{}, {0}, {0}}));
    EXPECT_EQ(g.num_arcs, 2);
    EXPECT_EQ(dump(g), "3\n30 f   0 0\n10 m   0 0\n20 M   0 0\n2\n10 30\n20 30\n");
}

TEST(GraphReaders, ExplicitParentPairsAndTheirDumpReadBackTheSame)
{
    // Each individual line holds a number, a gender, two codes and two numbers, and a pair count
    // and the pairs follow. The dump reproduces this text exactly, so reading the dump back must
    // give it again.
    const std::string text =
        "4\n1 m A a 1900 1950\n2 f BB bb -5 1951\n3 f C c 1902 1960\n4 m D d 1930 1990\n"
        "4\n1 3\n1 4\n2 4\n3 4\n";
    GRAPH g;
    g.read_graph_with_cla_multi_parents(temp_file(text));
    EXPECT_EQ(g.in_list[3], (ints{0, 1, 2}));  // three parents
    EXPECT_EQ(g.in_degree[3], 3);
    EXPECT_EQ(g.out_list[0], (ints{2, 3}));
    EXPECT_EQ(g.cla[1], "BB");
    EXPECT_EQ(g.nasc[1], -5);
    EXPECT_EQ(dump(g), text);
    GRAPH again;
    again.read_graph_with_cla_multi_parents(temp_file(dump(g)));
    EXPECT_EQ(dump(again), text);
}

TEST(GraphReaders, RowsGrowPastTheNumberOfVertices)
{
    // Three arcs into one vertex of a graph of two.
    GRAPH g;
    // Three identical pairs give three arcs into vertex 1, although the graph has only two
    // vertices, so the rows must hold more entries than there are vertices.
    g.read_graph_with_cla_multi_parents(temp_file("2\n1 m A a 0 0\n2 f B b 0 0\n3\n1 2\n1 2\n1 2\n"));
    EXPECT_EQ(g.in_list[1], (ints{0, 0, 0}));
    EXPECT_EQ(g.out_list[0], (ints{1, 1, 1}));
    // As with the arc list, the repeated pair is printed once while the count stays 3.
    EXPECT_EQ(dump(g), "2\n1 m A a 0 0\n2 f B b 0 0\n3\n1 2\n");
}

TEST(GraphReaders, DumpOfAnEmptyGraph)
{
    GRAPH g;
    // Here "0 0" means no individuals and no pairs.
    g.read_graph_with_cla_multi_parents(temp_file("0 0"));
    EXPECT_EQ(dump(g), "0\n0\n");
}

// reader points at one of GRAPH's reading members, so a single table can mix all three formats.
struct bad_file {
    void (GRAPH::*reader)(const std::string&);
    std::string text;
    std::string message;  // after "cyclor: check failed: "; <f> stands for the file's name
};

TEST(GraphReadersDeathTest, BadInputStopsNamingTheFailedCondition)
{
    // Records and pairs are counted from 1. In "3 2\n0 1\n1" the second arc is cut short, so
    // record 2 is named. A number that matches no individual is reported with its role and value.
    const bad_file cases[] = {
        {&GRAPH::read_graph, "3", "fscanf (in, \"%d %d \", &n, &m) == 2 (<f>)"},
        {&GRAPH::read_graph, "-1 0", "n >= 0 (<f>: count -1)"},
        {&GRAPH::read_graph, "2 -3", "m >= 0 (<f>: count -3)"},
        {&GRAPH::read_graph, "3 2\n0 1\n1", "fscanf (in, \"%d %d \", &w, &u) == 2 (<f>, record 2)"},
        {&GRAPH::read_graph, "3 2\n0 1\n1 3\n", "0 <= u && u < n (<f>, record 2: head 3 names no vertex)"},
        {&GRAPH::read_graph, "3 1\n-1 2\n", "0 <= w && w < n (<f>, record 1: tail -1 names no vertex)"},
        {&GRAPH::read_graph_, "x", "fscanf (in, \"%d \", &n) == 1 (<f>)"},
        {&GRAPH::read_graph_, "-2", "n >= 0 (<f>: count -2)"},
        {&GRAPH::read_graph_, "2\n1 0 0 m\n2 1 x f",
         "fscanf (in, \"%d %d %d %c \", &ind, &father, &mother, &gender) == 4 (<f>, record 2)"},
        {&GRAPH::read_graph_, "2\n1 0 0 m\n2 1 9 f", "-1 != k (<f>, record 2: mother 9 names no individual)"},
        {&GRAPH::read_graph_with_cla_multi_parents, "", "fscanf (in, \"%d \", &n) == 1 (<f>)"},
        {&GRAPH::read_graph_with_cla_multi_parents, "2\n1 m A a 0 0\n2 f B b 0",
         "fscanf (in, \"%d %c %s %s %d %d \", &ind, &gender, cla, subcla, &nasc, &morte) == 6 (<f>, record 2)"},
        {&GRAPH::read_graph_with_cla_multi_parents, "1\n1 m A a 0 0\nm", "fscanf(in, \"%d \", &m) == 1 (<f>)"},
        {&GRAPH::read_graph_with_cla_multi_parents, "1\n1 m A a 0 0\n-1", "m >= 0 (<f>: count -1)"},
        {&GRAPH::read_graph_with_cla_multi_parents, "1\n1 m A a 0 0\n2\n1 1\n",
         "fscanf (in, \"%d %d \", &father, &son) == 2 (<f>, pair 2)"},
        {&GRAPH::read_graph_with_cla_multi_parents, "1\n1 m A a 0 0\n1\n7 1\n",
         "-1 != k (<f>, pair 1: parent 7 names no individual)"},
        {&GRAPH::read_graph_with_cla_multi_parents, "0\n1\n7 1\n",
         "-1 != k (<f>, pair 1: parent 7 names no individual)"},
        {&GRAPH::read_graph_with_cla_multi_parents, "1\n1 m A a 0 0\n1\n1 8\n",
         "-1 != l (<f>, pair 1: child 8 names no individual)"},
    };
    for (const bad_file& c : cases) {
        std::string name = temp_file(c.text);
        std::string message = c.message;
        // The <f> mark is replaced with the temporary file's name, which is known only once the
        // file is written.
        message.replace(message.find("<f>"), 3, name);
        // literally makes the message match as written, and '^' with '\n$' require it to be the
        // whole error output.
        EXPECT_EXIT((GRAPH().*c.reader)(name), testing::ExitedWithCode(failure_status),
                    "^cyclor: check failed: " + literally(message) + "\n$")
            << c.text;
    }
    const std::string missing = "/nonexistent/society.txt";
    // A file that cannot be opened stops all three readers at the in != NULL check, with the
    // file's name after it.
    for (auto reader : {&GRAPH::read_graph, &GRAPH::read_graph_, &GRAPH::read_graph_with_cla_multi_parents})
        EXPECT_EXIT((GRAPH().*reader)(missing), testing::ExitedWithCode(failure_status),
                    "^cyclor: check failed: in != NULL \\(" + literally(missing));
}

}  // namespace
