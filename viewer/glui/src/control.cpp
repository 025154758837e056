// The control base, panels and static texts.
#include "layout.h"

#include <GL/glui.h>

#include <algorithm>

using namespace glui_detail;

// A null name becomes empty. The parent must exist, because its GLUI is read and it adopts the new
// control.
GLUI_Control::GLUI_Control(GLUI_Panel* parent, const char* name, int id, GLUI_CB cb)
    : name_(name ? name : ""), id_(id), callback_(cb), glui_(parent->glui_)
{
    // Adopting stores the control among the panel's children and marks the layout dirty.
    parent->adopt(this);
}

// Used only for the root panel, which has no parent, no id and no callback.
GLUI_Control::GLUI_Control(GLUI* root) : id_(-1), callback_(nullptr), glui_(root) {}

bool GLUI_Control::contains(int x, int y) const
{
    // The rectangle is half-open: a control at x 10 with width 20 contains x 10 through 29.
    return x >= x_ && x < x_ + w_ && y >= y_ && y < y_ + h_;
}

void GLUI_Control::changed(bool relayout)
{
    // The GLUI marks the layout dirty when relayout is set, then posts a redisplay of the
    // subwindow.
    glui_->changed(relayout);
}

void GLUI_Control::request_layout()
{
    // Marks the layout dirty without posting a redisplay, so that the running GLUI::layout loop
    // measures and places once more.
    glui_->layout_dirty_ = true;
}

void GLUI_Control::run_callback(bool live_var_changed)
{
    // A changed live variable first posts a redisplay of the main graphics window, then the user
    // callback gets the id.
    if (live_var_changed)
        glui_->live_changed();
    if (callback_)
        callback_(id_);
}

int GLUI_Control::label_width() const
{
    // An unnamed control has neither label text nor label_gap.
    return name_.empty() ? 0 : text_width(name_.data(), name_.size()) + label_gap;
}

void GLUI_Control::release_focus()
{
    // Clears the focus only when this control holds it, so it never takes the focus away from
    // another control.
    if (glui_->focus_ == this)
        glui_->set_focus(nullptr);
}

void GLUI_Control::place(int x, int y, int)
{
    // The base ignores the column width; subclasses that stretch or centre override place.
    x_ = x;
    y_ = y;
}

GLUI_Control* GLUI_Control::hit(int x, int y)
{
    return contains(x, y) ? this : nullptr;
}

GLUI_Panel::GLUI_Panel(GLUI_Panel* parent, const char* name, int type)
    : GLUI_Control(parent, name, -1, nullptr), type_(type)
{
}

GLUI_Panel::GLUI_Panel(GLUI* root) : GLUI_Control(root), type_(GLUI_PANEL_NONE) {}

void GLUI_Panel::set_name(const char* name)
{
    name_ = name ? name : "";
    changed(true);
}

void GLUI_Panel::adopt(GLUI_Control* child)
{
    children_.emplace_back(child);
    changed(true);
}

int GLUI_Panel::top_inset() const
{
    // The root panel uses the window margin. A framed panel with a title reserves one text line
    // plus 2 pixels, and one without a title reserves panel_top.
    if (type_ == GLUI_PANEL_NONE)
        return window_margin;
    return name_.empty() ? panel_top : line_height + 2;
}

void GLUI_Panel::measure()
{
    int pad = type_ == GLUI_PANEL_NONE ? window_margin : panel_pad;
    int inner = 0;
    // Height is the top inset, the children's heights, stack_gap between neighbours and the bottom
    // pad. For three children 20 high, that is 60 plus two gaps. The width is the widest child
    // plus pad on both sides, widened for the title.
    h_ = top_inset() + pad;
    for (auto& c : children_) {
        c->measure();
        inner = std::max(inner, c->w_);
        h_ += c->h_;
    }
    if (!children_.empty())
        h_ += stack_gap * (static_cast<int>(children_.size()) - 1);
    w_ = inner + 2 * pad;
    if (!name_.empty())
        w_ = std::max(w_, text_width(name_.data(), name_.size()) + 2 * title_indent);
}

void GLUI_Panel::place(int x, int y, int column_w)
{
    x_ = x;
    y_ = y;
    // The panel stretches to its column. The root is placed with column 0 and so keeps its
    // measured width. Children get the panel width minus both pads.
    w_ = std::max(w_, column_w);
    int pad = type_ == GLUI_PANEL_NONE ? window_margin : panel_pad;
    int cy = y + top_inset();
    for (auto& c : children_) {
        c->place(x + pad, cy, w_ - 2 * pad);
        cy += c->h_ + stack_gap;
    }
}

GLUI_Control* GLUI_Panel::hit(int x, int y)
{
    // The root covers the whole subwindow and needs no bounds check. It returns null when no child
    // is hit, so a click on bare background hits nothing. A framed panel returns itself and
    // absorbs clicks on its own area.
    if (type_ != GLUI_PANEL_NONE && !contains(x, y))
        return nullptr;
    for (auto& c : children_)
        if (GLUI_Control* found = c->hit(x, y))
            return found;
    return type_ == GLUI_PANEL_NONE ? nullptr : this;
}

void GLUI_Panel::draw(Painter& p, bool) const
{
    if (type_ == GLUI_PANEL_EMBOSSED) {
        // A titled frame starts half a text line down, so the title sits across its top edge. The
        // face-coloured fill behind the title cuts the etched line, with 2 pixels to spare on each
        // side.
        int frame_top = name_.empty() ? y_ : y_ + line_height / 2;
        p.embossed(x_, frame_top, w_, h_ - (frame_top - y_));
        if (!name_.empty()) {
            int tw = text_width(name_.data(), name_.size());
            p.fill(x_ + title_indent - 2, y_, tw + 4, line_height, Tone::face);
            p.text(x_ + title_indent, y_ + text_ascent, name_.data(), name_.size(), Tone::text);
        }
    }
    for (auto& c : children_)
        c->draw(p, c.get() == glui_->focus_);
}

void GLUI_Panel::sync_live()
{
    for (auto& c : children_)
        c->sync_live();
}

GLUI_StaticText::GLUI_StaticText(GLUI_Panel* parent, const char* name) : GLUI_Control(parent, name, -1, nullptr)
{
    wrap();
}

void GLUI_StaticText::set_text(const char* text)
{
    name_ = text ? text : "";
    wrap();
    changed(true);
}

// Before the first placement the text is one line.
void GLUI_StaticText::wrap()
{
    if (column_w_ < 0)
        lines_.assign(1, TextLine{0, name_.size()});
    else
        wrap_text(name_.data(), name_.size(), column_w_, lines_);
}

void GLUI_StaticText::measure()
{
    // A width of 0 keeps static text from widening its column; place then gives it the full column
    // width.
    w_ = 0;
    h_ = line_height * static_cast<int>(lines_.size());
}

void GLUI_StaticText::place(int x, int y, int column_w)
{
    GLUI_Control::place(x, y, column_w);
    w_ = column_w;
    // An unchanged column width wraps the same way, so the rewrap is skipped.
    if (column_w == column_w_)
        return;
    column_w_ = column_w;
    const std::size_t before = lines_.size();
    wrap();
    // Only a change in line count changes the height, so only that needs another layout round.
    if (lines_.size() != before)
        request_layout();  // its height changes what lies below it
}

void GLUI_StaticText::draw(Painter& p, bool) const
{
    int baseline = y_ + text_ascent;
    for (const TextLine& line : lines_) {
        p.text(x_, baseline, name_.data() + line.start, line.length, Tone::text);
        baseline += line_height;
    }
}
