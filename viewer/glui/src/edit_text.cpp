// Text edit box with a live char buffer.
#include "layout.h"

#include <GL/glui.h>

#include <algorithm>
#include <cstring>

using namespace glui_detail;

// A live_size of 0 leaves the box without a live buffer. Otherwise the field holds at most
// live_size - 1 characters, leaving room for the terminating zero.
GLUI_EditText::GLUI_EditText(GLUI_Panel* parent, const char* name, char* live_var, std::size_t live_size, int id,
                             GLUI_CB cb)
    : GLUI_Control(parent, name, id, cb),
      field_(live_size),
      live_(live_size > 0 ? live_var : nullptr),
      live_size_(live_size)
{
    // Loads the buffer's initial text into the field.
    sync_live();
}

void GLUI_EditText::set_w(int w)
{
    requested_w_ = w;
    changed(true);
}

int GLUI_EditText::box_x() const
{
    return x_ + label_width();
}

int GLUI_EditText::text_room() const
{
    // The pixels between the box's inner edges; 0 when the label fills the whole control.
    return std::max(0, x_ + w_ - box_x() - 2 * field_inset);
}

void GLUI_EditText::measure()
{
    int label = label_width();
    // Uses the requested width if one is set, else the label plus default_field_w. The floor
    // guarantees text_room() of at least 10 pixels.
    w_ = std::max(requested_w_ > 0 ? requested_w_ : label + default_field_w, label + 2 * field_inset + 10);
    h_ = field_h;
}

void GLUI_EditText::place(int x, int y, int column_w)
{
    GLUI_Control::place(x, y, column_w);
    // Only after placing is the box width known, so the cursor is scrolled into view here.
    field_.scroll_to_cursor(text_room());
}

void GLUI_EditText::draw(Painter& p, bool focused) const
{
    int bx = box_x();
    p.text(x_, y_ + field_baseline, name_.data(), name_.size(), Tone::text);
    p.fill(bx, y_, x_ + w_ - bx, h_, Tone::field);
    p.sunken(bx, y_, x_ + w_ - bx, h_);
    const std::string& t = field_.text();
    std::size_t first = field_.first_visible();
    // Only the characters from the first visible one that fit inside the box are drawn.
    std::size_t n = chars_fitting(t.data() + first, t.size() - first, text_room());
    p.text(bx + field_inset, y_ + field_baseline, t.data() + first, n, Tone::text);
    if (focused) {
        // The caret's x is the width of the text between the first shown character and the cursor.
        int cx = bx + field_inset + text_width(t.data() + first, field_.cursor() - first);
        p.line(cx, y_ + 3, cx, y_ + h_ - 4, Tone::text);
    }
}

void GLUI_EditText::mouse_down(int x, int)
{
    field_.place_cursor(x - box_x() - field_inset, text_room());
    changed();
}

bool GLUI_EditText::key(unsigned char k)
{
    switch (k) {
        case '\r':
        case '\n': {
            // Enter reports a change only against the text held when the focus came. Resetting
            // text_at_focus_ first means the focus_lost triggered by release_focus finds no
            // difference, so the callback does not run twice.
            bool live_var_changed = field_.text() != text_at_focus_;
            text_at_focus_ = field_.text();
            run_callback(live_var_changed);
            release_focus();
            return true;
        }
        // 8 is backspace and 127 is delete. Every key is reported handled, even one the field
        // rejects.
        case 8:
            if (field_.backspace())
                edited();
            return true;
        case 127:
            if (field_.erase())
                edited();
            return true;
        default:
            if (field_.insert(static_cast<char>(k)))
                edited();
            return true;
    }
}

bool GLUI_EditText::special(int k)
{
    switch (k) {
        case GLUT_KEY_LEFT:
            field_.left();
            break;
        case GLUT_KEY_RIGHT:
            field_.right();
            break;
        case GLUT_KEY_HOME:
            field_.home();
            break;
        case GLUT_KEY_END:
            field_.end();
            break;
        default:
            // Other special keys are consumed without a redraw.
            return true;
    }
    field_.scroll_to_cursor(text_room());
    changed();
    return true;
}

void GLUI_EditText::edited()
{
    // The live buffer is updated on every edit, not only when editing ends.
    write_live();
    field_.scroll_to_cursor(text_room());
    changed();
}

void GLUI_EditText::write_live()
{
    if (!live_)
        return;
    const std::string& t = field_.text();  // never longer than live_size_ - 1
    std::memcpy(live_, t.data(), t.size());
    live_[t.size()] = '\0';
}

void GLUI_EditText::focus_gained()
{
    text_at_focus_ = field_.text();
    changed();
}

void GLUI_EditText::focus_lost()
{
    changed();
    if (field_.text() != text_at_focus_)
        run_callback(true);
}

void GLUI_EditText::sync_live()
{
    if (!live_)
        return;
    // strnlen stops at live_size_. For example, 8 non-zero bytes in an 8-byte buffer give n = 8,
    // which is cut to 7 with live_[7] set to zero.
    std::size_t n = strnlen(live_, live_size_);
    if (n == live_size_)
        live_[--n] = '\0';  // an unterminated buffer is cut to fit
    // An unchanged buffer returns before any redraw, so polling this often costs only a
    // comparison.
    if (field_.text().compare(0, std::string::npos, live_, n) == 0)
        return;
    field_.set_text(live_, n);
    field_.scroll_to_cursor(text_room());
    changed();
}
