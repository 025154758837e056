/*
 * Tests graph_gml's dump printers and its son query on drawings read from GML text. read_drawing
 * reads a file with stdout captured and discarded, so the reader's messages never mix with the
 * output under test. The dump tests then capture stdout again and compare it with the exact
 * expected text, number formatting included.
 */
#include "graph_gml.h"
#include "scratch_file.h"

#include <gtest/gtest.h>

#include <string>

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

graph_gml* read_drawing(graph_gml& G, const std::string& name)
{
    CaptureStdout();
    // read_gml takes a non-const char*, hence the cast; its result is not checked here.
    G.read_gml(const_cast<char*>(name.c_str()));
    GetCapturedStdout();
    return &G;
}

// Two nodes labelled 7 and 8 joined both ways: edge 0 to 1 has two Line points, edge 1 to 0 has
// none, and the large coordinates show how the dump rounds numbers.
const char* const two_nodes = R"(Creator "ogdf::GraphAttributes::writeGML"
graph [
  directed 1
  node [
    id 0
    template "AB s 1900 1950"
    label "7"
    graphics [
      x 30.00000000
      y 2.500000000
      w 30.00000000
      h 30.00000000
      fill "#ADD8E6"
      line "#4682b4"
      pattern "1"
      stipple 1
      lineWidth 2.000000000
      type "rectangle"
      width 1.0
    ]
  ]
  node [
    id 1
    template "CD s 1901 1960"
    label "8"
    graphics [
      x 123456.2500
      y -7.250000000
      w 30.00000000
      h 30.00000000
      fill "#FFE4E1"
      line "#FFDAB9"
      pattern "1"
      stipple 1
      lineWidth 2.000000000
      type "oval"
      width 1.0
    ]
  ]
  edge [
    source 0
    target 1
    graphics [
      type "line"
      arrow "last"
      stipple 1
      lineWidth 2.000000000
      Line [
        point [ x 30.00000000 y 2.500000000 ]
        point [ x 0.1000000000 y 1234567.000 ]
      ]
      fill "#000000"
    ]
  ]
  edge [
    source 1
    target 0
    graphics [
      type "line"
      arrow "last"
      stipple 1
      lineWidth 1.500000000
      fill "#000000"
    ]
  ]
]
)";

}  // namespace

TEST(DrawingDump, PrintsCountsNodesAndEdges)
{
    graph_gml G;
    read_drawing(G, scratch_file(two_nodes));
    CaptureStdout();
    G.print_gml();
    // print_gml prints nothing for this drawing.
    EXPECT_EQ(GetCapturedStdout(), "");

    CaptureStdout();
    G.print_graph_gml();
    // Numbers print with six significant digits: 123456.25 shows as 123456, 1234567 as
    // 1.23457e+06, and lineWidth 2.0 as 2; the edge without a Line list prints no point rows.
    EXPECT_EQ(GetCapturedStdout(),
              "Nodes number: 2\nEdges number: 2\n\n"
              "0\n7\n30\n2.5\n30\n30\n#ADD8E6\n#4682b4\n2\nrectangle\n1\n\n"
              "1\n8\n123456\n-7.25\n30\n30\n#FFE4E1\n#FFDAB9\n2\noval\n1\n\n"
              "0\n1\n2\n30 2.5\n0.1 1.23457e+06\n#000000\n\n"
              "1\n0\n1.5\n#000000\n\n");
}

TEST(DrawingDump, EmptyDrawingPrintsOnlyTheCounts)
{
    graph_gml G;
    CaptureStdout();
    G.print_graph_gml();
    // Even a graph that was never read prints both counts and the blank line after them.
    EXPECT_EQ(GetCapturedStdout(), "Nodes number: 0\nEdges number: 0\n\n");
}

TEST(DrawingQuery, SonFollowsEdgesFromParentToChild)
{
    graph_gml G;
    read_drawing(G, fixture_path("qxv-gml-family.txt"));
    // son is asked with node labels, not ids, as son(8, 7) on the second drawing shows with labels
    // 8 and 7 on ids 1 and 0.
    EXPECT_TRUE(G.son(3, 1));
    EXPECT_TRUE(G.son(4, 2));
    EXPECT_TRUE(G.son(6, 4));
    EXPECT_FALSE(G.son(1, 3));  // the reverse edge alone
    EXPECT_FALSE(G.son(5, 4));
    EXPECT_FALSE(G.son(7, 1));  // no node for 7
    EXPECT_FALSE(G.son(3, 7));

    graph_gml both_ways;
    read_drawing(both_ways, scratch_file(two_nodes));
    // With edges both ways each node is the other's son, so argument order makes no difference
    // here.
    EXPECT_TRUE(both_ways.son(8, 7));
    EXPECT_TRUE(both_ways.son(7, 8));
}
