// The frame of the main window, drawn against the GL recorder.
#include "render.h"

#include "fixtures.h"
#include "gl_recorder.h"
#include "viewer_state.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

// Grey marks the network: the tests pick its edges by this colour at line width 1.5, and tell ring
// members from network shapes by it.
const gl_colour grey{0.9f, 0.9f, 0.9f};
// Red marks the ring's marriage and black its chain, both drawn at width 2.5 in the tests below;
// black is also the colour of every text.
const gl_colour red{1, 0, 0};
const gl_colour black{0, 0, 0};
using segment = std::pair<gl_point, gl_point>;

// Gives a segment as (first point, second point); the recorder's vectors are compared element by
// element, so the direction of each segment matters.
segment seg(float x1, float y1, float x2, float y2)
{
    return {{x1, y1}, {x2, y2}};
}

// Frames drawn in a window of 1000 by 800 pixels, with the view reset and the help line as
// `message`.
class render_test : public viewer_test {
protected:
    void SetUp() override
    {
        // Emptied so that the assertions see only the calls, texts and primitives of the frames
        // drawn in the test itself.
        gl.clear();
        window_width = 1000;
        window_height = 800;
        reset_view();
        // The help line is the first text of every frame, at index 0 of `gl.texts`.
        std::strcpy(message, "Select the window and press Q or q to exit; M to zoom +; m to zoom -.");
    }

    // The worked example with its first ring selected.
    void load_example(std::vector<edge_spec> edges = example_edges())
    {
        // The walk {4, 2, 0, 3, 5} is given by positions; with the example nodes it shows the
        // labels 5 3 1 4 6, position 0 (label 1) being the junction s_uv.
        load_drawing(dir, drawing_gml(example_nodes(), edges));
        ring_gml& R = add_ring({4, 2, 0, 3, 5});
        // Marriage 5-6: w[0] and w[1] are the walk's ends, positions 4 and 5, which are also the
        // pair.
        R.w[0] = R.pair_u = 4;
        R.w[1] = R.pair_v = 5;
        R.s_uv = 0;
        axcx = 1;
        // Selects the first and only ring; a wedding index past the list draws no ring.
        wedding = 0;
    }

    // Ring labels are drawn in font 12 and the help line in font 18, so font 12 keeps just the
    // member labels.
    std::vector<std::string> texts_in_font(int font)
    {
        std::vector<std::string> result;
        for (const gl_text& t : gl.texts)
            if (t.font == font)
                result.push_back(t.text);
        return result;
    }
};

}  // namespace

// With nothing loaded the frame only clears, sets an orthographic view of the window, shifts it
// down by the window height, draws the help text at (20, -5) and swaps buffers.
TEST_F(render_test, nothing_loaded_shows_background_and_help_line_only)
{
    my_display();
    EXPECT_EQ(gl.calls, (std::vector<std::string>{"glClearColor 0.960294 0.960294 0.960294 0", "glClear 16640",
                                                  "glMatrixMode 5889", "glLoadIdentity", "glOrtho 0 1000 0 800 -1 1",
                                                  "glTranslatef 0 800 0", "glScalef 1 1 1", "glutSwapBuffers"}));
    ASSERT_EQ(gl.texts.size(), 1u);
    EXPECT_EQ(gl.texts[0].font, 18);
    EXPECT_EQ(gl.texts[0].x, 20);
    EXPECT_EQ(gl.texts[0].y, -5);
    EXPECT_EQ(gl.texts[0].text, message);
    EXPECT_TRUE(gl.primitives.empty());
    // The frame leaves dif_y at zero.
    EXPECT_EQ(dif_y, 0.0);
}

// A drawing with no ring list shows only the help line; even the grey network is left out.
TEST_F(render_test, a_drawing_without_rings_is_not_drawn)
{
    load_drawing(dir, drawing_gml(example_nodes(), example_edges()));
    my_display();
    EXPECT_TRUE(gl.primitives.empty());
    EXPECT_EQ(gl.texts.size(), 1u);
}

