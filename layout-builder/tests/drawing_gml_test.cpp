// The drawing GML writer on a hand-placed graph: exact text, coordinates included.
#include "drawing_gml.h"

#include "layered_layout.h"
#include "stratoplot_run.h"

#include <gtest/gtest.h>
#include <ogdf/basic/Graph.h>
#include <ogdf/basic/GraphAttributes.h>

#include <string>

namespace {

// Adds a node with the 30 by 30 box and stroke width 2 that every node here shares, centred at (x,
// y); the label and the template text are what the writer quotes and escapes.
ogdf::node add_individual(ogdf::Graph& G, ogdf::GraphAttributes& GA, const std::string& label, const std::string& text,
                          ogdf::Shape shape, double x, double y)
{
    const ogdf::node v = G.newNode();
    GA.label(v) = label;
    GA.templateNode(v) = text;
    GA.shape(v) = shape;
    GA.width(v) = 30;
    GA.height(v) = 30;
    GA.strokeWidth(v) = 2;
    GA.x(v) = x;
    GA.y(v) = y;
    return v;
}

// Adds an edge of stroke width 2 with the given bends between its ends; an empty list gives an
// edge without bends.
void add_edge(ogdf::Graph& G, ogdf::GraphAttributes& GA, ogdf::node s, ogdf::node t,
              std::initializer_list<std::pair<double, double>> bends)
{
    const ogdf::edge e = G.newEdge(s, t);
    GA.strokeWidth(e) = 2;
    for (const auto& [x, y] : bends)
        GA.bends(e).pushBack(ogdf::DPoint(x, y));
}

// The node lines after the colours, the same for every node because all have stroke width 2.
const char* const node_tail = R"(      pattern "1"
      stipple 1
      lineWidth 2.000000000
)";

// The lines of an edge before its optional Line list; source and target are node ids, which follow
// the order of creation from 0.
std::string edge_head(int source, int target)
{
    return "  edge [\n    source " + std::to_string(source) + "\n    target " + std::to_string(target) +
         "\n    graphics [\n      type \"line\"\n      arrow \"last\"\n      stipple 1\n"
         "      lineWidth 2.000000000\n";
}

const char* const edge_tail = "      fill \"#000000\"\n    ]\n  ]\n";

