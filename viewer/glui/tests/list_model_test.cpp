/*
 * Checks ListModel on its own: how start is clamped, which line a row selects, what clear resets
 * and how line texts are kept. It also checks how the thumb tracks the start, even for five
 * million lines, and how the widest width follows the character widths.
 */
#include <GL/glui_parts.h>
#include <gtest/gtest.h>

using glui_detail::ListModel;

namespace {

// Adds the given number of copies of one text, then sets the rows.
ListModel model(int lines, int rows)
{
    ListModel m;
    for (int i = 0; i < lines; ++i)
        m.add("line");
    m.set_rows(rows);
    return m;
}

}  // namespace

TEST(ListModel, StartLineStaysWithinTheLines)
{
    struct Case {
        int lines, rows, wanted, start;
    } cases[] = {
        {10, 4, -3, 0}, {10, 4, 3, 3}, {10, 4, 6, 6}, {10, 4, 9, 6}, {3, 4, 2, 0}, {0, 4, 1, 0},
    };
    // With 10 lines in 4 rows the last start is 6, so -3 becomes 0 and 9 becomes 6; a list that
    // fits, or is empty, stays at 0.
    for (const Case& c : cases) {
        ListModel m = model(c.lines, c.rows);
        m.set_start(c.wanted);
        EXPECT_EQ(m.start(), c.start) << c.lines << " lines, start " << c.wanted;
    }
    ListModel m = model(10, 4);
    // Scrolling clamps just like set_start: 100 stops at 6, then -2 gives 4.
    m.scroll(100);
    EXPECT_EQ(m.start(), 6);
    m.scroll(-2);
    EXPECT_EQ(m.start(), 4);
    m.set_rows(8);  // a taller list shows the last lines without a gap
    EXPECT_EQ(m.start(), 2);
}

TEST(ListModel, RowSelectsTheLineShownThere)
{
    ListModel m = model(10, 4);
    m.set_start(5);
    EXPECT_TRUE(m.select_row(2));
    EXPECT_EQ(m.current(), 7);
    EXPECT_FALSE(m.select_row(4));  // below the last row shown
    EXPECT_FALSE(m.select_row(-1));
    EXPECT_EQ(m.current(), 7);

    ListModel short_list = model(2, 4);
    EXPECT_FALSE(short_list.select_row(2));  // an empty row under the last line
    EXPECT_EQ(short_list.current(), 0);
}

TEST(ListModel, ClearResetsCurrentAndStart)
{
    ListModel m = model(10, 4);
    m.set_start(5);
    m.select_row(1);
    m.clear();
    EXPECT_EQ(m.size(), 0);
    EXPECT_EQ(m.current(), 0);
    EXPECT_EQ(m.start(), 0);
}

TEST(ListModel, EachLineKeepsItsText)
{
    ListModel m;
    // The empty text and the null pointer both make empty lines between the others.
    for (const char* text : std::initializer_list<const char*>{"1: -(5 6)-[1]", "", nullptr, "10: -(12 13)-[11]"})
        m.add(text);
    ASSERT_EQ(m.size(), 4);
    EXPECT_EQ(m.text(0), "1: -(5 6)-[1]");
    EXPECT_EQ(m.text(1), "");
    EXPECT_EQ(m.text(2), "");  // no text: an empty line
    EXPECT_EQ(m.text(3), "10: -(12 13)-[11]");
    m.clear();
    m.add("again");
    EXPECT_EQ(m.text(0), "again");
}

TEST(ListModel, ThumbFollowsTheStartLine)
{
    ListModel fits = model(3, 4);
    EXPECT_EQ(fits.thumb_length(100), 100);
    EXPECT_EQ(fits.thumb_offset(100), 0);

    ListModel m = model(40, 10);
    // 200 * 10 / 40 = 50; at start 30 the offset is 150 * 30 / 30 = 150, and at 15 it is 75.
    EXPECT_EQ(m.thumb_length(200), 50);
    m.set_start(30);  // the last possible start: the thumb touches the end
    EXPECT_EQ(m.thumb_offset(200), 150);
    m.set_start(15);
    EXPECT_EQ(m.thumb_offset(200), 75);

    // set_start_from_thumb inverts these offsets and clamps a drag past the room.
    m.set_start_from_thumb(0, 200);
    EXPECT_EQ(m.start(), 0);
    m.set_start_from_thumb(150, 200);
    EXPECT_EQ(m.start(), 30);
    m.set_start_from_thumb(500, 200);  // dragged past the end
    EXPECT_EQ(m.start(), 30);
    m.set_start_from_thumb(75, 200);
    EXPECT_EQ(m.start(), 15);

    ListModel huge = model(100000, 10);  // the thumb keeps a usable size
    // 200 * 10 / 100000 is 0, raised to the 8-pixel floor.
    EXPECT_EQ(huge.thumb_length(200), 8);
}

TEST(ListModel, ThumbSpansTheTrackOfAListOfMillionsOfLines)
{
    const int lines = 5000000, rows = 30, track = 500;
    ListModel m;
    for (int i = 0; i < lines; ++i)
        m.add("");
    m.set_rows(rows);
    const int room = track - m.thumb_length(track);
    // 500 * 30 / 5000000 is 0, so the thumb takes 8 pixels and leaves 492.
    ASSERT_EQ(room, 492);

    m.set_start(m.size());  // scrolled to the end
    EXPECT_EQ(m.start(), lines - rows);
    // 492 times the last start of 4999970 exceeds the 32-bit range, so this checks the 64-bit
    // products.
    EXPECT_EQ(m.thumb_offset(track), room);
    m.set_start((lines - rows) / 2);
    EXPECT_EQ(m.thumb_offset(track), room / 2);
    m.set_start(0);
    EXPECT_EQ(m.thumb_offset(track), 0);

    // Half the room, 246, maps back to (246 * 4999970 + 246) / 492, which rounds down to 2499985.
    m.set_start_from_thumb(room, track);
    EXPECT_EQ(m.start(), lines - rows);
    m.set_start_from_thumb(room / 2, track);
    EXPECT_EQ(m.start(), (lines - rows) / 2);
    m.set_start_from_thumb(0, track);
    EXPECT_EQ(m.start(), 0);
}

namespace {

int narrow_digits(unsigned char c)
{
    // Digits are 3 pixels wide and every other code 9.
    return c >= '0' && c <= '9' ? 3 : 9;
}

}  // namespace

TEST(ListModel, KnowsItsWidestLineAsLinesAreAdded)
{
    struct Case {
        glui_detail::CharWidthFn metrics;
        std::vector<const char*> lines;
        int widest;
    } cases[] = {
        {nullptr, {}, 0},
        {nullptr, {"ab", "abcd", "a", nullptr}, 4 * glui_detail::fixed_char_width},
        {nullptr, {"1111", "ab"}, 4 * glui_detail::fixed_char_width},
        {narrow_digits, {"1111", "ab"}, 2 * 9},  // the fewer characters may be wider
        {narrow_digits, {"12345678", "ab"}, 8 * 3},
    };
    // In the fourth case two 9-pixel letters, 18, outweigh four 3-pixel digits, 12, so the widest
    // line is the shorter one.
    for (const Case& c : cases) {
        glui_detail::set_char_width(c.metrics);
        ListModel m;
        for (const char* line : c.lines)
            m.add(line);
        EXPECT_EQ(m.widest(), c.widest) << c.lines.size() << " lines";
        m.clear();
        // clear resets the widest width as well.
        EXPECT_EQ(m.widest(), 0);
    }
    // The width table is shared, so the fixed widths are restored for the tests that follow.
    glui_detail::set_char_width(nullptr);
}
