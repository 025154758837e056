// The viewer's window: start-up, the main window with its control panel, and the panel commands.
#ifndef VISTALOOM_WINDOW_GML_H
#define VISTALOOM_WINDOW_GML_H

#include "load_files.h"
#include "viewer_state.h"

#include <GL/glui.h>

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

// The graphics library allocates and frees blocks of several megabytes at every frame: the C
// library is told to keep such blocks in its heap, since mapping and unmapping them each time
// makes a frame of a large drawing about a fifth slower. Called before the window is made.
void keep_large_blocks_for_frames();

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

// The "Load" command without the window's own calls: the file names, the view reset, the files
// (load_files), the ring list (list_rings), its title (the legend of the kind loaded, empty when
// the list is) and the status line. False when the society name is too long: nothing changes.
bool run_load();

// The ring list after the files of a Load (load_files): filled from VR_draw and sized, scrolled to
// the top, its first line selected. When memory runs out
// for the list, the Load is abandoned (abandon_rings_for_memory): an empty list and neither
// drawing nor rings.
void list_rings(load_report& report);

// Fill the ring list from VR_draw, one line per ring, and size it; the number of lines added.
int create_glui_A1C1();
int create_glui_A2C2();
int create_glui_A3C3();

#endif
