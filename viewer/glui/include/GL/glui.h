// A small GLUI-compatible control panel on GLUT.
//
// Offers the part of the GLUI 2.x interface that the viewer uses: a panel in
// a GLUT subwindow along the right edge of the main window, embossed titled
// panels, text edit boxes with live char buffers, buttons, static texts, a
// listbox with an int live variable and a scrolling list.
//
// Behaviour worth knowing:
// - Controls are stacked top to bottom in the order they are created; a
//   panel stacks its own children the same way and stretches to the width
//   of the column it sits in. Buttons are centred in their column.
// - Every control is owned by its parent panel (the GLUI for top-level ones)
//   and lives as long as the GLUI; create them with the add_ calls or with
//   `new` and a parent panel (never null).
// - Edit boxes: a click gives an edit box the keyboard focus. While it has the
//   focus every key goes to it, also keys typed over the main window; the main
//   window's keyboard and special functions do not see them. A click anywhere
//   else (another control, the main window) or Enter ends the editing.
//   The box takes printable ASCII characters, BackSpace, Delete, Left, Right,
//   Home and End. The live buffer is rewritten after every change, so it
//   always holds the text shown, followed by its terminating zero.
//   The callback runs with the box's id when Enter is pressed and when the
//   box loses the focus after its text changed, always after the live buffer
//   is updated.
// - Live text buffers: the text never runs past the buffer. Its size in bytes
//   is the optional last argument of add_edittext_to_panel and defaults to
//   GLUI_LIVE_TEXT_SIZE (150); the box then holds at most size - 1 characters
//   and refuses further ones.
// - Callbacks get the control's id. When a control has changed its live
//   variable (an edit box whose editing ends with a changed text, a listbox
//   pick), the window named by set_main_gfx_window is redrawn; buttons and
//   lists have no live variable and leave the redrawing to their callbacks.
// - Static texts take the width of their column and never widen the panel.
//   A text wider than its column is wrapped onto further lines, at the blank
//   where a line ends (a word wider than the column is broken where the line
//   ends); the controls below it move down.
// - Lists: a click on a line makes it the current line and then calls the
//   callback. The scroll bar scrolls by a line (arrows), by a page (track)
//   or by dragging its thumb; the mouse wheel scrolls too.
#ifndef GLUI_H
#define GLUI_H

#include <GL/glui_parts.h>
#include <GL/glut.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

constexpr int GLUI_SUBWINDOW_RIGHT = 4;
constexpr int GLUI_PANEL_NONE = 0;
constexpr int GLUI_PANEL_EMBOSSED = 1;
constexpr int GLUI_EDITTEXT_TEXT = 1;  // the only edit-box data type offered
constexpr std::size_t GLUI_LIVE_TEXT_SIZE = 150;

// Control callback: receives the id of the control.
typedef void (*GLUI_CB)(int id);

class GLUI;
class GLUI_Panel;

class GLUI_Control {
public:
    GLUI_Control(const GLUI_Control&) = delete;
    GLUI_Control& operator=(const GLUI_Control&) = delete;
    virtual ~GLUI_Control() = default;

    int get_id() const { return id_; }

    // Placement in subwindow pixels, valid after the panel's layout.
    int left() const { return x_; }
    int top() const { return y_; }
    int width() const { return w_; }
    int height() const { return h_; }
    bool contains(int x, int y) const;

protected:
    GLUI_Control(GLUI_Panel* parent, const char* name, int id, GLUI_CB cb);

    void changed(bool relayout = false);  // redraw, and lay out again if asked
    void request_layout();                // lay out again before the layout ends
    // Callback with the id; a changed live variable also has the main window redrawn.
    void run_callback(bool live_var_changed = false);
    void release_focus();
    int label_width() const;  // the name before a box, with its gap; 0 without a name

    std::string name_;
    int id_;
    GLUI_CB callback_;
    int x_ = 0, y_ = 0, w_ = 0, h_ = 0;

    explicit GLUI_Control(GLUI* root);  // the GLUI's own top-level panel
    friend class GLUI;
    friend class GLUI_Panel;

    virtual void measure() = 0;  // sets the natural w_ and h_
    virtual void place(int x, int y, int column_w);
    virtual GLUI_Control* hit(int x, int y);
    virtual void draw(glui_detail::Painter& p, bool focused) const = 0;
    virtual bool takes_focus() const { return false; }  // and with it the keys
    virtual void mouse_down(int, int) {}
    virtual void mouse_drag(int, int) {}
    virtual void mouse_up(int, int) {}
    virtual void wheel(int) {}
    virtual bool key(unsigned char) { return false; }
    virtual bool special(int) { return false; }
    virtual void focus_gained() {}
    virtual void focus_lost() {}
    virtual void sync_live() {}

    GLUI* glui_;
};

