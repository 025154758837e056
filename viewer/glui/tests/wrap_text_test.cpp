// Wrapping a text into lines of a width, with the fixed-width default metric (7 pixels a character).
#include <GL/glui_parts.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::string> wrapped(const char* text, int width)
{
    std::vector<glui_detail::TextLine> wrapped_lines;
    glui_detail::wrap_text(text, std::strlen(text), width, wrapped_lines);
    std::vector<std::string> lines;
    for (const glui_detail::TextLine& line : wrapped_lines)
        lines.emplace_back(text + line.start, line.length);
    return lines;
}

struct wrap_case {
    const char* text;
    int width;  // pixels
    std::vector<std::string> lines;
};

}  // namespace

TEST(WrapText, BreaksAtTheBlankWhereALineEnds)
{
    const wrap_case cases[] = {
        {"", 70, {""}},
        {"fits whole", 70, {"fits whole"}},
        {"ten chars!", 69, {"ten", "chars!"}},
        // The blank just past the characters that fit ends the line.
        {"abcde fgh", 35, {"abcde", "fgh"}},
        {"one two three four", 63, {"one two", "three", "four"}},
        {"many   blanks  between ", 49, {"many", "blanks", "between"}},
        // A word wider than a line is broken where the line ends, after a line of its own.
        {"ab unbreakable", 35, {"ab", "unbre", "akabl", "e"}},
        {"  lead", 21, {"  l", "ead"}},
        // Narrower than one character: one character a line, never none.
        {"abc", 3, {"a", "b", "c"}},
    };
    for (const wrap_case& c : cases)
        EXPECT_EQ(wrapped(c.text, c.width), c.lines) << '"' << c.text << "\" in " << c.width;
}

// Wrapping again into the same lines takes no memory while the text needs no more lines: a status
// line can say that memory ran out.
TEST(WrapText, ReusesTheRoomOfTheLines)
{
    std::vector<glui_detail::TextLine> lines;
    const char* three = "one two three four";
    glui_detail::wrap_text(three, std::strlen(three), 63, lines);
    ASSERT_EQ(lines.size(), 3u);
    const glui_detail::TextLine* room = lines.data();
    const std::size_t capacity = lines.capacity();
    glui_detail::wrap_text("one", 3, 63, lines);
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.data(), room);
    EXPECT_EQ(lines.capacity(), capacity);
}
