// stratoplot on fixture societies: the exact texts of both GML files, the
// messages, and the properties of the layered drawing.
#include "stratoplot_run.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <map>
#include <sstream>
#include <string>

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
                EXPECT_GT(here.y, from.y + 15);
                EXPECT_LT(here.y, to.y - 15);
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

// Each node's label and centre, then the Line list of each edge that has one,
// between the labels of its ends.
std::string geometry(const drawing& d)
{
    std::ostringstream text;
    text << std::setprecision(10);
    for (const drawn_node& node : d.nodes)
        text << node.label << " at " << node.centre.x << ' ' << node.centre.y << '\n';
    for (const drawn_edge& e : d.edges) {
        if (e.line.empty())
            continue;
        text << d.nodes.at(e.source).label << " to " << d.nodes.at(e.target).label << " by";
        for (const drawn_point& p : e.line)
            text << ' ' << p.x << ' ' << p.y;
        text << '\n';
    }
    return text.str();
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

// Nodes are 30 by 30. Centres on one layer stand 45 apart (node distance 15);
// the centres of neighbouring layers at least 50 (layer distance 20), more
// where edges run far sideways. The packing keeps 20 (minDistCC) between
// components and before the first one, so the top left centre is at 35 35.
INSTANTIATE_TEST_SUITE_P(
    tiny_societies, exact_placement,
    ::testing::Values(
        // Three children of one couple.
        placement_case{"siblings", "1 at 57.5 35\n2 at 102.5 35\n3 at 35 87.5\n4 at 80 87.5\n5 at 125 87.5\n"},
        // A couple, their son and his daughter.
        placement_case{"family", "3 at 57.5 85\n1 at 35 35\n-2 at 80 35\n4 at 57.5 135\n"},
        // The edge from 5, on the layer of 2, to 6 crosses the layers of 3
        // and 4: it bends on the layer of 4; its point on the layer of 3 is in
        // line with its neighbours and left out.
        placement_case{"long_edge",
                       "1 at 57.5 35\n2 at 35 85\n3 at 36.875 135\n4 at 47.1875 185\n5 at 80 85\n"
                       "6 at 57.5 235\n5 to 6 by 80 85 80 185 57.5 235\n"},
        // Two families without kin in common: two components side by side.
        placement_case{"two_families",
                       "1 at 35 35\n2 at 80 35\n3 at 57.5 85\n4 at 130 35\n5 at 175 35\n6 at 152.5 85\n"}),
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
