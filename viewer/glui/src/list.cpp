// Scrolling list of text lines with an optional scroll bar on its right.
#include "layout.h"

#include <GL/glui.h>

#include <algorithm>

using namespace glui_detail;

namespace {
constexpr int border = 2;      // between the list's frame and its lines
constexpr int text_inset = 2;  // between a line's edges and its text
// Lines moved per wheel notch; wheel multiplies its count by this, and the model clamps the
// result.
constexpr int wheel_lines = 3;
}  // namespace

GLUI_List::GLUI_List(GLUI_Panel* parent, bool scrollbar, int id, GLUI_CB cb)
    : GLUI_Control(parent, "", id, cb), scrollbar_(scrollbar)
{
    // Takes the row count from the initial requested height, so the model clamps start and
    // selection against a row count before the first line is added.
    update_rows();
}

void GLUI_List::add_item(int, const char* text)
{
    model_.add(text);
    changed();
}

void GLUI_List::delete_all()
{
    model_.clear();
    changed();
}

int GLUI_List::get_current_item() const
{
    return model_.current();
}

void GLUI_List::set_start_line(int line)
{
    model_.set_start(line);
    changed();
}

void GLUI_List::update_and_draw_text()
{
    changed();
}

void GLUI_List::set_w(int w)
{
    // Never narrower than both borders plus 10 pixels of text, 14 in all; like set_h it changes
    // what measure reads, and it passes true to changed.
    requested_w_ = std::max(w, 2 * border + 10);
    changed(true);
}

int GLUI_List::whole_lines_width() const
{
    // Each line is drawn clipped to the requested width less border and text inset on both sides,
    // so this width lets the widest line through whole.
    return model_.widest() + 2 * (border + text_inset);
}

void GLUI_List::set_h(int h)
{
    // At least one line between the borders; with a scroll bar, at least three bar widths, so both
    // arrow squares and a track one width long fit.
    requested_h_ = std::max(h, 2 * border + line_height);
    if (scrollbar_)
        requested_h_ = std::max(requested_h_, 3 * scrollbar_width);
    update_rows();
    changed(true);
}

void GLUI_List::update_rows()
{
    // Whole rows only: a height of 100 with 15-pixel lines gives (100 - 4) / 15 = 6 rows, and the
    // leftover pixels stay blank.
    model_.set_rows((requested_h_ - 2 * border) / line_height);
}

void GLUI_List::measure()
{
    // The scroll bar stands to the right of the requested width, so only the full width includes
    // it.
    w_ = requested_w_ + (scrollbar_ ? scrollbar_width : 0);
    h_ = requested_h_;
}

int GLUI_List::track_top() const
{
    return y_ + scrollbar_width;
}

int GLUI_List::track_length() const
{
    // The track lies between the two arrow squares; zero if they fill the height.
    return std::max(0, h_ - 2 * scrollbar_width);
}

void GLUI_List::draw(Painter& p, bool) const
{
    int tw = requested_w_;
    p.fill(x_, y_, tw, h_, Tone::field);
    p.sunken(x_, y_, tw, h_);
    // Draws at most rows lines from start, stopping early after the last line.
    for (int row = 0; row < model_.rows(); ++row) {
        int line = model_.start() + row;
        if (line >= model_.size())
            break;
        int y = y_ + border + row * line_height;
        bool current = line == model_.current();
        if (current)
            p.fill(x_ + border, y, tw - 2 * border, line_height, Tone::highlight);
        const std::string_view t = model_.text(line);
        // Text is cut to the characters that fit between the inner borders, not wrapped.
        p.text(x_ + border + text_inset, y + text_ascent, t.data(),
               chars_fitting(t.data(), t.size(), tw - 2 * (border + text_inset)),
               current ? Tone::highlight_text : Tone::text);
    }
    if (!scrollbar_)
        return;

    int sx = x_ + tw, s = scrollbar_width;
    p.fill(sx, y_, s, h_, Tone::light);
    for (int end = 0; end < 2; ++end) {
        int by = end == 0 ? y_ : y_ + h_ - s;
        p.fill(sx, by, s, s, Tone::face);
        p.raised(sx, by, s, s);
        for (int i = 0; i < 4; ++i) {  // arrow pointing away from the track
            int ly = end == 0 ? by + 5 + i : by + s - 6 - i;
            // Row i spans 2i + 1 pixels around column 7, so each arrow is four rows tall.
            p.line(sx + 7 - i, ly, sx + 7 + i, ly, Tone::text);
        }
    }
    // Thumb size and place come from the model's proportions over the track; the track's top skips
    // the upper arrow square.
    int len = model_.thumb_length(track_length());
    int ty = track_top() + model_.thumb_offset(track_length());
    p.fill(sx, ty, s, len, Tone::face);
    p.raised(sx, ty, s, len);
}

void GLUI_List::mouse_down(int x, int y)
{
    // Clicks right of the requested width land on the scroll bar and never select a line.
    if (scrollbar_ && x >= x_ + requested_w_) {
        int s = scrollbar_width;
        if (y < y_ + s) {
            model_.scroll(-1);
        } else if (y >= y_ + h_ - s) {
            model_.scroll(1);
        } else {
            int off = y - track_top();
            int thumb = model_.thumb_offset(track_length());
            // A track click above or below the thumb scrolls a page of rows; on the thumb it
            // records where in the thumb it was grabbed, which starts a drag.
            if (off < thumb)
                model_.scroll(-model_.rows());
            else if (off >= thumb + model_.thumb_length(track_length()))
                model_.scroll(model_.rows());
            else
                thumb_grab_ = off - thumb;
        }
        changed();
        return;
    }
    // Clicks on the top border are ignored; below it the row follows from whole line heights, and
    // select_row rejects rows past the last line or row.
    if (y < y_ + border)
        return;
    if (model_.select_row((y - y_ - border) / line_height)) {
        changed();
        run_callback();
    }
}

void GLUI_List::mouse_drag(int, int y)
{
    // Only moves while a thumb grab is held; subtracting the grab offset keeps the grabbed point
    // under the pointer.
    if (thumb_grab_ < 0)
        return;
    model_.set_start_from_thumb(y - track_top() - thumb_grab_, track_length());
    changed();
}

void GLUI_List::mouse_up(int, int)
{
    // -1 marks that no thumb is grabbed.
    thumb_grab_ = -1;
}

void GLUI_List::wheel(int lines)
{
    model_.scroll(lines * wheel_lines);
    changed();
}