TEST(drawing_gml, writes_reals_strings_and_line_lists_exactly)
{
    ogdf::Graph G;
    ogdf::GraphAttributes GA(G, drawing_attributes);
    // The template holds a quote and a backslash; the expected text escapes each with a backslash.
    const ogdf::node man = add_individual(G, GA, "10", "a\"b\\c x 1 2", ogdf::Shape::Rect, 0, 0);
    // A template of 198 letters, a backslash and 10 more: the expected text has the escaped
    // backslash, then a backslash and a line break before the b's, so the writer splits the string
    // at that point.
    const ogdf::node woman = add_individual(G, GA, "11", std::string(198, 'a') + "\\" + std::string(10, 'b'),
                                            ogdf::Shape::Ellipse, 62.5, 50);
    // At 123456.25 the real keeps ten significant digits, 123456.2500, where 62.5 gives
    // 62.50000000 and 0 gives 0.000000000.
    const ogdf::node far = add_individual(G, GA, "12", "c s 0 0", ogdf::Shape::Ellipse, 123456.25, 150);
    const ogdf::node below = add_individual(G, GA, "13", "c s 0 0", ogdf::Shape::Ellipse, 62.5, 150);
    add_edge(G, GA, man, woman, {});
    // The list written is (0, 0), (0, 100), (123456.25, 150): it starts at the source centre, and
    // the bend (0, 50) lies on x = 0 between (0, 0) and (0, 100), so it is left out.
    add_edge(G, GA, man, far, {{0, 50}, {0, 100}});       // first bend in line with its neighbours
    // Centre (62.5, 50), bend (62.5, 100) and centre (62.5, 150) share x, so the bend drops and no
    // Line list is written, as edge_head(1, 3) followed by edge_tail shows.
    add_edge(G, GA, woman, below, {{62.5, 100}});         // straight down: no list
    // The list keeps the edge's direction: from the source centre (123456.25, 150) through both
    // bends to the target centre (0, 0).
    add_edge(G, GA, far, man, {{50, 100}, {20, 50}});     // runs upwards
    // The box of 30 around (0, 0) holds (5, 10), so the list starts at that bend instead of the
    // source centre: (5, 10), (62.5, 100), (62.5, 150).
    add_edge(G, GA, man, below, {{5, 10}, {62.5, 100}});  // first bend inside the source box

    scratch_folder folder;
    write_drawing_gml(GA, folder.path("qxv-gml-hand.txt"));

    const std::string expected =
      std::string("Creator \"ogdf::GraphAttributes::writeGML\"\ngraph [\n  directed 1\n") +
      "  node [\n    id 0\n    template \"a\\\"b\\\\c x 1 2\"\n    label \"10\"\n    graphics [\n"
      "      x 0.000000000\n      y 0.000000000\n      w 30.00000000\n      h 30.00000000\n"
      "      fill \"#ADD8E6\"\n      line \"#4682b4\"\n" + node_tail +
      "      type \"rectangle\"\n      width 1.0\n    ]\n  ]\n"
      "  node [\n    id 1\n    template \"" + std::string(198, 'a') + "\\\\\\\n" + std::string(10, 'b') +
      "\"\n    label \"11\"\n    graphics [\n"
      "      x 62.50000000\n      y 50.00000000\n      w 30.00000000\n      h 30.00000000\n"
      "      fill \"#FFE4E1\"\n      line \"#FFDAB9\"\n" + node_tail +
      "      type \"oval\"\n      width 1.0\n    ]\n  ]\n"
      "  node [\n    id 2\n    template \"c s 0 0\"\n    label \"12\"\n    graphics [\n"
      "      x 123456.2500\n      y 150.0000000\n      w 30.00000000\n      h 30.00000000\n"
      "      fill \"#FFE4E1\"\n      line \"#FFDAB9\"\n" + node_tail +
      "      type \"oval\"\n      width 1.0\n    ]\n  ]\n"
      "  node [\n    id 3\n    template \"c s 0 0\"\n    label \"13\"\n    graphics [\n"
      "      x 62.50000000\n      y 150.0000000\n      w 30.00000000\n      h 30.00000000\n"
      "      fill \"#FFE4E1\"\n      line \"#FFDAB9\"\n" + node_tail +
      "      type \"oval\"\n      width 1.0\n    ]\n  ]\n" +
      edge_head(0, 1) + edge_tail +
      edge_head(0, 2) +
      "      Line [\n"
      "        point [ x 0.000000000 y 0.000000000 ]\n"
      "        point [ x 0.000000000 y 100.0000000 ]\n"
      "        point [ x 123456.2500 y 150.0000000 ]\n"
      "      ]\n" + edge_tail +
      edge_head(1, 3) + edge_tail +
      edge_head(2, 0) +
      "      Line [\n"
      "        point [ x 123456.2500 y 150.0000000 ]\n"
      "        point [ x 50.00000000 y 100.0000000 ]\n"
      "        point [ x 20.00000000 y 50.00000000 ]\n"
      "        point [ x 0.000000000 y 0.000000000 ]\n"
      "      ]\n" + edge_tail +
      edge_head(0, 3) +
      "      Line [\n"
      "        point [ x 5.000000000 y 10.00000000 ]\n"
      "        point [ x 62.50000000 y 100.0000000 ]\n"
      "        point [ x 62.50000000 y 150.0000000 ]\n"
      "      ]\n" + edge_tail +
      "]\n";
    // The whole text is compared, so any change in number format, escaping, shapes, colours or the
    // order of nodes and edges fails the test.
    EXPECT_EQ(folder.read("qxv-gml-hand.txt"), expected);
}

}  // namespace