class GLUI_Panel : public GLUI_Control {
public:
    GLUI_Panel(GLUI_Panel* parent, const char* name, int type = GLUI_PANEL_EMBOSSED);
    void set_name(const char* name);

private:
    friend class GLUI;
    friend class GLUI_Control;
    explicit GLUI_Panel(GLUI* root);
    void adopt(GLUI_Control* child);

    void measure() override;
    void place(int x, int y, int column_w) override;
    GLUI_Control* hit(int x, int y) override;
    void draw(glui_detail::Painter& p, bool focused) const override;
    void sync_live() override;
    int top_inset() const;

    int type_;
    std::vector<std::unique_ptr<GLUI_Control>> children_;
};

class GLUI_EditText : public GLUI_Control {
public:
    // live_size: bytes of the live buffer (text plus terminating zero).
    GLUI_EditText(GLUI_Panel* parent, const char* name, char* live_var, std::size_t live_size, int id = -1,
                  GLUI_CB cb = nullptr);
    void set_w(int w);  // whole control, label included

    const std::string& get_text() const { return field_.text(); }

private:
    void measure() override;
    void place(int x, int y, int column_w) override;
    void draw(glui_detail::Painter& p, bool focused) const override;
    bool takes_focus() const override { return true; }
    void mouse_down(int x, int y) override;
    bool key(unsigned char k) override;
    bool special(int k) override;
    void focus_gained() override;
    void focus_lost() override;
    void sync_live() override;

    void edited();
    void write_live();
    int box_x() const;
    int text_room() const;

    glui_detail::TextField field_;
    char* live_;
    std::size_t live_size_;
    std::string text_at_focus_;
    int requested_w_ = 0;
};

class GLUI_Button : public GLUI_Control {
public:
    GLUI_Button(GLUI_Panel* parent, const char* name, int id = -1, GLUI_CB cb = nullptr);

private:
    void measure() override;
    void place(int x, int y, int column_w) override;
    void draw(glui_detail::Painter& p, bool focused) const override;
    void mouse_down(int x, int y) override;
    void mouse_drag(int x, int y) override;
    void mouse_up(int x, int y) override;

    bool pressed_ = false;
};

class GLUI_StaticText : public GLUI_Control {
public:
    GLUI_StaticText(GLUI_Panel* parent, const char* name);
    // Keeps the room of the texts it held: a text of at most 15 characters or no longer than one
    // of them, on no more lines than one of them, takes no memory. Memory running out for
    // another throws std::bad_alloc.
    void set_text(const char* text);
    const std::string& get_text() const { return name_; }

private:
    void measure() override;
    void place(int x, int y, int column_w) override;
    void draw(glui_detail::Painter& p, bool focused) const override;
    void wrap();

    int column_w_ = -1;  // width of the last placement; -1 before the first
    std::vector<glui_detail::TextLine> lines_;
};

class GLUI_Listbox : public GLUI_Control {
public:
    GLUI_Listbox(GLUI_Panel* parent, const char* name, int* live_var = nullptr, int id = -1, GLUI_CB cb = nullptr);
    void add_item(int id, const char* text);

private:
    friend class GLUI;
    void measure() override;
    void draw(glui_detail::Painter& p, bool focused) const override;
    void mouse_down(int x, int y) override;
    void sync_live() override;

    int box_x() const;
    int box_w() const;
    int menu_top() const;
    void draw_menu(glui_detail::Painter& p) const;
    bool pick(int x, int y);  // a click while the item menu is open

    struct Item {
        int id;            // the value the live variable takes when the item is picked
        std::string text;  // what the box and the menu show
    };
    std::vector<Item> items_;
    int shown_ = 0;  // index into items_
    int* live_;
};

class GLUI_List : public GLUI_Control {
public:
    GLUI_List(GLUI_Panel* parent, bool scrollbar = false, int id = -1, GLUI_CB cb = nullptr);

    // A line at the end; lines are known by their position, the id is not kept.
    void add_item(int id, const char* text);
    void delete_all();
    int get_current_item() const;  // the current line, counted from 0
    void set_start_line(int line);
    void update_and_draw_text();
    void set_w(int w);  // text area; the scroll bar is added on its right
    void set_h(int h);
    // The text area's width that shows every line whole (in the metrics its lines were added with).
    int whole_lines_width() const;

    static constexpr int scrollbar_width = 15;

private:
    void measure() override;
    void draw(glui_detail::Painter& p, bool focused) const override;
    void mouse_down(int x, int y) override;
    void mouse_drag(int x, int y) override;
    void mouse_up(int x, int y) override;
    void wheel(int lines) override;

    int track_top() const;
    int track_length() const;
    void update_rows();

    glui_detail::ListModel model_;
    bool scrollbar_;
    int requested_w_ = 100;
    int requested_h_ = 100;
    int thumb_grab_ = -1;  // pixel offset of the grab inside the thumb while dragging
};

class GLUI {
public:
    GLUI();
    ~GLUI();
    GLUI(const GLUI&) = delete;
    GLUI& operator=(const GLUI&) = delete;

