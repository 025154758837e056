// The panel of one subwindow: building, layout, focus and event routing.
#include <GL/glui.h>

using namespace glui_detail;

namespace {
constexpr int wheel_up = 3;  // GLUT's button numbers of the mouse wheel
constexpr int wheel_down = 4;
}  // namespace

// The root panel is owned by root_ and reaches this GLUI through its root constructor.
GLUI::GLUI() : root_(new GLUI_Panel(this)) {}

GLUI::~GLUI() = default;

GLUI_Panel* GLUI::add_panel(const char* name, int type)
{
    // Panels are always added to the root, so they never nest.
    return new GLUI_Panel(root_.get(), name, type);
}

GLUI_EditText* GLUI::add_edittext_to_panel(GLUI_Panel* panel, const char* name, int data_type, void* live_var, int id,
                                           GLUI_CB cb, std::size_t live_size)
{
    // Only GLUI_EDITTEXT_TEXT passes the buffer on; any other data type gives an edit box with no
    // live variable.
    char* text = data_type == GLUI_EDITTEXT_TEXT ? static_cast<char*>(live_var) : nullptr;
    // A null panel means the root.
    return new GLUI_EditText(panel ? panel : root_.get(), name, text, live_size, id, cb);
}

GLUI_Button* GLUI::add_button_to_panel(GLUI_Panel* panel, const char* name, int id, GLUI_CB cb)
{
    return new GLUI_Button(panel ? panel : root_.get(), name, id, cb);
}

GLUI_StaticText* GLUI::add_statictext(const char* name)
{
    return new GLUI_StaticText(root_.get(), name);
}

GLUI_Listbox* GLUI::add_listbox(const char* name, int* live_var, int id, GLUI_CB cb)
{
    return new GLUI_Listbox(root_.get(), name, live_var, id, cb);
}

void GLUI::sync_live()
{
    root_->sync_live();
}

void GLUI::set_main_gfx_window(int window_id)
{
    main_gfx_window_ = window_id;
}

void GLUI::changed(bool relayout)
{
    if (relayout)
        layout_dirty_ = true;
    // Nothing is posted before the glue installs post_redisplay or before the subwindow has an id.
    if (post_redisplay && window_id_)
        post_redisplay(window_id_);
}

void GLUI::live_changed()
{
    if (post_redisplay && main_gfx_window_)
        post_redisplay(main_gfx_window_);
}

// A second round follows when a placement changes a height (a static text wrapped anew).
void GLUI::layout()
{
    // Repeats until a whole round leaves the layout clean, because a static text that rewraps
    // during place sets layout_dirty_ again.
    while (layout_dirty_) {
        layout_dirty_ = false;
        root_->measure();
        root_->place(0, 0, 0);
    }
}

int GLUI::natural_width()
{
    layout();
    return root_->width();
}

void GLUI::set_focus(GLUI_Control* c)
{
    // Setting the same control again causes no focus_lost/focus_gained pair.
    if (c == focus_)
        return;
    GLUI_Control* old = focus_;
    // focus_ changes before the callbacks, so anything focus_lost or focus_gained calls already
    // sees the new focus.
    focus_ = c;
    if (old)
        old->focus_lost();
    if (c)
        c->focus_gained();
    changed(false);
}

bool GLUI::has_key_focus() const
{
    return focus_ != nullptr;
}

void GLUI::drop_focus()
{
    if (open_menu_) {
        open_menu_ = nullptr;
        changed(false);
    }
    set_focus(nullptr);
}

void GLUI::open_menu(GLUI_Listbox* lb)
{
    open_menu_ = lb;
    changed(false);
}

void GLUI::mouse_event(int button, int state, int x, int y)
{
    layout();
    // Wheel events act only on press. Up scrolls by -1 and down by +1, sent to whatever control
    // lies under the pointer.
    if (button == wheel_up || button == wheel_down) {
        if (state != GLUT_DOWN)
            return;
        if (GLUI_Control* c = root_->hit(x, y))
            c->wheel(button == wheel_up ? -1 : 1);
        return;
    }
    if (button != GLUT_LEFT_BUTTON)
        return;
    if (state != GLUT_DOWN) {
        // The release goes to the control that took the press, wherever the pointer is now.
        // pressed_ is cleared before mouse_up.
        if (GLUI_Control* c = pressed_) {
            pressed_ = nullptr;
            c->mouse_up(x, y);
        }
        return;
    }
    if (GLUI_Listbox* lb = open_menu_) {
        // A click on the open menu picks an item; one on its box closes it.
        open_menu_ = nullptr;
        changed(false);
        if (lb->pick(x, y) || lb->contains(x, y))
            return;
    }
    GLUI_Control* c = root_->hit(x, y);
    // A click on a control that takes no focus, or on empty space, drops the focus. That can end
    // editing and run callbacks.
    set_focus(c && c->takes_focus() ? c : nullptr);
    // Focus callbacks may have changed controls, so the layout is refreshed before mouse_down uses
    // positions.
    layout();
    pressed_ = c;
    if (c)
        c->mouse_down(x, y);
}

void GLUI::motion_event(int x, int y)
{
    if (pressed_)
        pressed_->mouse_drag(x, y);
}

bool GLUI::key_event(unsigned char key)
{
    // Without a focused control, keys are reported unhandled.
    return has_key_focus() && focus_->key(key);
}

bool GLUI::special_event(int key)
{
    return has_key_focus() && focus_->special(key);
}

void GLUI::draw(Painter& p)
{
    layout();
    root_->draw(p, false);
    // The open menu is drawn last so it lies over the controls.
    if (open_menu_)
        open_menu_->draw_menu(p);
}
