/*
 * Checks that graph_gml reads a drawing file into parallel per-node and per-edge vectors plus the
 * counts num_nodes and num_edges, and that its lookups find nodes by the number in their label and
 * edges by the labels of their ends. read_gml reports read, not_opened or damaged. A damaged file
 * prints "Error reading <name>: <problem>" and leaves every vector empty. A read continues node
 * ids from num_nodes, so a caller sets num_nodes to 0 before reading a new drawing. clear_gml
 * empties the vectors but keeps the counts, and the lookups are bounded by both. Every read goes
 * through read_quietly so that printed messages can be compared.
 */
#include "graph_gml.h"

#include "drawing_text.h"
#include "scratch_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

// Reads a file into G and returns what the reader printed.
std::string read_quietly(graph_gml& G, std::string name, drawing_reading& result)
{
    // Capture starts before the read and ends right after it, so the returned text holds only what
    // read_gml printed. An empty string means the read printed nothing.
    CaptureStdout();
    result = G.read_gml(name.data());
    return GetCapturedStdout();
}

// Checks the state every refused or failed read must leave behind: both counts zero and every node
// and edge vector empty, including the point-array vectors.
void expect_empty(const graph_gml& G)
{
    EXPECT_EQ(G.num_nodes, 0);
    EXPECT_EQ(G.num_edges, 0);
    EXPECT_TRUE(G.node_id.empty() && G.node_label.empty() && G.node_x.empty() && G.node_y.empty() && G.node_w.empty()
                && G.node_h.empty() && G.node_fill.empty() && G.node_line.empty() && G.node_cla.empty()
                && G.node_subcla.empty() && G.node_nasc.empty() && G.node_morte.empty() && G.node_lineWidth.empty()
                && G.node_type.empty() && G.node_is_man.empty() && G.node_width.empty());
    EXPECT_TRUE(G.edge_source.empty() && G.edge_target.empty() && G.edge_lineWidth.empty() && G.edge_points_x.empty()
                && G.edge_points_y.empty() && G.edge_num_points.empty() && G.edge_fill.empty());
}

}  // namespace

