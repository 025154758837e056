/*
 * Handles the GLUI panel's controls: control_cb sends each control id to creating rings, loading,
 * picking a ring from the list or quitting, and text only syncs the edit fields. Each action first
 * calls sync_live, so the globals bound to the panel's fields hold what the user typed before they
 * are used. A load that succeeds, or a new pick from the list, then asks the GLUT main window to
 * redraw.
 */
#include "launcher.h"
#include "load_command.h"
#include "load_names.h"
#include "navigation.h"
#include "status_texts.h"
#include "window_gml.h"

#include <GL/glut.h>

GLUI* glui = nullptr;
GLUI_Panel* panelText = nullptr;
GLUI_EditText* edit_graph = nullptr;
GLUI_EditText* edit_rings = nullptr;
GLUI_Panel* panelButton = nullptr;
GLUI_StaticText* status_line = nullptr;
char string_list[3][20];
GLUI_Panel* panel = nullptr;
GLUI_List* list = nullptr;

namespace {

void redraw_main_window()
{
    // glutPostRedisplay marks the current window, so the main window is made current first, since
    // it may not be current when a panel callback runs.
    glutSetWindow(id_window_glut);
    glutPostRedisplay();
}

void create_rings()
{
    glui->sync_live();
    // A name that a Load could not use is refused before anything runs.
    if (!society_name_fits(path_society, NAME_SIZE)) {
        show_status([] { return society_name_too_long_status(); });
        return;
    }
    reset_view();
    const create_rings_run run = run_layout_and_rings(path_society, path_marriages);
    last_ring_run = run.ring_run;
    last_layout_ended_well = ended_well(run.layout);
    show_status([&run] { return create_rings_status(run); });
}

void load()
{
    glui->sync_live();
    if (run_load())
        redraw_main_window();
}

void select_ring()
{
    list->update_and_draw_text();
    // The list's current item index becomes the selected wedding, which the redraw then draws as a
    // ring.
    wedding = list->get_current_item();
    redraw_main_window();
}

}  // namespace

void control_cb(int control)
{
    switch (control) {
        case ID_CREATE_RINGS:
            create_rings();
            break;
        case ID_LOAD:
            load();
            break;
        case ID_RING_LIST:
            select_ring();
            break;
        case ID_QUIT:
            quit_viewer();
        default:
            break;
    }
}

void text(int /*control*/)
{
    glui->sync_live();
}
