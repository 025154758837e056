/*
 * Keeps a list's lines as one string with an end offset per line, along with the widest line's
 * width, the current line, the first line shown and the number of rows. It also maps the first
 * line shown to and from a scroll bar thumb. Every change of rows or start goes through set_start,
 * which clamps start between 0 and the last start that still fills the rows.
 */
#include <GL/glui_parts.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace glui_detail {

void ListModel::add(const char* text)
{
    // A null text still adds a line, an empty one, because the end offset is pushed either way.
    if (text) {
        const std::size_t length = std::strlen(text);
        texts_.append(text, length);
        widest_ = std::max(widest_, text_width(text, length));
    }
    ends_.push_back(texts_.size());
}

void ListModel::clear()
{
    texts_ = std::string();  // a long list gives its memory back
    ends_ = std::vector<std::size_t>();
    widest_ = 0;
    current_ = 0;
    start_ = 0;
}

std::string_view ListModel::text(int line) const
{
    // A line runs from the previous line's end to its own; line must be below size.
    const std::size_t begin = line == 0 ? 0 : ends_[line - 1];
    return std::string_view(texts_).substr(begin, ends_[line] - begin);
}

int ListModel::max_start() const
{
    return std::max(0, size() - rows_);
}

void ListModel::set_rows(int rows)
{
    // Re-clamps the start, since more rows lower the last possible start.
    rows_ = std::max(1, rows);
    set_start(start_);
}

void ListModel::set_start(int line)
{
    start_ = std::clamp(line, 0, max_start());
}

void ListModel::scroll(int lines)
{
    set_start(start_ + lines);
}

bool ListModel::select_row(int row)
{
    if (row < 0 || row >= rows_)
        return false;
    int line = start_ + row;
    if (line >= size())
        return false;
    current_ = line;
    return true;
}

// The products below are taken in 64 bits: a list may hold millions of lines.
int ListModel::thumb_length(int track) const
{
    if (size() <= rows_)
        return track;
    const auto length = static_cast<int>(std::int64_t{track} * rows_ / size());
    // At least 8 pixels, or the whole track if it is shorter: 40 lines in 10 rows over 200 pixels
    // give 200 * 10 / 40 = 50.
    return std::clamp(length, std::min(8, track), track);
}

int ListModel::thumb_offset(int track) const
{
    int room = track - thumb_length(track);
    int top = max_start();
    return top > 0 ? static_cast<int>(std::int64_t{room} * start_ / top) : 0;
}

void ListModel::set_start_from_thumb(int offset, int track)
{
    int room = track - thumb_length(track);
    if (room <= 0)
        return;
    offset = std::clamp(offset, 0, room);
    // Rounds to the nearest start: offset 75 in a room of 150 with a last start of 30 gives (2250
    // + 75) / 150 = 15.
    set_start(static_cast<int>((std::int64_t{offset} * max_start() + room / 2) / room));
}

}  // namespace glui_detail
