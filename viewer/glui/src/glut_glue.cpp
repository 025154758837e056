// GLUT side of the panel: subwindows, the main window's wrapped callbacks
// and a painter that draws with fixed-function OpenGL.
#include <GL/glui.h>

#include <algorithm>

using namespace glui_detail;

// The single master; the static GLUT callbacks reach their state through this global.
GLUI_Master_Object GLUI_Master;

namespace {

// The same font supplies the glyph widths and draws the text, so measured and drawn widths agree.
void* const font = GLUT_BITMAP_HELVETICA_12;

int font_width(unsigned char c)
{
    return glutBitmapWidth(font, c);
}

void redisplay(int window)
{
    glutPostWindowRedisplay(window);
}

class GLPainter final : public Painter {
public:
    void fill(int x, int y, int w, int h, Tone tone) override
    {
        // Empty or negative rectangles draw nothing.
        if (w <= 0 || h <= 0)
            return;
        color(tone);
        glRecti(x, y, x + w, y + h);
    }
    // The panel draws only horizontal and vertical lines: one pixel wide rectangles.
    void line(int x1, int y1, int x2, int y2, Tone tone) override
    {
        color(tone);
        // The +1 makes both end points inclusive. For example, (5,3) to (5,8) fills x 5 to 6 and y
        // 3 to 9: one pixel wide and six tall.
        glRecti(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1);
    }
    void text(int x, int baseline, const char* s, std::size_t n, Tone tone) override
    {
        if (n == 0)
            return;
        color(tone);  // before the raster position, which takes the colour
        glRasterPos2i(x, baseline);
        // Each glutBitmapCharacter advances the raster position by the glyph's width.
        for (std::size_t i = 0; i < n; ++i)
            glutBitmapCharacter(font, static_cast<unsigned char>(s[i]));
    }

private:
    static void color(Tone tone)
    {
        static const GLubyte rgb[][3] = {
            {212, 208, 200},  // face
            {255, 255, 255},  // light
            {128, 128, 128},  // shadow
            {64, 64, 64},     // dark
            {0, 0, 0},        // text
            {255, 255, 255},  // field
            {10, 36, 106},    // highlight
            {255, 255, 255},  // highlight_text
        };
        // Indexed by the enumerator's value, so the table rows must follow the order of Tone.
        glColor3ubv(rgb[static_cast<int>(tone)]);
    }
};

// Runs f with `window` as GLUT's current window, then restores the previous one.
template <class F>
void in_window(int window, F f)
{
    // With no current window before (0), the target window stays current afterwards.
    int previous = glutGetWindow();
    glutSetWindow(window);
    f();
    if (previous && previous != window)
        glutSetWindow(previous);
}

}  // namespace

GLUI* GLUI_Master_Object::create_glui_subwindow(int window, long)
{
    // Installs the real glyph widths and redisplay posting before any panel is measured or
    // changed.
    set_char_width(font_width);
    post_redisplay = redisplay;

    MainWindow& m = main_window(window);
    // The subwindow starts 1 pixel wide at the main window's right edge; fit later resizes it to
    // the panel's natural width.
    Subwindow s{std::make_unique<GLUI>(), window, 0, 1, 1};
    in_window(window, [&] {
        m.w = glutGet(GLUT_WINDOW_WIDTH);
        m.h = glutGet(GLUT_WINDOW_HEIGHT);
        // The main window's reshape is routed through main_reshape so its subwindows follow its
        // size.
        glutReshapeFunc(main_reshape);
        s.x = std::max(0, m.w - 1);
        s.h = m.h;
        // GLUT makes the new subwindow current, so the callbacks registered next belong to it, not
        // to the main window.
        s.gui->window_id_ = glutCreateSubWindow(window, s.x, 0, s.w, s.h);
        glutDisplayFunc(sub_display);
        glutReshapeFunc(sub_reshape);
        glutMouseFunc(sub_mouse);
        glutMotionFunc(sub_motion);
        glutKeyboardFunc(sub_keyboard);
        glutSpecialFunc(sub_special);
    });
    subs_.push_back(std::move(s));
    // The GLUI lives behind a unique_ptr, so the returned pointer stays valid when subs_ grows.
    // Subwindow pointers into subs_ do not.
    return subs_.back().gui.get();
}

GLUI_Master_Object::MainWindow& GLUI_Master_Object::main_window(int window)
{
    for (MainWindow& m : mains_)
        if (m.window == window)
            return m;
    // An unknown window is registered with zero size and no user callbacks.
    mains_.push_back({window, 0, 0, nullptr, nullptr, nullptr, nullptr});
    return mains_.back();
}

GLUI_Master_Object::Subwindow* GLUI_Master_Object::subwindow(int window)
{
    for (Subwindow& s : subs_)
        if (s.gui->window_id_ == window)
            return &s;
    return nullptr;
}

GLUI* GLUI_Master_Object::gui_with_key_focus()
{
    // The first subwindow whose panel holds focus gets the keys.
    for (Subwindow& s : subs_)
        if (s.gui->has_key_focus())
            return s.gui.get();
    return nullptr;
}

