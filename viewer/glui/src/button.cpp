// Push button: the callback runs when the button is released over it.
#include "layout.h"

#include <GL/glui.h>

#include <algorithm>

using namespace glui_detail;

GLUI_Button::GLUI_Button(GLUI_Panel* parent, const char* name, int id, GLUI_CB cb) : GLUI_Control(parent, name, id, cb)
{
}

void GLUI_Button::measure()
{
    // The button is 10 pixels wider than its name on each side, but never narrower than
    // button_min_w.
    w_ = std::max(button_min_w, text_width(name_.data(), name_.size()) + 20);
    h_ = button_h;
}

void GLUI_Button::place(int x, int y, int column_w)
{
    // Centres the button in its column; a column narrower than the button gives offset 0 instead
    // of a negative one. For example, a column of 100 and a width of 60 give an offset of 20.
    GLUI_Control::place(x + std::max(0, (column_w - w_) / 2), y, column_w);
}

void GLUI_Button::draw(Painter& p, bool) const
{
    p.fill(x_, y_, w_, h_, Tone::face);
    if (pressed_)
        p.frame(x_, y_, w_, h_, Tone::dark, Tone::light);
    else
        p.raised(x_, y_, w_, h_);
    // While pressed, the label moves one pixel right and down so the face looks pushed in.
    int shift = pressed_ ? 1 : 0;
    int tw = text_width(name_.data(), name_.size());
    p.text(x_ + (w_ - tw) / 2 + shift, y_ + 16 + shift, name_.data(), name_.size(), Tone::text);
}

void GLUI_Button::mouse_down(int, int)
{
    pressed_ = true;
    changed();
}

void GLUI_Button::mouse_drag(int x, int y)
{
    // Only crossing the button's edge toggles the pressed look, so dragging within one side causes
    // no redraw.
    if (pressed_ == contains(x, y))
        return;
    pressed_ = !pressed_;
    changed();
}

void GLUI_Button::mouse_up(int x, int y)
{
    pressed_ = false;
    changed();
    // A release outside the button cancels the press without running the callback.
    if (contains(x, y))
        run_callback();
}
