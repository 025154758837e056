#include <GL/glui.h>
#include <gtest/gtest.h>

using glui_detail::TextField;

TEST(TextField, KeepsRoomForTheTerminatingZero)
{
    TextField f(4);
    for (char c : std::string("abcde")) f.insert(c);
    EXPECT_EQ(f.text(), "abc");
}