    GLUI_Panel* add_panel(const char* name, int type = GLUI_PANEL_EMBOSSED);
    // Only GLUI_EDITTEXT_TEXT is offered; live_var is then a char buffer of
    // live_size bytes (see the note at the top of this header).
    GLUI_EditText* add_edittext_to_panel(GLUI_Panel* panel, const char* name, int data_type = GLUI_EDITTEXT_TEXT,
                                         void* live_var = nullptr, int id = -1, GLUI_CB cb = nullptr,
                                         std::size_t live_size = GLUI_LIVE_TEXT_SIZE);
    GLUI_Button* add_button_to_panel(GLUI_Panel* panel, const char* name, int id = -1, GLUI_CB cb = nullptr);
    GLUI_StaticText* add_statictext(const char* name);
    GLUI_Listbox* add_listbox(const char* name, int* live_var = nullptr, int id = -1, GLUI_CB cb = nullptr);

    // Takes the value of every live variable into its control.
    void sync_live();
    void set_main_gfx_window(int window_id);

    // Events in subwindow pixels; the GLUT glue delivers them, tests call them directly.
    void mouse_event(int button, int state, int x, int y);
    void motion_event(int x, int y);
    bool key_event(unsigned char key);  // false when no edit box has the focus
    bool special_event(int key);
    bool has_key_focus() const;
    void drop_focus();
    void draw(glui_detail::Painter& p);
    int natural_width();  // width the controls need, margins included

private:
    friend class GLUI_Control;
    friend class GLUI_Panel;
    friend class GLUI_Listbox;
    friend class GLUI_Master_Object;

    void changed(bool relayout);
    void live_changed();
    void layout();
    void set_focus(GLUI_Control* c);
    void open_menu(GLUI_Listbox* lb);

    std::unique_ptr<GLUI_Panel> root_;
    GLUI_Control* focus_ = nullptr;
    GLUI_Control* pressed_ = nullptr;
    GLUI_Listbox* open_menu_ = nullptr;
    bool layout_dirty_ = true;
    int main_gfx_window_ = 0;
    int window_id_ = 0;  // GLUT subwindow, 0 while none
};

// Callback types of the main window's GLUT functions.
typedef void (*GLUI_ReshapeFn)(int w, int h);
typedef void (*GLUI_KeyboardFn)(unsigned char key, int x, int y);
typedef void (*GLUI_SpecialFn)(int key, int x, int y);
typedef void (*GLUI_MouseFn)(int button, int state, int x, int y);

class GLUI_Master_Object {
public:
    // A panel in a new subwindow of `window` along its right edge, at full
    // height; it widens itself to fit its controls. Only
    // GLUI_SUBWINDOW_RIGHT is offered.
    GLUI* create_glui_subwindow(int window, long flags = GLUI_SUBWINDOW_RIGHT);

    // Register the function for the current GLUT window. Register a window's
    // reshape, keyboard, special and mouse functions here, not with GLUT,
    // once it holds a panel. A reshape calls the function with the whole
    // window's size and leaves the viewport to it (without a function the
    // viewport becomes the whole window, as in GLUT), then moves the panel's
    // subwindow to the new right edge at full height. While an edit box has
    // the focus it takes the keys and the functions do not see them. A left
    // click in the window ends the editing before the mouse function runs.
    // Null functions are allowed.
    void set_glutReshapeFunc(GLUI_ReshapeFn fn);
    void set_glutKeyboardFunc(GLUI_KeyboardFn fn);
    void set_glutSpecialFunc(GLUI_SpecialFn fn);
    void set_glutMouseFunc(GLUI_MouseFn fn);

private:
    struct MainWindow {
        int window;
        int w, h;
        GLUI_ReshapeFn reshape;
        GLUI_KeyboardFn keyboard;
        GLUI_SpecialFn special;
        GLUI_MouseFn mouse;
    };
    struct Subwindow {
        std::unique_ptr<GLUI> gui;
        int parent;
        int x, w, h;  // as last placed
    };

    MainWindow& main_window(int window);
    Subwindow* subwindow(int window);
    GLUI* gui_with_key_focus();
    void fit(Subwindow& s);

    static void main_reshape(int w, int h);
    static void main_keyboard(unsigned char key, int x, int y);
    static void main_special(int key, int x, int y);
    static void main_mouse(int button, int state, int x, int y);
    static void sub_display();
    static void sub_reshape(int w, int h);
    static void sub_mouse(int button, int state, int x, int y);
    static void sub_motion(int x, int y);
    static void sub_keyboard(unsigned char key, int x, int y);
    static void sub_special(int key, int x, int y);

    std::vector<MainWindow> mains_;
    std::vector<Subwindow> subs_;
};

// The one master: the main windows' wrapped GLUT functions and the panels' subwindows.
extern GLUI_Master_Object GLUI_Master;

#endif