TEST_F(render_test, loaded_ring_shows_texts_network_and_ring)
{
    load_example();
    my_display();

    ASSERT_GE(gl.texts.size(), 3u);
    EXPECT_EQ(gl.texts[1].text, "PATHS: 5 3 1 4 6 ");
    // Ring texts take y from the top of the window minus its height: 50 - 800 = -750, matching the
    // shift by 800.
    EXPECT_EQ(gl.texts[1].y, 50 - 800);
    EXPECT_EQ(gl.texts[2].text, "RELATIVES:  F F D D");
    EXPECT_EQ(gl.texts[2].y, 75 - 800);
    EXPECT_EQ(gl.texts[2].x, 20);

    // Network in light grey: six straight edges, three triangles and three discs.
    EXPECT_EQ(gl.segments(grey, 1.5f).size(), 6u);
    int grey_triangles = 0, grey_discs = 0;
    for (const gl_primitive* p : gl.shapes(GL_TRIANGLES))
        grey_triangles += p->colour == grey;
    for (const gl_primitive* p : gl.shapes(GL_TRIANGLE_FAN)) {
        grey_discs += p->colour == grey;
        // Each disc is a fan of 42 vertices: the centre and 41 points on its rim.
        EXPECT_EQ(p->vertices.size(), 42u);
    }
    EXPECT_EQ(grey_triangles, 3);
    EXPECT_EQ(grey_discs, 3);

    // The marriage 5-6 in red before each member but the last; the chain in black.
    const auto marriages = gl.segments(red, 2.5f);
    // The same marriage segment is drawn four times, once before each of the walk's first four
    // members.
    EXPECT_EQ(marriages, std::vector<segment>(4, seg(100, 120, 160, 120)));
    // Each chain segment keeps the direction of its edge, not of the walk: 3 -> 5 is drawn (100,
    // 70) to (100, 120) although the walk goes 5 then 3.
    EXPECT_EQ(gl.segments(black, 2.5f), (std::vector<segment>{seg(100, 70, 100, 120), seg(100, 20, 100, 70),
                                                              seg(100, 20, 160, 70), seg(160, 70, 160, 120)}));
    // After the thick ring lines the width is back at 1.5.
    EXPECT_EQ(gl.line_width, 1.5f);

    // Labels in walk order, 10 left of and 15 above the centre.
    std::vector<gl_text> labels;
    for (const gl_text& t : gl.texts)
        if (t.font == 12)
            labels.push_back(t);
    ASSERT_EQ(labels.size(), 5u);
    // The help line, the two ring texts and the labels are black.
    for (const gl_text& t : gl.texts)
        EXPECT_EQ(t.colour, black) << t.text;
    const char* expected[] = {"5", "3", "1", "4", "6"};
    // Each label sits at its centre minus (10, 15): label 5 at (100, 120) is drawn at (90, 105).
    const float anchors[][2] = {{90, 105}, {90, 55}, {90, 5}, {150, 55}, {150, 105}};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(labels[k].text, expected[k]);
        EXPECT_EQ(labels[k].x, anchors[k][0]);
        EXPECT_EQ(labels[k].y, anchors[k][1]);
    }
}

