// The drawing routines outside the display path.
#include "drawing_routines.h"

#include "fixtures.h"
#include "gl_recorder.h"
#include "viewer_state.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Tests the drawing routines through the recorded GL text calls and the loaded drawing's globals.
class drawing_routines_test : public viewer_test {
protected:
    // Empties the GL recording so each test sees only the text it drew.
    void SetUp() override { gl.clear(); }

    // Text runs as "x,y:text".
    std::vector<std::string> runs()
    {
        std::vector<std::string> result;
        for (const gl_text& t : gl.texts) {
            // Each non-empty run must be in font 12; empty runs, such as one drawn with length 0,
            // are not checked.
            EXPECT_TRUE(t.text.empty() || t.font == 12);
            result.push_back(std::to_string(static_cast<int>(t.x)) + "," + std::to_string(static_cast<int>(t.y)) + ":"
                             + t.text);
        }
        return result;
    }
};

}  // namespace

TEST_F(drawing_routines_test, adjust_y_gives_the_window_height)
{
    window_height = 789;
    EXPECT_EQ(adjust_y(), 789);
}

TEST_F(drawing_routines_test, measures_finds_the_first_extreme_nodes)
{
    int imin_x = -1, imin_y = -1, imax_x = -1, imax_y = -1;
    measures(&G_draw, &imin_x, &imin_y, &imax_x, &imax_y);
    // With no nodes, all four indexes come out 0, replacing the -1s.
    EXPECT_EQ((std::vector<int>{imin_x, imin_y, imax_x, imax_y}), (std::vector<int>{0, 0, 0, 0}));

    load_drawing(dir, drawing_gml({{1, true, "AW", 5, 7}}, {}));
    measures(&G_draw, &imin_x, &imin_y, &imax_x, &imax_y);
    EXPECT_EQ((std::vector<int>{imin_x, imin_y, imax_x, imax_y}), (std::vector<int>{0, 0, 0, 0}));

    load_drawing(dir, drawing_gml({{1, true, "AW", 50, 40},
                                   {2, true, "AW", 50, 10},
                                   {3, true, "AW", 20, 90},
                                   {4, true, "AW", 80, 90},
                                   {5, true, "AW", 20, 10}},
                                  {}));
    measures(&G_draw, &imin_x, &imin_y, &imax_x, &imax_y);
    // Min x 20 is at nodes 2 and 4, min y 10 at 1 and 4, and max y 90 at 2 and 3; the first of
    // each is chosen, with max x 80 at 3, giving {2, 1, 3, 2}.
    EXPECT_EQ((std::vector<int>{imin_x, imin_y, imax_x, imax_y}), (std::vector<int>{2, 1, 3, 2}));
}

TEST_F(drawing_routines_test, normalize_moves_nodes_and_bend_points_alike)
{
    load_drawing(dir, drawing_gml({{1, true, "AW", 50, 40}, {2, false, "AW", 30, 100}, {3, true, "AW", 90, 160}},
                                  {{0, 2, {{50, 40}, {70, 100}, {90, 160}}}, {0, 1, {}}}));
    int imin_x, imin_y, imax_x, imax_y;
    measures(&G_draw, &imin_x, &imin_y, &imax_x, &imax_y);
    normalize(&G_draw, imin_x, imin_y, imax_x, imax_y);
    // The smallest x, 30, and the smallest y, 40, are subtracted: x 50, 30, 90 become 20, 0, 60,
    // and bend point (70, 100) becomes (40, 60).
    EXPECT_EQ(G_draw.node_x, (std::vector<double>{20, 0, 60}));
    EXPECT_EQ(G_draw.node_y, (std::vector<double>{0, 60, 120}));
    EXPECT_EQ((std::vector<double>(G_draw.edge_points_x[0], G_draw.edge_points_x[0] + 3)),
              (std::vector<double>{20, 40, 60}));
    EXPECT_EQ((std::vector<double>(G_draw.edge_points_y[0], G_draw.edge_points_y[0] + 3)),
              (std::vector<double>{0, 60, 120}));
}

TEST_F(drawing_routines_test, normalize_without_nodes_or_with_bad_indexes_changes_nothing)
{
    normalize(&G_draw, 0, 0, 0, 0);
    load_drawing(dir, drawing_gml({{1, true, "AW", 50, 40}}, {}));
    // Index 1 is past the only node and -1 is negative; either way the node stays at (50, 40).
    normalize(&G_draw, 1, 0, 0, 0);
    normalize(&G_draw, 0, -1, 0, 0);
    EXPECT_EQ(G_draw.node_x, std::vector<double>{50});
    EXPECT_EQ(G_draw.node_y, std::vector<double>{40});
}

TEST_F(drawing_routines_test, output_18_draws_len_characters_and_stops_at_the_end_of_the_text)
{
    char text[] = "Genvora";
    output_18(3, 4, text, 1);
    output_18(5, 6, text, 0);
    output_18(7, 8, text, 50);
    // Length 1 draws "G", length 0 an empty run, and 50 stops at the seven letters of the text.
    EXPECT_EQ(runs(), (std::vector<std::string>{"3,4:G", "5,6:", "7,8:Genvora"}));
}

TEST_F(drawing_routines_test, draw_info_puts_labels_and_letters_in_two_rows)
{
    std::vector<node_spec> nodes = example_nodes();
    nodes[4].label = 123456;  // number 5 now shows its first four characters
    load_drawing(dir, drawing_gml(nodes, example_edges()));
    ring_gml& R = add_ring({4, 2, 0, 3, 5});
    R.pair_u = 4, R.pair_v = 5, R.s_uv = 0;
    draw_info(0);
    // Labels sit at y 30 and letters at y 60 between them, 50 apart in x; walk nodes 4, 2, 0, 3, 5
    // show labels "1234", 3, 1, 4 and 6.
    EXPECT_EQ(runs(), (std::vector<std::string>{"0,30:1234", "50,60:F", "50,30:3", "100,60:F", "100,30:1", "150,60:D",
                                                "150,30:4", "200,60:D", "200,30:6"}));
}

TEST_F(drawing_routines_test, draw_info_of_a_walk_from_its_junction_starts_going_down)
{
    load_drawing(dir, drawing_gml(example_nodes(), example_edges()));
    ring_gml& R = add_ring({0, 3, -1});
    R.pair_u = R.s_uv = 0;
    draw_info(0);
    // The -1 closing the walk shows as "?" both as a letter and as a label.
    EXPECT_EQ(runs(), (std::vector<std::string>{"0,30:1", "50,60:D", "50,30:4", "100,60:?", "100,30:?"}));
}

TEST_F(drawing_routines_test, draw_info_without_such_a_ring_draws_nothing)
{
    draw_info(0);
    load_drawing(dir, drawing_gml(example_nodes(), example_edges()));
    draw_info(0);
    add_ring({0, 1});
    draw_info(1);
    draw_info(-1);
    // No ring 0 without rings, and no ring 1 or -1 with one ring; none of these calls may draw
    // text.
    EXPECT_TRUE(gl.texts.empty());
}
