// Pan, zoom, keys and reshape of the main window.
#include "navigation.h"

#include "fixtures.h"
#include "gl_recorder.h"
#include "viewer_state.h"

#include <GL/glut.h>
#include <gtest/gtest.h>

namespace {

// Each test starts from the default view with no drag and an empty recorder, so redisplay counts
// start at zero.
class navigation_test : public viewer_test {
protected:
    void SetUp() override
    {
        gl.clear();
        window_height = 800;
        reset_view();
        drag_drop = 0;
        x1_ = y1_ = 0;
    }
};

}  // namespace

// 'M' adds 0.02 and stops at 200, so 199.99 becomes 200 and then stays. Forty-nine presses of 'm'
// from 1.0 reach 0.02, and the next press goes to the floor 0.001 rather than to 0. Each of the 53
// presses redisplays, the clamped ones too.
TEST_F(navigation_test, zoom_keys_step_and_stop_at_their_bounds)
{
    scale = 199.99;
    my_keyboard('M', 0, 0);
    EXPECT_DOUBLE_EQ(scale, 200.0);
    my_keyboard('M', 0, 0);
    EXPECT_DOUBLE_EQ(scale, 200.0);

    scale = 1.0;
    for (int i = 0; i < 49; ++i)
        my_keyboard('m', 0, 0);
    EXPECT_NEAR(scale, 0.02, 1e-9);
    my_keyboard('m', 0, 0);
    EXPECT_EQ(scale, 0.001);
    my_keyboard('M', 0, 0);
    EXPECT_DOUBLE_EQ(scale, 0.021);
    EXPECT_EQ(gl.redisplays, 53);
}

// Keys other than m, M, q and Q leave the scale alone and ask for no redisplay.
TEST_F(navigation_test, other_keys_change_nothing)
{
    for (int key : {'x', 'z', ' ', '+', '-', '\033'})
        my_keyboard(static_cast<unsigned char>(key), 10, 10);
    EXPECT_EQ(scale, 1.0);
    EXPECT_EQ(gl.redisplays, 0);
}

// Moving from (40,50) to (43,48) gives dif (-15, 10). Release zeroes both and asks for no
// redisplay.
TEST_F(navigation_test, left_button_events_start_and_end_a_drag)
{
    my_mouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 40, 50);
    EXPECT_EQ(drag_drop, 1);
    EXPECT_EQ(x1_, 40);
    EXPECT_EQ(y1_, 50);
    my_motion(43, 48);
    EXPECT_EQ(dif_x, -15.0);
    EXPECT_EQ(dif_y, 10.0);
    EXPECT_EQ(x1_, 43);
    EXPECT_EQ(y1_, 48);
    EXPECT_EQ(gl.redisplays, 1);
    my_mouse(GLUT_LEFT_BUTTON, GLUT_UP, 43, 48);
    EXPECT_EQ(drag_drop, 0);
    EXPECT_EQ(dif_x, 0.0);
    EXPECT_EQ(dif_y, 0.0);
    EXPECT_EQ(gl.redisplays, 1);
}

// A right press neither starts a drag nor moves the stored position, so motion pans from the left
// button's (10,10). The move of (10,20) gives (-50,-100).
TEST_F(navigation_test, other_buttons_are_ignored_but_motion_pans_from_the_last_position)
{
    my_mouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 10, 10);
    my_mouse(GLUT_LEFT_BUTTON, GLUT_UP, 10, 10);
    my_mouse(GLUT_RIGHT_BUTTON, GLUT_DOWN, 100, 100);
    EXPECT_EQ(drag_drop, 0);
    my_motion(20, 30);
    EXPECT_EQ(dif_x, -50.0);
    EXPECT_EQ(dif_y, -100.0);
}

TEST_F(navigation_test, reshape_records_the_size_and_covers_the_window)
{
    my_reshape(640, 480);
    EXPECT_EQ(window_width, 640);
    EXPECT_EQ(window_height, 480);
    EXPECT_EQ(gl.calls, std::vector<std::string>{"glViewport 0 0 640 480"});
    EXPECT_EQ(gl.redisplays, 1);
}

// Each EXPECT_EXIT runs in its own child, so 'Q' meets the same loaded state as 'q'.
TEST_F(navigation_test, quit_keys_end_with_status_zero_with_rings_loaded)
{
    load_drawing(dir, drawing_gml(example_nodes(), example_edges()));
    add_ring({0, 1});
    id_window_glut = 3;
    EXPECT_EXIT(my_keyboard('q', 0, 0), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(my_keyboard('Q', 0, 0), testing::ExitedWithCode(0), "");
}
