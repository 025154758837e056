#include <GL/glui_parts.h>
#include <gtest/gtest.h>

#include <string>

using glui_detail::TextField;

namespace {

// Applies a script: printable characters are typed, the others stand for
// keys: < left, > right, ^ home, $ end, # backspace, ~ delete.
void play(TextField& f, const std::string& script)
{
    for (char c : script)
        switch (c) {
            case '<':
                f.left();
                break;
            case '>':
                f.right();
                break;
            case '^':
                f.home();
                break;
            case '$':
                f.end();
                break;
            case '#':
                f.backspace();
                break;
            case '~':
                f.erase();
                break;
            default:
                f.insert(c);
        }
}

}  // namespace

TEST(TextField, EditingKeys)
{
    struct Case {
        const char* script;
        const char* text;
        std::size_t cursor;
    } cases[] = {
        {"abc", "abc", 3},
        {"abc<<X", "aXbc", 2},
        {"abc^X", "Xabc", 1},
        {"abc^>>$Y", "abcY", 4},
        {"abc#", "ab", 2},
        {"abc^#", "abc", 0},  // backspace at the start does nothing
        {"abc^~", "bc", 0},
        {"abc~", "abc", 3},       // delete at the end does nothing
        {"ab<<<<>>>>", "ab", 2},  // the cursor stays inside the text
        {"a b;\"c\"", "a b;\"c\"", 7},
    };
    for (const Case& c : cases) {
        TextField f(150);
        play(f, c.script);
        EXPECT_EQ(f.text(), c.text) << c.script;
        EXPECT_EQ(f.cursor(), c.cursor) << c.script;
    }
}

TEST(TextField, RefusesControlAndNonAsciiCharacters)
{
    TextField f(150);
    for (char c : {'\t', '\x1b', '\x7f', '\x80', '\xe9', '\0'})
        EXPECT_FALSE(f.insert(c));
    EXPECT_EQ(f.text(), "");
}

TEST(TextField, NeverHoldsMoreThanCapacityLessOne)
{
    TextField f(150);
    for (int i = 0; i < 200; ++i)
        f.insert('x');
    EXPECT_EQ(f.text().size(), 149u);
    EXPECT_FALSE(f.insert('y'));
    f.home();
    EXPECT_FALSE(f.insert('y'));  // also not in the middle
    f.backspace();
    f.end();
    f.backspace();
    EXPECT_TRUE(f.insert('z'));
    EXPECT_EQ(f.text().size(), 149u);

    std::string long_text(300, 'a');
    f.set_text(long_text.data(), long_text.size());
    EXPECT_EQ(f.text().size(), 149u);
    EXPECT_EQ(f.cursor(), 149u);
}

TEST(TextField, ScrollsToKeepTheCursorVisible)
{
    // Default metrics: every character is fixed_char_width (7) pixels wide.
    const int five_chars = 5 * glui_detail::fixed_char_width;
    TextField f(150);
    for (char c : std::string("0123456789")) {
        f.insert(c);
        f.scroll_to_cursor(five_chars);
    }
    EXPECT_EQ(f.first_visible(), 5u);
    f.home();
    f.scroll_to_cursor(five_chars);
    EXPECT_EQ(f.first_visible(), 0u);
    f.end();
    f.scroll_to_cursor(five_chars);
    EXPECT_EQ(f.first_visible(), 5u);
    for (int i = 0; i < 3; ++i) {
        f.backspace();
        f.scroll_to_cursor(five_chars);
    }
    EXPECT_EQ(f.first_visible(), 2u);  // "23456" fills the box again
}

TEST(TextField, ClickPlacesTheCursorAtTheNearestBoundary)
{
    const int w = glui_detail::fixed_char_width;
    TextField f(150);
    f.set_text("abcdef", 6);
    f.place_cursor(2 * w + 2, 100);  // just right of the boundary after "ab"
    EXPECT_EQ(f.cursor(), 2u);
    f.place_cursor(2 * w + w - 1, 100);  // nearer to the boundary after "abc"
    EXPECT_EQ(f.cursor(), 3u);
    f.place_cursor(-5, 100);
    EXPECT_EQ(f.cursor(), 0u);
    f.place_cursor(1000, 100);
    EXPECT_EQ(f.cursor(), 6u);
}