TEST(DrawingReader, ReadsEveryFieldOfTheFamilyDrawing)
{
    graph_gml G;
    drawing_reading ok;
    // A good read is silent: the captured output must be empty.
    EXPECT_EQ(read_quietly(G, fixture_path("qxv-gml-family.txt"), ok), "");
    ASSERT_EQ(ok, drawing_reading::read);
    EXPECT_EQ(G.num_nodes, 6);
    EXPECT_EQ(G.num_edges, 6);

    // Nodes keep file order, so position k holds id k. The labels are the individuals' numbers as
    // strings, one above each position.
    EXPECT_EQ(G.node_id, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(G.node_label, (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    // The x values alternate between 15 and 65, and y rises by 50 every two nodes, three rows of
    // two.
    EXPECT_EQ(G.node_x, (std::vector<double>{15, 65, 15, 65, 15, 65}));
    EXPECT_EQ(G.node_y, (std::vector<double>{15, 15, 65, 65, 115, 115}));
    EXPECT_EQ(G.node_w, std::vector<double>(6, 30.0));
    EXPECT_EQ(G.node_h, std::vector<double>(6, 30.0));
    EXPECT_EQ(G.node_fill[0], "#ADD8E6");
    EXPECT_EQ(G.node_fill[1], "#FFE4E1");
    EXPECT_EQ(G.node_line[0], "#4682b4");
    EXPECT_EQ(G.node_line[1], "#FFDAB9");
    // class words AB, C, ABC, DE: at most two characters kept
    EXPECT_EQ(G.node_cla, (std::vector<std::string>{"AB", "C", "AB", "DE", "AB", "DE"}));
    EXPECT_EQ(G.node_subcla, (std::vector<std::string>{"sub1", "s2", "s3", "s4", "s5", "s6"}));
    // Whole numbers are read as int. The last three nodes have no value in node_morte and get 0.
    EXPECT_EQ(G.node_nasc, (std::vector<int>{1900, 1901, 1930, 1932, 1960, 1962}));
    // 1950" keeps its four digits; 123456" is cut to 12345
    EXPECT_EQ(G.node_morte, (std::vector<int>{1950, 12345, 1990, 0, 0, 0}));
    EXPECT_EQ(G.node_lineWidth, std::vector<double>(6, 2.0));
    EXPECT_EQ(G.node_type, (std::vector<std::string>{"rectangle", "oval", "rectangle", "oval", "rectangle", "oval"}));
    // Matches node_type position by position, since only the word "rectangle" sets node_is_man
    // (see OnlyARectangleIsAMan).
    EXPECT_EQ(G.node_is_man, (std::vector<bool>{true, false, true, false, true, false}));
    EXPECT_EQ(G.node_width, std::vector<double>(6, 1.0));

    // Edges hold node positions, not labels. Edge 3, for example, runs from position 1 (label 2)
    // to position 3 (label 4).
    EXPECT_EQ(G.edge_source, (std::vector<int>{0, 0, 1, 1, 2, 3}));
    EXPECT_EQ(G.edge_target, (std::vector<int>{2, 3, 2, 3, 4, 5}));
    EXPECT_EQ(G.edge_lineWidth, std::vector<double>(6, 2.0));
    EXPECT_EQ(G.edge_fill, std::vector<std::string>(6, "#000000"));
    // Only edge 3 has a Line list, and it has three points.
    EXPECT_EQ(G.edge_num_points, (std::vector<int>{0, 0, 0, 3, 0, 0}));
    // An edge without a Line list keeps null point arrays. An edge with an empty Line list still
    // gets arrays (see LineListsOfNoneTwentyAndTwentyOnePoints).
    for (int e : {0, 1, 2, 4, 5}) {
        EXPECT_EQ(G.edge_points_x[e], nullptr);
        EXPECT_EQ(G.edge_points_y[e], nullptr);
    }
    ASSERT_NE(G.edge_points_x[3], nullptr);
    // The raw arrays are copied into vectors over their three points so whole lists can be
    // compared. The middle point's y, 40.5, shows fractions survive.
    EXPECT_EQ(std::vector<double>(G.edge_points_x[3], G.edge_points_x[3] + 3), (std::vector<double>{15.0, 40.0, 65.0}));
    EXPECT_EQ(std::vector<double>(G.edge_points_y[3], G.edge_points_y[3] + 3), (std::vector<double>{15.0, 40.5, 65.0}));
}

TEST(DrawingReader, ClearEmptiesEverythingAndKeepsTheCounts)
{
    graph_gml G;
    drawing_reading ok;
    read_quietly(G, fixture_path("qxv-gml-family.txt"), ok);
    // clear_gml leaves num_nodes and num_edges at 6, so the lookups below must also stop at the
    // now-empty vectors.
    G.clear_gml();
    EXPECT_TRUE(G.node_id.empty() && G.edge_source.empty() && G.edge_points_x.empty());
    EXPECT_EQ(G.num_nodes, 6);
    EXPECT_EQ(G.num_edges, 6);
    // lookups after a clear see no node, whatever the counts say
    EXPECT_EQ(G.find_node_id_gml(1), -1);
    EXPECT_EQ(G.find_edge_id_gml(1, 3), -1);
    EXPECT_FALSE(G.son(3, 1));
}

TEST(DrawingReader, LookupsSeeOnlyTheNodesTheCountHolds)
{
    graph_gml G;
    drawing_reading ok;
    read_quietly(G, fixture_path("qxv-gml-family.txt"), ok);
    // The node vectors still hold six nodes, but a count of 0 hides them all, so the edge between
    // labels 1 and 3 is not found either.
    G.num_nodes = 0;  // what a Load sets before it reads
    EXPECT_EQ(G.find_node_id_gml(1), -1);
    EXPECT_EQ(G.find_edge_id_gml(1, 3), -1);
    G.num_nodes = 6;
    // With edges hidden but nodes visible, label 1 is found again at position 0, while the edge
    // lookup still gives -1.
    G.num_edges = 0;
    EXPECT_EQ(G.find_node_id_gml(1), 0);
    EXPECT_EQ(G.find_edge_id_gml(1, 3), -1);
}

TEST(DrawingReader, SecondDrawingAfterClearHoldsOnlyItsOwnEntries)
{
    graph_gml G;
    drawing_reading ok;
    read_quietly(G, fixture_path("qxv-gml-family.txt"), ok);
    G.clear_gml();
    // Without this reset, the reader would expect the new block's id to be 6 and reject the file
    // (see RejectionEmptiesADrawingReadBefore).
    G.num_nodes = 0;
    // The node_block words fill the class, subclass and the two whole-number fields checked below:
    // subcla "sq", nasc 1, node_morte 2.
    read_quietly(G, scratch_file(drawing_text(node_block(0, "42", "Q sq 1 2"))), ok);
    ASSERT_EQ(ok, drawing_reading::read);
    EXPECT_EQ(G.num_nodes, 1);
    EXPECT_EQ(G.num_edges, 0);
    EXPECT_EQ(G.node_label, std::vector<std::string>{"42"});
    EXPECT_EQ(G.node_subcla, std::vector<std::string>{"sq"});
    EXPECT_EQ(G.node_nasc, std::vector<int>{1});
    EXPECT_EQ(G.node_morte, std::vector<int>{2});
    EXPECT_TRUE(G.edge_source.empty() && G.edge_num_points.empty() && G.edge_fill.empty());
    // the lookups know the second drawing only
    EXPECT_EQ(G.find_node_id_gml(42), 0);
    EXPECT_EQ(G.find_node_id_gml(1), -1);
    EXPECT_EQ(G.find_edge_id_gml(1, 3), -1);
}

TEST(DrawingReader, EmptyNameAndMissingFileLeaveTheDrawingAndLetTheLoadGoOn)
{
    graph_gml G;
    drawing_reading ok;
    // An empty name is not_opened and prints nothing. A missing file is not_opened too, but prints
    // "Error opening". Neither is damaged, which lets a caller's Load go on.
    EXPECT_EQ(read_quietly(G, "", ok), "");
    EXPECT_EQ(ok, drawing_reading::not_opened);
    expect_empty(G);

    std::string missing = testing::TempDir() + "no-such-drawing.gml";
    EXPECT_EQ(read_quietly(G, missing, ok), "Error opening " + missing + "\n");
    EXPECT_EQ(ok, drawing_reading::not_opened);
    expect_empty(G);

    CaptureStdout();
    // Unlike read_gml with an empty name, the constructor given an empty name prints the opening
    // error.
    graph_gml unnamed(std::string(""));
    EXPECT_EQ(GetCapturedStdout(), "Error opening \n");
    expect_empty(unnamed);
}

// A folder or a pipe is refused at once: nobody need write into the pipe.
TEST(DrawingReader, WhatIsNotARegularFileIsRefused)
{
    // Any pipe left from an earlier run is removed first, because mkfifo fails on an existing
    // name.
    const std::string pipe = testing::TempDir() + "drawing-pipe";
    std::remove(pipe.c_str());
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The loop covers the pipe and TempDir itself, which is a folder. Opening a pipe for reading
    // would wait for a writer, so the check must refuse it before any open. Both are reported as
    // damaged, not not_opened.
    for (const std::string& name : {pipe, testing::TempDir()}) {
        graph_gml G;
        drawing_reading ok;
        EXPECT_EQ(read_quietly(G, name, ok), "Error reading " + name + ": not a regular file\n");
        EXPECT_EQ(ok, drawing_reading::damaged);
        expect_empty(G);
    }
    std::remove(pipe.c_str());
}

TEST(DrawingReader, ConstructorReadsTheNamedFile)
{
    graph_gml G(fixture_path("qxv-gml-family.txt"));
    EXPECT_EQ(G.num_nodes, 6);
    EXPECT_EQ(G.num_edges, 6);
    EXPECT_EQ(G.node_label[5], "6");
}

// Every cut of a drawing is refused: the file must end with the graph's closing bracket. Only
// the blanks after it may go.
TEST(DrawingReader, EveryCutOfADrawingIsRefused)
{
    const std::string text = fixture_text("qxv-gml-family.txt");
    // closing is the position of the final ']'. Every prefix up to and including that position
    // lacks the bracket and must be refused.
    const std::size_t closing = text.rfind(']');
    for (std::size_t length = 0; length < text.size(); ++length) {
        graph_gml G;
        drawing_reading ok;
        const std::string printed = read_quietly(G, scratch_file(text.substr(0, length)), ok);
        // A prefix longer than closing keeps the bracket and drops only trailing blanks, so it
        // must read as the full six-edge drawing.
        if (length > closing) {
            ASSERT_EQ(ok, drawing_reading::read) << length;
            ASSERT_EQ(G.num_edges, 6) << length;
            continue;
        }
        // Every shorter prefix, down to the empty file, is damaged, prints an "Error reading"
        // message and leaves nothing behind.
        ASSERT_EQ(ok, drawing_reading::damaged) << length << " bytes: " << printed;
        ASSERT_NE(printed.find("Error reading "), std::string::npos) << length;
        expect_empty(G);
    }
}

TEST(DrawingReader, LineListsOfNoneTwentyAndTwentyOnePoints)
{
    std::string two_nodes = node_block(0, "1") + node_block(1, "2");
    graph_gml G;
    drawing_reading ok;

    // The third edge_block argument is the number of Line points, so 0 here writes an empty Line
    // list.
    EXPECT_EQ(read_quietly(G, scratch_file(drawing_text(two_nodes + edge_block(0, 1, 0))), ok), "");
    ASSERT_EQ(ok, drawing_reading::read);
    EXPECT_EQ(G.edge_num_points, std::vector<int>{0});
    EXPECT_NE(G.edge_points_x[0], nullptr);  // an empty Line list still has its arrays
    EXPECT_EQ(G.edge_fill, std::vector<std::string>{"#000000"});
    G.clear_gml();

    // Twenty points are accepted. Point k of edge_block lies at (k, 10k), so the last point, k =
    // 19, is (19, 190).
    read_quietly(G, scratch_file(drawing_text(two_nodes + edge_block(0, 1, 20) + edge_block(1, 0))), ok);
    ASSERT_EQ(ok, drawing_reading::read);
    EXPECT_EQ(G.num_edges, 2);
    EXPECT_EQ(G.edge_num_points, (std::vector<int>{20, 0}));
    EXPECT_EQ(G.edge_points_x[0][19], 19.0);
    EXPECT_EQ(G.edge_points_y[0][19], 190.0);
    G.clear_gml();

    // The twenty-one-point edge comes after a good edge, yet the whole drawing is dropped, good
    // edge included. This overflow prints its own message instead of the "Error reading" form.
    std::string too_many = drawing_text(two_nodes + edge_block(0, 1) + edge_block(0, 1, 21));
    EXPECT_EQ(read_quietly(G, scratch_file(too_many), ok), "Error: const MAX_POINTS_EDGES isn't enought.\n");
    EXPECT_EQ(ok, drawing_reading::damaged);
    expect_empty(G);
}

// Only the shape word "rectangle", exactly, makes a node a man.
TEST(DrawingReader, OnlyARectangleIsAMan)
{
    const struct {
        const char* type;
        bool man;
    } cases[] = {{"rectangle", true}, {"oval", false}, {"", false}, {"Rectangle", false}, {"rectangles", false}};
    for (const auto& c : cases) {
        std::string block = node_block(0, "1");
        // node_block writes the shape word "rectangle". Its nine characters are replaced by each
        // case's word, the empty word included, and the file must still read.
        block.replace(block.find("rectangle"), 9, c.type);
        graph_gml G;
        drawing_reading ok;
        read_quietly(G, scratch_file(drawing_text(block)), ok);
        ASSERT_EQ(ok, drawing_reading::read) << c.type;
        EXPECT_EQ(G.node_is_man, std::vector<bool>{c.man}) << c.type;
    }
}

// Every damaged drawing is rejected with a message, leaves the drawing empty
// and asks the caller to abandon its Load.
TEST(DrawingReader, DamagedFilesAreRejected)
{
    const std::string family = fixture_text("qxv-gml-family.txt");
    // replaced changes only the first occurrence of from. cut_after keeps the text up to the end
    // of the first occurrence of marker.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = family;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    auto cut_after = [&](const std::string& marker) { return family.substr(0, family.find(marker) + marker.size()); };
    struct Case {
        const char* what;
        std::string text;
        std::string problem;
    };
    // Each problem names the block where reading stopped. A whole "node" at the end of the file
    // starts block 1, but a cut "nod" is an unknown word. A NUL byte belongs to a word. Words are
    // capped at 256 characters. Ids must run 0, 1, 2 and so on. Sources and targets must be
    // positions 0 to 5.
    const std::vector<Case> cases = {
        {"empty file", "", "no node"},
        {"head only", "Creator \"x\"\ngraph [\n  directed 1\n]\n", "no node"},
        {"cut in the first node", cut_after("      x 15.00000000\n"), "the file ends inside node block 0"},
        {"cut after the word node", cut_after("  ]\n  node"), "the file ends inside node block 1"},
        {"cut in a Line list", cut_after("        point [ x 40.00000000"), "the file ends inside edge block 3"},
        {"cut before an edge's colour", cut_after("2.000000000\n      fill"), "the file ends inside edge block 0"},
        {"cut inside the word node", cut_after("  ]\n  nod"), "an unknown word after node block 0"},
        {"cut before the closing bracket", family.substr(0, family.rfind(']')),
         "the file ends before the graph's closing bracket"},
        {"NUL inside the word edge", replaced("  edge [\n", std::string("  ed") + '\0' + "e [\n"),
         "an unknown word after node block 5"},
        {"a node after the edges", replaced("\n]\n", "\n  node [\n]\n"), "an unknown word after edge block 5"},
        {"text after the graph", family + "graph [\n", "more after the graph's closing bracket"},
        {"a word longer than any written", replaced("sub1", std::string(300, 's')),
         "a word of more than 256 characters in node block 0"},
        {"id not a number", replaced("id 1\n", "id one\n"), "a malformed number in node block 1"},
        {"real not a number", replaced("x 65.00000000", "x 65.0.0"), "a malformed number in node block 1"},
        {"id beyond int", replaced("id 1\n", "id 99999999999\n"), "a malformed number in node block 1"},
        {"point not a number", replaced("y 40.50000000", "y ]"), "a malformed number in edge block 3"},
        {"id out of order", replaced("id 1\n", "id 7\n"), "node id 7 where 1 was expected"},
        {"negative id", replaced("id 0\n", "id -1\n"), "node id -1 where 0 was expected"},
        {"target names no node", replaced("target 5\n", "target 6\n"), "edge 3 -> 6 names no node"},
        {"source names no node", replaced("source 3\n", "source -1\n"), "edge -1 -> 5 names no node"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        graph_gml G;
        drawing_reading ok;
        std::string name = scratch_file(c.text);
        EXPECT_EQ(read_quietly(G, name, ok), "Error reading " + name + ": " + c.problem + "\n");
        EXPECT_EQ(ok, drawing_reading::damaged);
        expect_empty(G);
    }
}

// G still counts six nodes, so the new file's id 0 is refused as out of order. The refusal also
// empties the drawing read before it.
TEST(DrawingReader, RejectionEmptiesADrawingReadBefore)
{
    graph_gml G;
    drawing_reading ok;
    read_quietly(G, fixture_path("qxv-gml-family.txt"), ok);
    std::string name = scratch_file(drawing_text(node_block(0, "1") + edge_block(0, 3)));
    EXPECT_EQ(read_quietly(G, name, ok), "Error reading " + name + ": node id 0 where 6 was expected\n");
    EXPECT_EQ(ok, drawing_reading::damaged);
    expect_empty(G);
}

TEST(DrawingLookup, NodesByLabel)
{
    graph_gml G;
    drawing_reading ok;
    // A label is read as its leading integer: "x" gives 0, "0012" gives 12, "+5" gives 5. Two
    // nodes share 7.
    read_quietly(G, scratch_file(labelled_drawing({"x", "7", "7", "-3", "0012", "+5"})), ok);
    ASSERT_EQ(ok, drawing_reading::read);
    EXPECT_EQ(G.find_node_id_gml(0), 0);  // a label without digits reads as 0
    EXPECT_EQ(G.find_node_id_gml(7), 1);  // the first of two nodes with one label
    EXPECT_EQ(G.find_node_id_gml(-3), 3);
    EXPECT_EQ(G.find_node_id_gml(12), 4);
    EXPECT_EQ(G.find_node_id_gml(5), 5);
    EXPECT_EQ(G.find_node_id_gml(8), -1);
}

// The inverse of an odd number modulo 2^32, by Newton's iteration.
std::uint32_t inverse(std::uint32_t odd)
{
    std::uint32_t x = odd;
    for (int i = 0; i < 5; ++i)
        x *= 2 - odd * x;
    return x;
}

// Numbers of the whole int range among thousands of nodes: beyond 9999,
// negative, repeated, and numbers that no node carries; numbers scattered
// over the int range, close together, chosen so that a multiplicative hash
// puts them in one run of slots, and crowded into a small part of a wide range.
TEST(DrawingLookup, NodesByAnyNumberAmongThousands)
{
    const int nodes = 12000;
    // Multiplying any (k + 1) * one_chain by 0x9E3779B9 gives back k + 1 modulo 2^32. So a hash
    // that multiplies by that constant sends these labels to consecutive values.
    const std::uint32_t one_chain = inverse(0x9E3779B9u);
    struct Spread {
        const char* what;
        std::function<int(int)> number;  // carried by node k; never one apart
        bool extremes;                   // the ends of the int range carried too
    };
    const Spread spreads[] = {
        {"scattered", [](int k) { return ((k * 7919) % nodes - nodes / 2) * 3; }, true},
        {"close together", [](int k) { return ((k * 7919) % nodes - nodes / 2) * 2; }, false},
        {"one chain of a multiplicative hash",
         [one_chain](int k) { return static_cast<int>(static_cast<std::uint32_t>(k + 1) * one_chain); }, false},
        {"crowded in a wide range", [](int k) { return k == 0 ? 2000000000 : -3 * k; }, true},
    };
    for (const Spread& spread : spreads) {
        SCOPED_TRACE(spread.what);
        std::vector<std::string> labels;
        for (int k = 0; k < nodes; ++k)
            labels.push_back(std::to_string(spread.number(k)));
        // Position 12000 repeats the label of position 5000. The loop below still expects 5000 to
        // be found.
        labels.push_back(labels[5000]);  // a repeated label: its first node is found
        if (spread.extremes)
            labels.insert(labels.end(), {"2147483647", "-2147483648", "99999999999"});
        graph_gml G;
        drawing_reading ok;
        read_quietly(G, scratch_file(labelled_drawing(labels)), ok);
        ASSERT_EQ(ok, drawing_reading::read);
        for (int k = 0; k < nodes; ++k) {
            const int number = std::stoi(labels[k]);
            ASSERT_EQ(G.find_node_id_gml(number), k) << number;
            // number + 1 would overflow int for INT_MAX, so that one check is skipped.
            if (number != 2147483647) {
                ASSERT_EQ(G.find_node_id_gml(number + 1), -1) << number + 1;  // carried by no node
            }
        }
        // 99999999999 reads as 2147483647 too
        EXPECT_EQ(G.find_node_id_gml(2147483647), spread.extremes ? nodes + 1 : -1);
        // -2147483647 - 1 writes INT_MIN without a literal that overflows int.
        EXPECT_EQ(G.find_node_id_gml(-2147483647 - 1), spread.extremes ? nodes + 2 : -1);
    }
}

// Parallel edges, edges both ways and a loop between nodes numbered beyond 9999 and below 0.
TEST(DrawingLookup, ParallelEdgesAndLoops)
{
    graph_gml G;
    drawing_reading ok;
    // Positions 0, 1 and 2 carry 10000, -5 and 20000. The edges, in order, are 0: 2->0, 1: 1->0, 2
    // and 3: 0->1, 4: the loop 1->1, and 5: 0->2.
    std::string blocks = node_block(0, "10000") + node_block(1, "-5") + node_block(2, "20000") + edge_block(2, 0)
                         + edge_block(1, 0) + edge_block(0, 1) + edge_block(0, 1) + edge_block(1, 1) + edge_block(0, 2);
    read_quietly(G, scratch_file(drawing_text(blocks)), ok);
    ASSERT_EQ(ok, drawing_reading::read);
    struct Case {
        int a, b;
        int edge;     // find_edge_id_gml(a, b) and (b, a)
        bool b_of_a;  // son(b, a): an edge leads from a to b
        bool a_of_b;  // son(a, b)
    };
    const Case cases[] = {
        {10000, -5, 1, true, true},                                      // 1 is -5 -> 10000; 2 and 3 are 10000 -> -5
        {10000, 20000, 0, true, true},                                   // 0 is 20000 -> 10000, 5 the reverse
        {-5, -5, 4, true, true},                                         // the loop
        {-5, 20000, -1, false, false},                                   // not joined
        {10000, 10000, -1, false, false}, {10000, 7, -1, false, false},  // no node for 7
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b));
        // The edge lookup ignores direction and gives the first edge in file order, whereas son
        // depends on which end is the source.
        EXPECT_EQ(G.find_edge_id_gml(c.a, c.b), c.edge);
        EXPECT_EQ(G.find_edge_id_gml(c.b, c.a), c.edge);
        EXPECT_EQ(G.son(c.b, c.a), c.b_of_a);
        EXPECT_EQ(G.son(c.a, c.b), c.a_of_b);
    }
}

TEST(DrawingLookup, EdgesInEitherDirectionFirstInFileOrder)
{
    graph_gml G;
    drawing_reading ok;
    std::string blocks = node_block(0, "1") + node_block(1, "2") + node_block(2, "3") + edge_block(0, 2)
                         + edge_block(1, 2) + edge_block(2, 1);
    read_quietly(G, scratch_file(drawing_text(blocks)), ok);
    ASSERT_EQ(ok, drawing_reading::read);
    // Edge 0 joins labels 1 and 3 and is found from either end. No edge joins labels 1 and 2, and
    // no node carries 9.
    EXPECT_EQ(G.find_edge_id_gml(1, 3), 0);
    EXPECT_EQ(G.find_edge_id_gml(3, 1), 0);
    EXPECT_EQ(G.find_edge_id_gml(2, 3), 1);
    EXPECT_EQ(G.find_edge_id_gml(3, 2), 1);
    EXPECT_EQ(G.find_edge_id_gml(1, 2), -1);
    EXPECT_EQ(G.find_edge_id_gml(1, 9), -1);
}

TEST(DrawingLookup, EmptyDrawingFindsNothingEvenWithStaleEdgeCount)
{
    graph_gml G;
    G.num_edges = 6;  // what a failed Load leaves
    // A default-built drawing has empty vectors, so with a count of 6 the lookups must still stop
    // at the vectors and find nothing.
    EXPECT_EQ(G.find_node_id_gml(0), -1);
    EXPECT_EQ(G.find_edge_id_gml(0, 0), -1);
    EXPECT_FALSE(G.son(0, 0));
}

TEST(RemoveAspas, StripsQuotes)
{
    struct Case {
        std::string word, bare;
    };
    for (const Case& c : std::vector<Case>{{"\"17\"", "17"},
                                           {"\"\"", ""},
                                           {"\"#ADD8E6\"tail", "#ADD8E6"},
                                           {"\"open", "open"},
                                           {"\"", ""},
                                           {"", ""}}) {
        std::string word = c.word;
        // remove_aspas works in place on the character buffer. It drops a leading quote and cuts
        // at the next quote, so "tail" goes. Without a closing quote the rest is kept, and the
        // empty word stays empty.
        remove_aspas(word.data());
        EXPECT_STREQ(word.c_str(), c.bare.c_str()) << c.word;
    }
}