void GLUI_Master_Object::fit(Subwindow& s)
{
    const MainWindow& m = main_window(s.parent);
    // The subwindow takes the panel's natural width, at least 1, and sits against the main
    // window's right edge. For example, a main width of 800 and a panel of 200 give x 600. When
    // nothing changed, no GLUT call is made.
    int w = std::max(1, s.gui->natural_width());
    int x = std::max(0, m.w - w);
    if (x == s.x && w == s.w && m.h == s.h)
        return;
    s.x = x;
    s.w = w;
    s.h = m.h;
    in_window(s.gui->window_id_, [&] {
        glutPositionWindow(s.x, 0);
        glutReshapeWindow(s.w, s.h);
    });
}

void GLUI_Master_Object::set_glutReshapeFunc(GLUI_ReshapeFn fn)
{
    // The user's function is stored for the current window, and main_reshape is installed in its
    // place so the panel is handled first.
    main_window(glutGetWindow()).reshape = fn;
    glutReshapeFunc(main_reshape);
}

void GLUI_Master_Object::set_glutKeyboardFunc(GLUI_KeyboardFn fn)
{
    main_window(glutGetWindow()).keyboard = fn;
    glutKeyboardFunc(main_keyboard);
}

void GLUI_Master_Object::set_glutSpecialFunc(GLUI_SpecialFn fn)
{
    main_window(glutGetWindow()).special = fn;
    glutSpecialFunc(main_special);
}

void GLUI_Master_Object::set_glutMouseFunc(GLUI_MouseFn fn)
{
    main_window(glutGetWindow()).mouse = fn;
    glutMouseFunc(main_mouse);
}

void GLUI_Master_Object::main_reshape(int w, int h)
{
    int window = glutGetWindow();
    MainWindow& m = GLUI_Master.main_window(window);
    m.w = w;
    m.h = h;
    if (m.reshape)
        m.reshape(w, h);
    else
        glViewport(0, 0, w, h);
    for (Subwindow& s : GLUI_Master.subs_)
        if (s.parent == window)
            GLUI_Master.fit(s);
}

void GLUI_Master_Object::main_keyboard(unsigned char key, int x, int y)
{
    // A focused edit box in any subwindow takes keys typed into the main window, and the user's
    // keyboard function is not called.
    if (GLUI* g = GLUI_Master.gui_with_key_focus()) {
        g->key_event(key);
        return;
    }
    if (auto fn = GLUI_Master.main_window(glutGetWindow()).keyboard)
        fn(key, x, y);
}

void GLUI_Master_Object::main_special(int key, int x, int y)
{
    if (GLUI* g = GLUI_Master.gui_with_key_focus()) {
        g->special_event(key);
        return;
    }
    if (auto fn = GLUI_Master.main_window(glutGetWindow()).special)
        fn(key, x, y);
}

void GLUI_Master_Object::main_mouse(int button, int state, int x, int y)
{
    // A left press in the main window ends editing in each of its subwindows before the user's
    // mouse function sees it.
    int window = glutGetWindow();
    // By index: ending the editing runs callbacks, which may add subwindows.
    if (button == GLUT_LEFT_BUTTON && state == GLUT_DOWN)
        for (std::size_t i = 0; i < GLUI_Master.subs_.size(); ++i)
            if (GLUI_Master.subs_[i].parent == window)
                GLUI_Master.subs_[i].gui->drop_focus();
    if (auto fn = GLUI_Master.main_window(window).mouse)
        fn(button, state, x, y);
}

void GLUI_Master_Object::sub_display()
{
    Subwindow* s = GLUI_Master.subwindow(glutGetWindow());
    if (!s)
        return;
    // Fitting on every display keeps the subwindow's size in step with layout changes.
    GLUI_Master.fit(*s);
    int w = glutGet(GLUT_WINDOW_WIDTH), h = glutGet(GLUT_WINDOW_HEIGHT);
    glClearColor(212 / 255.0f, 208 / 255.0f, 200 / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Top and bottom are swapped so that y grows downwards, as Painter expects.
    glOrtho(0, w, h, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    GLPainter painter;
    s->gui->draw(painter);
    glutSwapBuffers();
}

void GLUI_Master_Object::sub_reshape(int w, int h)
{
    glViewport(0, 0, w, h);
    // After a resize, the subwindow is redrawn.
    glutPostRedisplay();
}

void GLUI_Master_Object::sub_mouse(int button, int state, int x, int y)
{
    // Events for windows without a panel are ignored.
    if (Subwindow* s = GLUI_Master.subwindow(glutGetWindow()))
        s->gui->mouse_event(button, state, x, y);
}

void GLUI_Master_Object::sub_motion(int x, int y)
{
    if (Subwindow* s = GLUI_Master.subwindow(glutGetWindow()))
        s->gui->motion_event(x, y);
}

void GLUI_Master_Object::sub_keyboard(unsigned char key, int, int)
{
    if (Subwindow* s = GLUI_Master.subwindow(glutGetWindow()))
        s->gui->key_event(key);
}

void GLUI_Master_Object::sub_special(int key, int, int)
{
    if (Subwindow* s = GLUI_Master.subwindow(glutGetWindow()))
        s->gui->special_event(key);
}
