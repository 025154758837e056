// stratoplot on fixture societies: the exact texts of both GML files, the
// messages, and the properties of the layered drawing.
#include "gml_style.h"
#include "layout_settings.h"
#include "stratoplot_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string success_messages(const std::string& society)
{
    const std::string first = "gml-" + society;
    const std::string drawing = "qxv-gml-" + society;
    return "Creating the first gml format file: " + first + ".\n" + "The first gml format file (" + first
           + ") has been created.\n" + "Creating the second gml format file (for drawing): " + drawing + "\n"
           + "The second gml format file (" + drawing + ") has been created.\n\n"
           + "Use ONLY the second gml format file (" + drawing + ") to draw the corresponding kinship network.\n\n"
           + "FINISHED\n";
}

bool same_point(const drawn_point& a, const drawn_point& b)
{
    return a.x == b.x && a.y == b.y;
}

// Every edge runs downwards, and every Line list runs from the source centre
// through points on the layers in between to the target centre, without
// points that share x or y with both neighbours.
void expect_layered(const drawing& d, bool acyclic)
{
    for (const drawn_edge& e : d.edges) {
        const drawn_point& from = d.nodes.at(e.source).centre;
        const drawn_point& to = d.nodes.at(e.target).centre;
        if (acyclic) {
            EXPECT_LT(from.y, to.y) << "edge " << e.source << " -> " << e.target;
        }
        if (e.line.empty())
            continue;
        ASSERT_GE(e.line.size(), 3u);
        EXPECT_TRUE(same_point(e.line.front(), from));
        EXPECT_TRUE(same_point(e.line.back(), to));
        for (size_t i = 1; i + 1 < e.line.size(); ++i) {
            const drawn_point& before = e.line[i - 1];
            const drawn_point& here = e.line[i];
            const drawn_point& after = e.line[i + 1];
            EXPECT_FALSE(here.x == before.x && here.x == after.x);
            EXPECT_FALSE(here.y == before.y && here.y == after.y);
            if (acyclic) {
                EXPECT_GT(here.y, from.y + node_size / 2);
                EXPECT_LT(here.y, to.y - node_size / 2);
            }
        }
    }
}

std::map<std::string, drawn_point> centre_by_label(const drawing& d)
{
    std::map<std::string, drawn_point> centres;
    for (const drawn_node& node : d.nodes)
        centres[node.label] = node.centre;
    return centres;
}

class fixture_society : public ::testing::TestWithParam<std::string> {};

TEST_P(fixture_society, writes_both_files_exactly)
{
    const std::string society = GetParam() + ".txt";
    scratch_folder folder;
    folder.copy_fixture(society);
    const run_result result = folder.run(society);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, success_messages(society));
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(same_text(folder.read("gml-" + society), expected_text("gml-" + society)));
    const std::string drawn = folder.read("qxv-gml-" + society);
    EXPECT_TRUE(same_text(drawn, expected_text("qxv-gml-" + society)));
    expect_layered(parse_drawing(drawn), true);
}

