// Which nodes a frame draws: only shapes that can colour a pixel of the window are left out.
#include "visible_nodes.h"

#include "fixtures.h"
#include "viewer_state.h"

#include <gtest/gtest.h>

namespace {

class visible_nodes_test : public viewer_test {};

// A window of 100 x 80 pixels with the drawing's origin at its top left corner.
window_view view_at(double scale)
{
    return {0, 80, scale, 100, 80};
}

}  // namespace

TEST_F(visible_nodes_test, a_shape_is_left_out_only_when_it_covers_no_pixel_centre)
{
    const struct {
        double x, y, scale;
        bool kept;
        const char* what;
    } cases[] = {
        {50, 40, 1, true, "inside"},
        {-6, 40, 1, false, "beyond the left edge"},
        {-4, 40, 1, true, "over the left edge"},
        {106, 40, 1, false, "beyond the right edge"},
        {104, 40, 1, true, "over the right edge"},
        {50, -6, 1, false, "above the top edge"},
        {50, 86, 1, false, "below the bottom edge"},
        {50, 84, 1, true, "over the bottom edge"},
        // At zoom 0.02 a shape is a fifth of a pixel wide.
        {525, 1975, 0.02, true, "on a pixel centre"},
        {500, 1975, 0.02, false, "between two pixel centres"},
        {519.5, 1975, 0.02, true, "a hundredth of a pixel short of a pixel centre"},
        {514.5, 1975, 0.02, false, "a tenth of a pixel short of a pixel centre"},
    };
    for (const auto& c : cases) {
        load_drawing(dir, drawing_gml({{1, false, "AB", c.x, c.y}}, {}));
        visible_nodes visible;
        visible.select(G_draw, G_arrays, view_at(c.scale));
        EXPECT_EQ(visible.woman_first.size(), c.kept ? 1u : 0u) << c.what;
    }
}

TEST_F(visible_nodes_test, men_side_by_side_in_the_array_are_drawn_as_one_run)
{
    // Men 0, 2, 3 and 5, a woman 1 between them and man 3 outside the window.
    load_drawing(dir, drawing_gml({{1, true, "AB", 50, 40},
                                   {2, false, "AB", 52, 40},
                                   {3, true, "AB", 54, 40},
                                   {4, true, "AB", -50, 40},
                                   {5, true, "AB", 56, 40}},
                                  {}));
    visible_nodes visible;
    visible.select(G_draw, G_arrays, view_at(1));
    EXPECT_EQ(visible.man_first, (std::vector<int>{0, 9}));
    EXPECT_EQ(visible.man_count, (std::vector<int>{6, 3}));
    EXPECT_EQ(visible.woman_first, std::vector<int>{12});
    EXPECT_EQ(visible.woman_count, std::vector<int>{WOMAN_VERTICES});
}
