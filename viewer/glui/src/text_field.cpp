/*
 * Holds an edit box's text, cursor and first visible character, with a capacity that counts a
 * terminating zero, so the text never exceeds capacity minus one characters. Editing methods
 * report whether the text changed; place_cursor and scroll_to_cursor keep the cursor inside a view
 * width.
 */
#include <GL/glui_parts.h>

namespace glui_detail {

// A capacity of zero becomes one, so capacity_ - 1 never wraps.
TextField::TextField(std::size_t capacity) : capacity_(capacity > 0 ? capacity : 1) {}

void TextField::set_text(const char* s, std::size_t n)
{
    text_.assign(s, n < capacity_ ? n : capacity_ - 1);
    cursor_ = text_.size();
    first_visible_ = 0;
}

bool TextField::insert(char c)
{
    // Only printable ASCII goes in; with a capacity of 150, the 150th character is refused.
    if (c < ' ' || c > '~' || text_.size() + 1 >= capacity_)
        return false;
    text_.insert(cursor_++, 1, c);
    return true;
}

bool TextField::backspace()
{
    if (cursor_ == 0)
        return false;
    text_.erase(--cursor_, 1);
    return true;
}

bool TextField::erase()
{
    if (cursor_ >= text_.size())
        return false;
    text_.erase(cursor_, 1);
    return true;
}

void TextField::left()
{
    if (cursor_ > 0)
        --cursor_;
}

void TextField::right()
{
    if (cursor_ < text_.size())
        ++cursor_;
}

void TextField::home()
{
    cursor_ = 0;
}

void TextField::end()
{
    cursor_ = text_.size();
}

void TextField::place_cursor(int x, int width)
{
    // Land on the character boundary nearest to x.
    std::size_t i = first_visible_;
    for (int w = 0; i < text_.size(); ++i) {
        int cw = char_width(static_cast<unsigned char>(text_[i]));
        // x is measured from the first visible character; a click past a character's middle lands
        // after it.
        if (w + cw / 2 >= x)
            break;
        w += cw;
    }
    cursor_ = i;
    scroll_to_cursor(width);
}

void TextField::scroll_to_cursor(int width)
{
    if (first_visible_ > text_.size())
        first_visible_ = text_.size();
    if (cursor_ < first_visible_)
        first_visible_ = cursor_;
    // Drops characters on the left until the text up to the cursor fits.
    while (first_visible_ < cursor_ && text_width(text_.data() + first_visible_, cursor_ - first_visible_) > width)
        ++first_visible_;
    // Show hidden characters again when the rest of the text leaves room for them.
    while (first_visible_ > 0
           && text_width(text_.data() + first_visible_ - 1, text_.size() - first_visible_ + 1) <= width)
        --first_visible_;
}

}  // namespace glui_detail
