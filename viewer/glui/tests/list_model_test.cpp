#include <GL/glui.h>
#include <gtest/gtest.h>

using glui_detail::ListModel;

TEST(ListModel, ClickSelectsLineUnderRow)
{
    ListModel m;
    for (int i = 0; i < 10; ++i) m.add(i, "x");
    m.set_rows(4);
    m.set_start(3);
    EXPECT_TRUE(m.select_row(2));
    EXPECT_EQ(m.current(), 5);
}
