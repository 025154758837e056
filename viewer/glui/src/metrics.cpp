/*
 * Measures text through a table of per-character widths, wraps it into lines, and draws bevelled
 * frames from a painter's line primitive. set_char_width fills the table once from a function, or
 * with the fixed width when given null, and every measuring function reads it through char_width.
 */
#include <GL/glui_parts.h>

#include <algorithm>
#include <array>

namespace glui_detail {

namespace {

using width_table = std::array<int, 256>;  // by character code

constexpr width_table fixed_widths()
{
    width_table table{};
    for (int& w : table)
        w = fixed_char_width;
    return table;
}

// Looked up rather than asked of the function each time: a list of millions of lines is measured.
width_table widths = fixed_widths();

}  // namespace

RedisplayFn post_redisplay = nullptr;

void set_char_width(CharWidthFn fn)
{
    // The function is called once for each of the 256 codes; null restores the fixed width
    // everywhere.
    for (std::size_t c = 0; c < widths.size(); ++c)
        widths[c] = fn ? fn(static_cast<unsigned char>(c)) : fixed_char_width;
}

int char_width(unsigned char c)
{
    return widths[c];
}

int text_width(const char* s, std::size_t n)
{
    int w = 0;
    for (std::size_t i = 0; i < n; ++i)
        w += char_width(static_cast<unsigned char>(s[i]));
    return w;
}

std::size_t chars_fitting(const char* s, std::size_t n, int width)
{
    std::size_t i = 0;
    // Counts the leading characters whose running width stays within width: all n if they fit,
    // zero if the first alone is wider.
    for (int w = 0; i < n; ++i) {
        w += char_width(static_cast<unsigned char>(s[i]));
        if (w > width)
            break;
    }
    return i;
}

void wrap_text(const char* s, std::size_t n, int width, std::vector<TextLine>& lines)
{
    lines.clear();
    std::size_t start = 0;
    do {
        // At least one character per line, so a width too narrow for any character still makes
        // progress.
        std::size_t end = start + std::max<std::size_t>(1, chars_fitting(s + start, n - start, width));
        if (end > n)
            end = n;  // an empty text
        if (end < n) {
            // The blank that ends the line may stand just past the characters that fit.
            std::size_t blank = end;
            // For "ab cd" with room for four characters, end falls on d, the search stops at the
            // blank after ab, and the line is ab.
            while (blank > start && s[blank] != ' ')
                --blank;
            std::size_t kept = blank;
            // Backs over the blanks before that blank; if a word is left, the line ends at the
            // blank.
            while (kept > start && s[kept - 1] == ' ')
                --kept;
            if (kept > start)
                end = blank;  // else no word fits whole: it is broken where the line ends
        }
        std::size_t stop = end;
        // Blanks that end a line are not part of it; blanks that begin the next are skipped, and
        // the do loop gives an empty text one empty line.
        while (stop > start && s[stop - 1] == ' ')
            --stop;
        lines.push_back({start, stop - start});
        start = end;
        while (start < n && s[start] == ' ')
            ++start;
    } while (start < n);
}

void Painter::frame(int x, int y, int w, int h, Tone top_left, Tone bottom_right)
{
    // Coordinates are inclusive, so the frame covers exactly w by h pixels.
    line(x, y, x + w - 1, y, top_left);
    line(x, y, x, y + h - 1, top_left);
    line(x, y + h - 1, x + w - 1, y + h - 1, bottom_right);
    line(x + w - 1, y, x + w - 1, y + h - 1, bottom_right);
}

void Painter::embossed(int x, int y, int w, int h)
{
    // Two one-pixel frames, shadow and then light one pixel lower right, form an etched double
    // line.
    frame(x, y, w - 1, h - 1, Tone::shadow, Tone::shadow);
    frame(x + 1, y + 1, w - 1, h - 1, Tone::light, Tone::light);
}

void Painter::sunken(int x, int y, int w, int h)
{
    // Shadow above and left with light below and right, plus a dark inner ring, look pressed in;
    // raised lights the top and left instead.
    frame(x, y, w, h, Tone::shadow, Tone::light);
    frame(x + 1, y + 1, w - 2, h - 2, Tone::dark, Tone::face);
}

void Painter::raised(int x, int y, int w, int h)
{
    frame(x, y, w, h, Tone::light, Tone::dark);
    frame(x + 1, y + 1, w - 2, h - 2, Tone::face, Tone::shadow);
}

}  // namespace glui_detail
