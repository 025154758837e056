// The viewer's window: start-up, the main window with its control panel, and the panel's callbacks.
#ifndef VISTALOOM_WINDOW_GML_H
#define VISTALOOM_WINDOW_GML_H

#include "viewer_state.h"

#include <GL/glui.h>

#include <new>
#include <vector>

// Control ids of the panel.
enum control_id {
    ID_QUIT = 0,
    ID_RING_LIST = 1,
    ID_LOAD = 5,
    ID_SOCIETY = 7,
    ID_MARRIAGES = 8,
    ID_CREATE_RINGS = 17,
    ID_RING_KIND = -1,
};

class window_gml {
public:
    window_gml() = default;
    // Sets the start-up state and runs the window; does not come back.
    void draw_graph_gml();
    // Creates the window and its control panel and enters GLUT's event loop.
    void init_openGL();
    void draw_graph_gml(graph_gml* G, std::vector<ring_gml*>* VR, int type);
};

// The OpenGL state that the display relies on: smoothed lines with blending, line width 1.5,
// point size 1, and the drawing's y axis pointing down. Needs the main window current.
void set_drawing_gl_state();

// The control panel, a GLUI subwindow along the right edge of the main window.
extern GLUI* glui;
// The panel titled "Max. charac.: 150" that holds the two edit boxes.
extern GLUI_Panel* panelText;
// The "Society" edit box (live text: path_society).
extern GLUI_EditText* edit_graph;
// The "Marriages" edit box (live text: path_marriages).
extern GLUI_EditText* edit_rings;
// The panel that holds the "Create Rings" button.
extern GLUI_Panel* panelButton;
// The static text under the "Create Rings" button: how the last "Create Rings" or Load went.
extern GLUI_StaticText* status_line;
// What the status line says when memory runs out for its text; short enough to need none.
constexpr const char* no_memory_status = "out of memory";

// The status line shows the text that `make` gives, or no_memory_status when memory runs out for
// it.
template <typename Make>
void show_status(Make make)
{
    try {
        status_line->set_text(make().c_str());
    } catch (const std::bad_alloc&) {
        status_line->set_text(no_memory_status);
    }
}

// Item texts of the ring-kind listbox: "1-ring", "2-ring", "3-ring".
extern char string_list[3][20];
// The panel around the ring list; its title is the legend of the kind loaded.
extern GLUI_Panel* panel;
// The ring list: one line per ring of VR_draw; its current line is the selected ring.
extern GLUI_List* list;

// Callback of the panel's buttons and of the ring list.
void control_cb(int control);
// Callback of the two edit boxes.
void text(int control);

#endif