// villages_300 was written once by bench/generate_society.py 300 1. Its drawing
// changes with the crossing minimisation, its runs, the transposition and the
// number of threads, which the tiny societies below do not show reliably.
INSTANTIATE_TEST_SUITE_P(societies, fixture_society,
                         ::testing::Values("empty", "single", "family", "quirks", "backslash", "far_numbers",
                                           "villages_300"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

std::string real_text(double value)
{
    std::ostringstream text;
    text << std::setprecision(10) << value;
    return text.str();
}

std::string point_text(const drawn_point& p)
{
    return real_text(p.x) + ' ' + real_text(p.y);
}

// The line of a node's label and centre.
std::string node_line(const std::string& label, const drawn_point& centre)
{
    return label + " at " + point_text(centre) + '\n';
}

// The line of an edge's Line list, between the labels of its ends.
std::string route_line(const std::string& source, const std::string& target, const std::vector<drawn_point>& line)
{
    std::string text = source + " to " + target + " by";
    for (const drawn_point& p : line)
        text += ' ' + point_text(p);
    return text + '\n';
}

// Each node's line, then the line of each edge that has a Line list.
std::string geometry(const drawing& d)
{
    std::string text;
    for (const drawn_node& node : d.nodes)
        text += node_line(node.label, node.centre);
    for (const drawn_edge& e : d.edges) {
        if (!e.line.empty())
            text += route_line(d.nodes.at(e.source).label, d.nodes.at(e.target).label, e.line);
    }
    return text;
}

struct placement_case {
    std::string society;
    std::string geometry;
};

void PrintTo(const placement_case& c, std::ostream* out)
{
    *out << c.society;
}

class exact_placement : public ::testing::TestWithParam<placement_case> {};

TEST_P(exact_placement, places_every_centre_and_bend)
{
    const std::string society = GetParam().society + ".txt";
    scratch_folder folder;
    folder.copy_fixture(society);
    ASSERT_EQ(folder.run(society).status, 0);
    EXPECT_EQ(geometry(parse_drawing(folder.read("qxv-gml-" + society))), GetParam().geometry);
}

// The y of the k-th layer, from 0, of a component at the top of the drawing:
// the packing keeps component_distance before it, and the centres of
// neighbouring layers stand a box and a gap apart, the gap at least
// layer_distance.
double layer_y(int k, double gap = layer_distance)
{
    return component_distance + node_size / 2 + k * (node_size + gap);
}

// The x's are the library's placement, written out: centres on one layer
// stand 45 apart (node distance 15), the first at 35 (component distance 20).
std::vector<placement_case> tiny_societies()
{
    const double top = layer_y(0);
    // The edges from the parents to the outer children run 67.5 sideways; the
    // library widens the gap between the layers to a third of that while it
    // exceeds the layer distance.
    const double siblings_y = layer_y(1, std::max(layer_distance, 67.5 / 3));
    return {
        // Three children of one couple.
        {"siblings", node_line("1", {57.5, top}) + node_line("2", {102.5, top}) + node_line("3", {35, siblings_y})
                         + node_line("4", {80, siblings_y}) + node_line("5", {125, siblings_y})},
        // A couple, their son and his daughter.
        {"family", node_line("3", {57.5, layer_y(1)}) + node_line("1", {35, top}) + node_line("-2", {80, top})
                       + node_line("4", {57.5, layer_y(2)})},
        // The edge from 5, on the layer of 2, to 6 crosses the layers of 3
        // and 4: it bends on the layer of 4; its point on the layer of 3 is in
        // line with its neighbours and left out.
        {"long_edge", node_line("1", {57.5, top}) + node_line("2", {35, layer_y(1)})
                          + node_line("3", {36.875, layer_y(2)}) + node_line("4", {47.1875, layer_y(3)})
                          + node_line("5", {80, layer_y(1)}) + node_line("6", {57.5, layer_y(4)})
                          + route_line("5", "6", {{80, layer_y(1)}, {80, layer_y(3)}, {57.5, layer_y(4)}})},
        // Two families without kin in common: two components side by side.
        {"two_families", node_line("1", {35, top}) + node_line("2", {80, top}) + node_line("3", {57.5, layer_y(1)})
                             + node_line("4", {130, top}) + node_line("5", {175, top})
                             + node_line("6", {152.5, layer_y(1)})},
    };
}

INSTANTIATE_TEST_SUITE_P(tiny_societies, exact_placement, ::testing::ValuesIn(tiny_societies()),
                         [](const ::testing::TestParamInfo<placement_case>& info) { return info.param.society; });

TEST(layered_drawing, parents_lie_above_and_one_layer_shares_one_y)
{
    scratch_folder folder;
    folder.copy_fixture("family.txt");
    folder.copy_fixture("spanning.txt");
    ASSERT_EQ(folder.run("family.txt").status, 0);
    ASSERT_EQ(folder.run("spanning.txt").status, 0);

    const auto family = centre_by_label(parse_drawing(folder.read("qxv-gml-family.txt")));
    EXPECT_EQ(family.at("1").y, family.at("-2").y);  // both parents of 3

    const drawing spanning = parse_drawing(folder.read("qxv-gml-spanning.txt"));
    expect_layered(spanning, true);
    const auto centre = centre_by_label(spanning);
    EXPECT_EQ(centre.at("3").y, centre.at("4").y);  // siblings
    EXPECT_LT(centre.at("1").y, centre.at("2").y);
    EXPECT_LT(centre.at("2").y, centre.at("3").y);
    // The edges from 1 to its grandchildren cross the layer of 2.
    for (const drawn_edge& e : spanning.edges) {
        if (e.source == 0 && e.target >= 2 && !e.line.empty()) {
            ASSERT_EQ(e.line.size(), 3u);
            EXPECT_EQ(e.line[1].y, centre.at("2").y);
        }
    }
}

TEST(layered_drawing, line_lists_run_from_source_to_target_around_a_cycle)
{
    scratch_folder folder;
    folder.copy_fixture("cycle.txt");
    const run_result result = folder.run("cycle.txt");
    ASSERT_EQ(result.status, 0);
    // Breaking the cycle is no reason for the library to write anything.
    EXPECT_EQ(result.out, success_messages("cycle.txt"));
    EXPECT_EQ(result.err, "");
    const drawing d = parse_drawing(folder.read("qxv-gml-cycle.txt"));
    EXPECT_EQ(d.nodes.size(), 4u);
    EXPECT_EQ(d.edges.size(), 5u);
    expect_layered(d, false);
}

// A society of some size with long edges, drawn twice.
std::string generated_society(int n)
{
    std::string text = std::to_string(n) + "\n";
    unsigned state = 12345;
    const auto next = [&state](int range) {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 16) % static_cast<unsigned>(range));
    };
    for (int i = 1; i <= n; ++i) {
        const int father = i > 4 ? 1 + next(i - 1) : 0;
        const int mother = i > 4 && next(3) > 0 ? 1 + next(i - 1) : 0;
        text += std::to_string(i) + (next(2) ? " m " : " f ") + std::to_string(father) + " " + std::to_string(mother)
                + " c" + std::to_string(i % 7) + " s 1900 1980\n";
    }
    return text;
}

TEST(layered_drawing, same_society_gives_same_drawing)
{
    scratch_folder folder;
    folder.write("big.txt", generated_society(300));
    ASSERT_EQ(folder.run("big.txt").status, 0);
    const std::string first_run = folder.read("qxv-gml-big.txt");
    ASSERT_EQ(folder.run("big.txt").status, 0);
    EXPECT_TRUE(same_text(folder.read("qxv-gml-big.txt"), first_run));
    const drawing d = parse_drawing(first_run);
    EXPECT_EQ(d.nodes.size(), 300u);
    expect_layered(d, true);
}

}  // namespace