TEST_F(render_test, members_take_their_class_colours_and_shapes)
{
    load_example();
    my_display();
    std::vector<std::pair<gl_colour, unsigned>> members;
    for (const gl_primitive& p : gl.primitives)
        if (p.mode != GL_LINES && !(p.colour == grey))
            members.push_back({p.colour, p.mode});
    // 5 "ZZ" man, 3 "KL" man, 1 "AW" man, 4 "KK" woman, 6 "KH" woman.
    EXPECT_EQ(members, (std::vector<std::pair<gl_colour, unsigned>>{{{0.01f, 0.01f, 0.01f}, GL_TRIANGLES},
                                                                    {{1, 1, 0}, GL_TRIANGLES},
                                                                    {{1, 0, 0}, GL_TRIANGLES},
                                                                    {{0, 0, 1}, GL_TRIANGLE_FAN},
                                                                    {{0, 0, 0}, GL_TRIANGLE_FAN}}));
    const gl_primitive* man = gl.shapes(GL_TRIANGLES).front();
    // A man is a triangle around his centre (100, 20): its apex at y - 5 and its base at y + 5,
    // from x - 5 to x + 5.
    EXPECT_EQ(man->vertices, (std::vector<gl_point>{{100, 15}, {95, 25}, {105, 25}}));
    // A woman (2 at (160, 20)): the centre, then 41 rim points at radius 5, a quarter turn every ten.
    const std::vector<gl_point>& disc = gl.shapes(GL_TRIANGLE_FAN).front()->vertices;
    ASSERT_EQ(disc.size(), 42u);
    // Indices 1, 11, 21, 31 and 41 are quarter turns apart, so the last rim point comes back to
    // the first and closes the disc.
    const gl_point expected[] = {{160, 20}, {165, 20}, {160, 25}, {155, 20}, {160, 15}, {165, 20}};
    const size_t at[] = {0, 1, 11, 21, 31, 41};
    for (int k = 0; k < 6; ++k) {
        EXPECT_NEAR(disc[at[k]].first, expected[k].first, 1e-3) << at[k];
        EXPECT_NEAR(disc[at[k]].second, expected[k].second, 1e-3) << at[k];
    }
}

TEST_F(render_test, network_nodes_outside_the_window_are_left_out_but_not_ring_members)
{
    load_example();
    // With the view at x -130, the men's triangles fall left of the window while the women's discs
    // stay inside it.
    pos_x = -130;  // the men at x 100 lie 25 to 35 pixels left of the window, the women at x 160 inside
    my_display();
    int grey_triangles = 0, grey_discs = 0, member_triangles = 0;
    for (const gl_primitive* p : gl.shapes(GL_TRIANGLES))
        (p->colour == grey ? grey_triangles : member_triangles) += 1;
    for (const gl_primitive* p : gl.shapes(GL_TRIANGLE_FAN))
        grey_discs += p->colour == grey;
    EXPECT_EQ(grey_triangles, 0);
    EXPECT_EQ(grey_discs, 3);
    EXPECT_EQ(member_triangles, 3);
}

TEST_F(render_test, edges_follow_their_points_and_one_point_draws_nothing)
{
    std::vector<edge_spec> edges = example_edges();
    // Three points draw two segments; the single point of edges[1] draws none, so six grey
    // segments remain: 6 - 1 + 1.
    edges[4].points = {{100, 70}, {130, 95}, {100, 120}};  // 3 -> 5
    edges[1].points = {{130, 45}};                         // 1 -> 4
    load_example(edges);
    my_display();
    const auto grey_segments = gl.segments(grey);
    EXPECT_EQ(grey_segments.size(), 6u);
    EXPECT_NE(std::find(grey_segments.begin(), grey_segments.end(), seg(130, 95, 100, 120)), grey_segments.end());
    // The bent edge 3 -> 5 gives two chain segments, and 1 -> 4, with one point, gives no segment
    // at all.
    EXPECT_EQ(gl.segments(black, 2.5f), (std::vector<segment>{seg(100, 70, 130, 95), seg(130, 95, 100, 120),
                                                              seg(100, 20, 100, 70), seg(160, 70, 160, 120)}));
}

TEST_F(render_test, members_missing_from_the_drawing_are_skipped)
{
    load_drawing(dir, drawing_gml(example_nodes(), example_edges()));
    // An A2C2 ring whose second marriage and part of its walk are not in the drawing.
    ring_gml& R = add_ring({4, -1, 0, 3, 5, -1, -1});
    R.w[0] = 4, R.w[1] = -1, R.w[2] = 5, R.w[3] = -1;
    R.pair_u = 4, R.pair_v = 5, R.s_uv = 0, R.pair_y = -1;
    axcx = 2;
    wedding = 0;
    my_display();
    EXPECT_EQ(gl.texts[1].text, "PATHS: 5 ? 1 4 6 ? ? ");
    EXPECT_EQ(gl.texts[2].text, "RELATIVES:  ? F D D ? ?");
    EXPECT_TRUE(gl.segments(red).empty());
    // A chain segment is drawn only between two members in the drawing: 1 -> 4 and 4 -> 6 here.
    EXPECT_EQ(gl.segments(black, 2.5f), (std::vector<segment>{seg(100, 20, 160, 70), seg(160, 70, 160, 120)}));
    // Only members in the drawing get a label.
    EXPECT_EQ(texts_in_font(12), (std::vector<std::string>{"5", "1", "4", "6"}));
}

