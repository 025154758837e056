#include <GL/glui.h>
#include <gtest/gtest.h>

TEST(Panel, BuildsTheViewerPanel)
{
    GLUI g;
    GLUI_Panel* p = g.add_panel("Max. charac.: 150", GLUI_PANEL_EMBOSSED);
    char buf[150] = {};
    GLUI_EditText* e = g.add_edittext_to_panel(p, "Society", GLUI_EDITTEXT_TEXT, buf, 7, nullptr);
    e->set_w(300);
    EXPECT_GT(g.natural_width(), 300);
}
