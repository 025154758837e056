// Listbox: shows one item; a click opens the item menu below it.
#include "layout.h"

#include <GL/glui.h>

#include <algorithm>

using namespace glui_detail;

namespace {
constexpr int arrow_w = 16;
}

// live_var may be null; then picks change only the shown item.
GLUI_Listbox::GLUI_Listbox(GLUI_Panel* parent, const char* name, int* live_var, int id, GLUI_CB cb)
    : GLUI_Control(parent, name, id, cb), live_(live_var)
{
}

void GLUI_Listbox::add_item(int id, const char* text)
{
    // A null text is kept as an empty one; the item whose id matches the live variable when it is
    // added becomes the shown one.
    items_.push_back({id, text ? text : ""});
    if (live_ && *live_ == id)
        shown_ = static_cast<int>(items_.size()) - 1;
    changed(true);
}

int GLUI_Listbox::box_x() const
{
    return x_ + label_width();
}

int GLUI_Listbox::box_w() const
{
    // The box runs from the end of the label to the control's right edge.
    return x_ + w_ - box_x();
}

int GLUI_Listbox::menu_top() const
{
    return y_ + h_;
}

void GLUI_Listbox::measure()
{
    // The box is sized for the widest item, at least 40 pixels, plus the text insets on both sides
    // and the arrow.
    int widest = 40;
    for (auto& item : items_)
        widest = std::max(widest, text_width(item.text.data(), item.text.size()));
    w_ = label_width() + widest + 2 * field_inset + arrow_w;
    h_ = field_h;
}

void GLUI_Listbox::draw(Painter& p, bool) const
{
    int bx = box_x(), bw = box_w();
    p.text(x_, y_ + field_baseline, name_.data(), name_.size(), Tone::text);
    p.fill(bx, y_, bw, h_, Tone::field);
    p.sunken(bx, y_, bw, h_);
    if (!items_.empty()) {
        const std::string& t = items_[shown_].text;
        p.text(bx + field_inset, y_ + field_baseline, t.data(),
               chars_fitting(t.data(), t.size(), bw - 2 * field_inset - arrow_w), Tone::text);
    }
    // Down arrow at the right end of the box.
    int ax = bx + bw - arrow_w + 3, ay = y_ + 8;
    // Row i spans 9 - 2i pixels, narrowing downward to the tip.
    for (int i = 0; i < 4; ++i)
        p.line(ax + i, ay + i, ax + 8 - i, ay + i, Tone::text);
}

void GLUI_Listbox::draw_menu(Painter& p) const
{
    int bx = box_x(), bw = box_w(), top = menu_top();
    // One line per item plus a one-pixel frame line above and below.
    int mh = static_cast<int>(items_.size()) * line_height + 2;
    p.fill(bx, top, bw, mh, Tone::field);
    p.frame(bx, top, bw, mh, Tone::dark, Tone::dark);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        int y = top + 1 + static_cast<int>(i) * line_height;
        bool shown = static_cast<int>(i) == shown_;
        if (shown)
            p.fill(bx + 1, y, bw - 2, line_height, Tone::highlight);
        const std::string& t = items_[i].text;
        p.text(bx + field_inset, y + text_ascent, t.data(), chars_fitting(t.data(), t.size(), bw - 2 * field_inset),
               shown ? Tone::highlight_text : Tone::text);
    }
}

void GLUI_Listbox::mouse_down(int x, int)
{
    // Only clicks on the box open the menu, and only when there are items; clicks on the label do
    // nothing.
    if (x >= box_x() && !items_.empty())
        glui_->open_menu(this);
}

bool GLUI_Listbox::pick(int x, int y)
{
    // Rows begin under the menu's top frame line; the row follows from whole line heights, and
    // rows past the last item miss.
    int top = menu_top() + 1;
    if (x < box_x() || x >= box_x() + box_w() || y < top)
        return false;
    int row = (y - top) / line_height;
    if (row >= static_cast<int>(items_.size()))
        return false;
    shown_ = row;
    // The live variable takes the item's id, not its index.
    if (live_)
        *live_ = items_[row].id;
    changed();
    run_callback(true);
    return true;
}

void GLUI_Listbox::sync_live()
{
    if (!live_)
        return;
    // With duplicate ids the last match is shown; if none matches, the shown item stays as it was.
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].id == *live_ && static_cast<int>(i) != shown_) {
            shown_ = static_cast<int>(i);
            changed();
        }
}