TEST_F(render_test, a_wedding_beyond_the_list_draws_no_ring)
{
    load_example();
    // Only one ring is loaded, so index 1 lies past the end of the list.
    wedding = 1;
    my_display();
    EXPECT_EQ(gl.texts.size(), 1u);
    EXPECT_TRUE(gl.segments(red).empty());
    EXPECT_EQ(gl.line_width, 1.5f);
}

TEST_F(render_test, long_labels_show_their_first_six_characters)
{
    std::vector<node_spec> nodes = example_nodes();
    // A seven-digit label is cut to six characters, "123456".
    nodes[4].label = 1234567;
    load_drawing(dir, drawing_gml(nodes, example_edges()));
    ring_gml& R = add_ring({4, 2});
    R.pair_u = 4;
    wedding = 0;
    my_display();
    EXPECT_EQ(texts_in_font(12), (std::vector<std::string>{"123456", "3"}));
}

TEST_F(render_test, class_colour_table)
{
    const struct {
        const char* cla;
        gl_colour colour;
    } cases[] = {
        {"AW", {1, 0, 0}},
        {"AH", {0, 1, 0}},
        {"KL", {1, 1, 0}},
        {"KK", {0, 0, 1}},
        {"MR", {1, 0.5f, 0}},
        {"XX", {1, 1, 1}},
        {"KN", {0.647059f, 0.164706f, 0.164706f}},
        {"ML", {1, 0, 1}},
        {"LH", {0.5f, 0, 0}},
        {"KH", {0, 0, 0}},
        {"K", {0.01f, 0.01f, 0.01f}},
        {"", {0.01f, 0.01f, 0.01f}},
    };
    for (const auto& c : cases) {
        // Each case reloads a drawing of one man at (10, 10) and a one-member ring, then clears
        // the recorder, so `back()` is that man's triangle.
        load_drawing(dir, drawing_gml({{1, true, c.cla, 10, 10}}, {}));
        add_ring({0});
        wedding = 0;
        gl.clear();
        my_display();
        EXPECT_EQ(gl.shapes(GL_TRIANGLES).back()->colour, c.colour) << c.cla;
    }
}

TEST_F(render_test, pan_and_zoom_apply_to_the_drawing_only)
{
    load_example();
    pos_x = 30;
    pos_y = 700;
    dif_x = 5;
    dif_y = -10;
    scale = 2;
    my_display();
    // The drawing is shifted by pos minus dif in x (30 - 5 = 25) and pos plus dif in y (700 - 10 =
    // 690), and scaled by 2 in x and y.
    EXPECT_NE(std::find(gl.calls.begin(), gl.calls.end(), "glTranslatef 25 690 0"), gl.calls.end());
    EXPECT_NE(std::find(gl.calls.begin(), gl.calls.end(), "glScalef 2 2 1"), gl.calls.end());
    // The help line does not move with the pan and zoom.
    EXPECT_EQ(gl.texts[0].y, -5);
    EXPECT_EQ(dif_y, 0.0);
    // A frame without motion in between moves again in x but not in y.
    gl.clear();
    my_display();
    // The first frame left pos_x at 25 and dif_x at 5, so the next frame shifts to 20; pos_y is
    // now 690 and dif_y is 0, so y stays at 690.
    EXPECT_NE(std::find(gl.calls.begin(), gl.calls.end(), "glTranslatef 20 690 0"), gl.calls.end());
}
