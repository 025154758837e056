// Building blocks of the panel controls that need no window system:
// text metrics, the painter interface, the edit-box text model and the
// scrolling-list model. The GLUT glue supplies the real font metrics and a
// painter that draws with OpenGL; tests use the fixed-width default.
#ifndef GLUI_GLUI_PARTS_H
#define GLUI_GLUI_PARTS_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace glui_detail {

// Width in pixels of one character; the glue installs the bitmap font's. The function is asked
// once for every character code when it is installed.
using CharWidthFn = int (*)(unsigned char c);
void set_char_width(CharWidthFn fn);  // null restores the default
int char_width(unsigned char c);      // default: fixed_char_width
int text_width(const char* s, std::size_t n);
// Number of leading characters of s[0..n) that fit into `width` pixels.
std::size_t chars_fitting(const char* s, std::size_t n, int width);

// One line of a wrapped text: `length` characters from `start`.
struct TextLine {
    std::size_t start;
    std::size_t length;
};
// Breaks s[0..n) into lines of at most `width` pixels. A line ends at the last blank that lets it
// fit (blanks around the break are dropped); a word wider than a line is broken after the
// characters that fit, at least one. An empty text is one empty line. The lines replace those of
// `lines`, whose room is reused: a text of no more lines than it has room for takes no memory.
void wrap_text(const char* s, std::size_t n, int width, std::vector<TextLine>& lines);

constexpr int fixed_char_width = 7;
constexpr int line_height = 15;  // one text line of the panel font
constexpr int text_ascent = 11;  // baseline below the top of a text line

// Asks GLUT to redraw a window; null (as in tests) means nobody listens.
using RedisplayFn = void (*)(int window);
extern RedisplayFn post_redisplay;

enum class Tone { face, light, shadow, dark, text, field, highlight, highlight_text };

// Drawing primitives in subwindow pixels, y growing downwards.
class Painter {
public:
    virtual void fill(int x, int y, int w, int h, Tone tone) = 0;
    virtual void line(int x1, int y1, int x2, int y2, Tone tone) = 0;
    virtual void text(int x, int baseline, const char* s, std::size_t n, Tone tone) = 0;

    void frame(int x, int y, int w, int h, Tone top_left, Tone bottom_right);
    void embossed(int x, int y, int w, int h);  // etched double line
    void sunken(int x, int y, int w, int h);    // field border
    void raised(int x, int y, int w, int h);    // button border

protected:
    ~Painter() = default;
};

// Text of an edit box: at most capacity - 1 characters, so that the text and
// its terminating zero fit a live buffer of `capacity` bytes.
class TextField {
public:
    explicit TextField(std::size_t capacity);

    const std::string& text() const { return text_; }
    std::size_t cursor() const { return cursor_; }
    std::size_t capacity() const { return capacity_; }
    // First character shown in a box `width` pixels wide, keeping the cursor visible.
    std::size_t first_visible() const { return first_visible_; }

    void set_text(const char* s, std::size_t n);  // cut to capacity - 1
    bool insert(char c);                          // printable ASCII only; false when full
    bool backspace();
    bool erase();  // the character under the cursor
    void left();
    void right();
    void home();
    void end();
    void place_cursor(int x, int width);  // click at x pixels from the box's text start
    void scroll_to_cursor(int width);

private:
    std::string text_;
    std::size_t capacity_;
    std::size_t cursor_ = 0;
    std::size_t first_visible_ = 0;
};

// Lines of a scrolling list with the current line and the first line shown.
// The texts are kept back to back in one buffer.
class ListModel {
public:
    void add(const char* text);
    void clear();  // also resets the current and the first shown line
    int size() const { return static_cast<int>(ends_.size()); }
    std::string_view text(int line) const;  // 0 <= line < size()
    // Text width of the widest line in pixels, each line measured when it was added; 0 when empty.
    int widest() const { return widest_; }

    int current() const { return current_; }
    int start() const { return start_; }
    int rows() const { return rows_; }

    void set_rows(int rows);   // lines that fit the list's height
    void set_start(int line);  // clamped so that the view stays filled
    void scroll(int lines);
    bool select_row(int row);  // row counted from the first shown line

    // Scroll-bar thumb inside a track of `track` pixels.
    int thumb_length(int track) const;
    int thumb_offset(int track) const;
    void set_start_from_thumb(int offset, int track);

private:
    int max_start() const;

    std::string texts_;              // every line's text, back to back
    std::vector<std::size_t> ends_;  // where each line's text ends in texts_
    int widest_ = 0;
    int current_ = 0;
    int start_ = 0;
    int rows_ = 1;
};

}  // namespace glui_detail

#endif
