// Wrapping a text into lines of a width, with the fixed-width default metric (7 pixels a character).
#include <GL/glui_parts.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::string> wrapped(const char* text, int width)
{
    std::vector<std::string> lines;
    for (const glui_detail::TextLine& line : glui_detail::wrap_text(text, std::strlen(text), width))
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
