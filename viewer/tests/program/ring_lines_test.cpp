// Legends and lines of the ring list, and the "PATHS: " and "RELATIVES: " texts of a ring.
#include "fixtures.h"
#include "ring_list.h"
#include "ring_texts.h"
#include "viewer_state.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The worked example plus 7 (m), married to 6; 8 (f), mother of 7 and of 9 (f).
class ring_lines_test : public viewer_test {
protected:
    // Nodes 7, 8 and 9 take positions 6, 7 and 8, after the six example nodes.
    void SetUp() override
    {
        std::vector<node_spec> nodes = example_nodes();
        nodes.push_back({7, true, "AW", 220, 120});
        nodes.push_back({8, false, "AW", 250, 70});
        nodes.push_back({9, false, "AW", 280, 120});
        load_drawing(dir, drawing_gml(nodes, example_edges()));
    }

    // Formats the line into a buffer of LIST_LINE_SIZE; the 0-based index is shown 1-based, so
    // index 11 gives "12:".
    std::string line(int kind, int index, const ring_gml& R)
    {
        char buf[LIST_LINE_SIZE];
        format_ring_line(buf, sizeof buf, kind, index, R);
        return buf;
    }

    std::pair<std::string, std::string> texts(const ring_gml& R)
    {
        char percurse[RING_TEXT_SIZE], relative[RING_TEXT_SIZE];
        // Both texts are built into buffers of RING_TEXT_SIZE, so any cut is made by
        // build_ring_texts itself.
        build_ring_texts(R, percurse, relative, RING_TEXT_SIZE);
        return {percurse, relative};
    }

    // Positions: number k is at k - 1.
    ring_gml& example_ring(int junction)
    {
        // Junction 1 gives the walk 5 3 1 4 6; junction 2 gives 5 3 2 4 6, with woman 2 at the
        // top.
        ring_gml& R = add_ring({4, 2, junction - 1, 3, 5});
        R.w[0] = R.pair_u = 4;
        R.w[1] = R.pair_v = 5;
        R.s_uv = junction - 1;
        return R;
    }

    // 5 3 1 4 6, marriage 6-7, 7 up to 8 and down to 9, closing marriage 5-9.
    ring_gml& two_ring()
    {
        // Positions 4 2 0 3 5 6 7 8 show the labels 5 3 1 4 6 7 8 9; s_xy 7 (label 8) is chain
        // two's junction.
        ring_gml& R = add_ring({4, 2, 0, 3, 5, 6, 7, 8});
        R.pair_u = 4, R.pair_v = 5, R.s_uv = 0;
        R.pair_x = 6, R.pair_y = 8, R.s_xy = 7;
        return R;
    }
};

}  // namespace

TEST_F(ring_lines_test, legends_and_widths_of_the_three_kinds)
{
    EXPECT_STREQ(ring_legend(1), "-(u v)-[s1]");
    EXPECT_STREQ(ring_legend(2), "-(u v)-(x y)-[s1 s2]");
    EXPECT_STREQ(ring_legend(3), "-(u v)-(x y)-(w z)-[s1 s2 s3]");
    // Each kind's share of the window width; the list is at least this wide.
    EXPECT_DOUBLE_EQ(ring_list_width_factor(1), 0.09474);
    EXPECT_DOUBLE_EQ(ring_list_width_factor(2), 0.1474);
    EXPECT_DOUBLE_EQ(ring_list_width_factor(3), 0.2053);
}

TEST_F(ring_lines_test, the_list_takes_its_kind_s_share_or_its_widest_line_up_to_half_the_window)
{
    struct width_case {
        int kind, window_width, whole_lines_width, width;
    } cases[] = {
        {2, 1280, 100, 188},                       // the lines fit the share, 0.1474 of the window
        {2, 1280, 188, 188}, {2, 1280, 213, 213},  // the example society's A2C2 lines
        {2, 1280, 640, 640}, {2, 1280, 900, 640},  // at most half the window
        {1, 1280, 100, 121}, {1, 1280, 150, 150}, {3, 1000, 205, 205}, {3, 1000, 300, 300}, {3, 1001, 900, 500},
    };
    // Kind 2 at 1280: 0.1474 * 1280 = 188.7, cut to 188; wider lines win up to 1280 / 2 = 640, and
    // 1001 / 2 gives 500.
    for (const width_case& c : cases)
        EXPECT_EQ(ring_list_width(c.kind, c.window_width, c.whole_lines_width), c.width)
            << "kind " << c.kind << ", window " << c.window_width << ", lines " << c.whole_lines_width;
}

TEST_F(ring_lines_test, list_lines_show_chain_ends_then_junctions)
{
    // A1C1: the pair's labels, then the junction's label in brackets.
    EXPECT_EQ(line(1, 0, example_ring(1)), "1: -(5 6)-[1]");
    EXPECT_EQ(line(1, 11, example_ring(2)), "12: -(5 6)-[2]");
    EXPECT_EQ(line(2, 1, two_ring()), "2: -(5 6)-(7 9)-[1 8]");
    ring_gml& R = two_ring();
    R.pair_w = 1, R.pair_z = 2, R.s_wz = 3;
    EXPECT_EQ(line(3, 99, R), "100: -(5 6)-(7 9)-(2 3)-[1 8 4]");
}

TEST_F(ring_lines_test, members_missing_from_the_drawing_show_a_question_mark)
{
    ring_gml& R = two_ring();
    R.pair_x = -1;
    R.s_xy = -1;
    EXPECT_EQ(line(2, 2, R), "3: -(5 6)-(? 9)-[1 ?]");
    // A ring with no walk has every field at -1, so each place shows "?".
    ring_gml& R3 = add_ring({});
    EXPECT_EQ(line(3, 0, R3), "1: -(? ?)-(? ?)-(? ?)-[? ? ?]");
    EXPECT_TRUE(first_chain_in_drawing(example_ring(1)));
    ring_gml& missing = example_ring(1);
    missing.pair_v = -1;
    // Missing pair_v makes the first chain count as outside the drawing.
    EXPECT_FALSE(first_chain_in_drawing(missing));
}

TEST_F(ring_lines_test, a_line_longer_than_its_buffer_is_cut)
{
    std::vector<node_spec> nodes;
    // Nine ten-digit labels make a line of 110 characters, which is cut to its first 99.
    for (int k = 0; k < 9; ++k)
        nodes.push_back({1000000000 + k, true, "AW", 10.0 * k, 10});
    load_drawing(dir, drawing_gml(nodes, {}));
    ring_gml& R = add_ring({});
    R.pair_u = 0, R.pair_v = 1, R.pair_x = 2, R.pair_y = 3, R.pair_w = 4, R.pair_z = 5;
    R.s_uv = 6, R.s_xy = 7, R.s_wz = 8;
    const std::string full =
        "1: -(1000000000 1000000001)-(1000000002 1000000003)-(1000000004 1000000005)"
        "-[1000000006 1000000007 1000000008]";
    EXPECT_EQ(line(3, 0, R), full.substr(0, 99));
}

TEST_F(ring_lines_test, worked_example_texts_go_up_to_the_junction_then_down)
{
    // 5 up to 3 and 3 up to 1 are fathers (F); 1 down to 4 and 4 down to 6 are daughters (D); five
    // members give four letters.
    EXPECT_EQ(texts(example_ring(1)),
              std::make_pair(std::string("PATHS: 5 3 1 4 6 "), std::string("RELATIVES:  F F D D")));
    // Junction 2 is a woman, so the step from 3 up to her is M.
    EXPECT_EQ(texts(example_ring(2)).second, "RELATIVES:  F M D D");
}

TEST_F(ring_lines_test, a_walk_that_starts_at_its_junction_goes_down_from_the_first_letter)
{
    // At the junction from the start, the walk only goes down: 1 to 4 and 4 to 6, both daughters.
    ring_gml& R = add_ring({0, 3, 5});
    R.pair_u = R.s_uv = 0;
    R.pair_v = 5;
    EXPECT_EQ(texts(R).second, "RELATIVES:  D D");
}

TEST_F(ring_lines_test, marriage_step_gives_husband_or_wife_then_up_or_down_chain_two)
{
    // After chain one, 6 to 7 is the marriage, H for her husband; 7 up to 8 is M and 8 down to 9
    // is D.
    EXPECT_EQ(texts(two_ring()),
              std::make_pair(std::string("PATHS: 5 3 1 4 6 7 8 9 "), std::string("RELATIVES:  F F D D H M D")));
    // 7 is himself the junction of chain 2: S or D right after the marriage letter.
    ring_gml& R = add_ring({4, 2, 0, 3, 5, 6, 8});
    R.pair_u = 4, R.pair_v = 5, R.s_uv = 0;
    R.pair_x = R.s_xy = 6;
    R.pair_y = 8;
    // 7 is the junction of chain two, so the step after H goes down from him to 9, a daughter.
    EXPECT_EQ(texts(R).second, "RELATIVES:  F F D D H D");
}

TEST_F(ring_lines_test, members_missing_from_the_drawing_match_no_unused_field)
{
    // An A1C1 ring: pair_x, pair_w and the other unused fields are -1 like the missing member.
    ring_gml& R = add_ring({4, -1, 0, 3, 5});
    R.pair_u = 4, R.pair_v = 5, R.s_uv = 0;
    // A step to or from the missing member gives "?", not a letter.
    EXPECT_EQ(texts(R), std::make_pair(std::string("PATHS: 5 ? 1 4 6 "), std::string("RELATIVES:  ? F D D")));
    ring_gml& starts_missing = add_ring({-1, 3});
    // The missing first member and the unused s_uv are both -1, yet the walk does not count as
    // starting at its junction.
    EXPECT_FALSE(starts_at_junction(starts_missing));
}

TEST_F(ring_lines_test, texts_of_a_long_walk_are_cut_at_their_buffers)
{
    std::vector<int> walk;
    // Labels 1 to 9 repeated; position 8 (label 9) is the junction, so the walk starts upward.
    for (int k = 0; k < 150; ++k)
        walk.push_back(k % 9);
    ring_gml& R = add_ring(walk);
    R.s_uv = 8;
    const auto t = texts(R);
    // Both texts fill their buffers to RING_TEXT_SIZE - 1 characters plus the terminator.
    EXPECT_EQ(t.first.size(), RING_TEXT_SIZE - 1);
    EXPECT_EQ(t.first.substr(0, 17), "PATHS: 1 2 3 4 5 ");
    EXPECT_EQ(t.second.size(), RING_TEXT_SIZE - 1);
    // Going up from 1: 2 is a woman (M), 3 a man (F), and so on.
    EXPECT_EQ(t.second.substr(0, 19), "RELATIVES:  M F M F");
}
