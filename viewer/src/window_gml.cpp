/*
 * Sets up the viewer's full-screen GLUT window and its GLUI control panel, then hands control to
 * the GLUT event loop. draw_graph_gml resets the shared view and selection state and allocates the
 * name buffers. It then calls init_openGL, which creates the window, registers the display,
 * reshape, keyboard, mouse and motion callbacks, sets the drawing state and builds the panel. The
 * panel's edit boxes write into path_society and path_marriages, and its buttons and list report
 * through control_cb with their IDs.
 */
#include "window_gml.h"

#include "frame_allocation.h"
#include "navigation.h"
#include "render.h"

#include <GL/glut.h>

#include <cstring>

namespace {

const char* const help_line = "Select the window and press Q or q to exit; M to zoom +; m to zoom -.";
const double edit_width_factor = 0.1579;

char* new_name_buffer()
{
    // The trailing () zero-fills the buffer, so each path starts as an empty string.
    return new char[NAME_SIZE]();
}

void build_control_panel()
{
    glui = GLUI_Master.create_glui_subwindow(id_window_glut, GLUI_SUBWINDOW_RIGHT);

    panelText = glui->add_panel("Max. charac.: 150", GLUI_PANEL_EMBOSSED);
    // Sized from window_width, which init_openGL sets before building the panel: on a 1920 pixel
    // screen, 0.1579 * 1920 gives boxes 303 pixels wide.
    const int edit_width = static_cast<int>(edit_width_factor * window_width);
    edit_graph = glui->add_edittext_to_panel(panelText, "Society", GLUI_EDITTEXT_TEXT, path_society, ID_SOCIETY, text);
    edit_graph->set_w(edit_width);
    edit_rings =
        glui->add_edittext_to_panel(panelText, "Marriages", GLUI_EDITTEXT_TEXT, path_marriages, ID_MARRIAGES, text);
    edit_rings->set_w(edit_width);

    panelButton = glui->add_panel("", GLUI_PANEL_EMBOSSED);
    glui->add_button_to_panel(panelButton, "Create Rings", ID_CREATE_RINGS, control_cb);
    status_line = glui->add_statictext("");

    // The three item texts are copied into string_list first; their indices 0 to 2 become the
    // values the listbox writes into curr_string, which starts on the first item.
    curr_string = 0;
    std::strcpy(string_list[0], "1-ring");
    std::strcpy(string_list[1], "2-ring");
    std::strcpy(string_list[2], "3-ring");
    GLUI_Listbox* kinds = glui->add_listbox("cyclor:", &curr_string, ID_RING_KIND);
    for (int i = 0; i < 3; ++i)
        kinds->add_item(i, string_list[i]);
    glui->add_statictext("");

    GLUI_Panel* load_panel = glui->add_panel("", GLUI_PANEL_EMBOSSED);
    glui->add_button_to_panel(load_panel, "Load", ID_LOAD, control_cb);

    panel = glui->add_panel("", GLUI_PANEL_EMBOSSED);
    list = new GLUI_List(panel, true, ID_RING_LIST, control_cb);

    GLUI_Panel* quit_panel = glui->add_panel("", GLUI_PANEL_EMBOSSED);
    glui->add_button_to_panel(quit_panel, "Quit", ID_QUIT, control_cb);

    // Ties the panel to the main window, which GLUI redraws after a control changes.
    glui->set_main_gfx_window(id_window_glut);
}

}  // namespace

void window_gml::draw_graph_gml()
{
    pos_x = 0.0;
    pos_y = 0.0;
    dif_x = 0.0;
    dif_y = static_cast<double>(window_height);
    path_graph = new_name_buffer();
    path_rings = new_name_buffer();
    path_society = new_name_buffer();
    path_marriages = new_name_buffer();
    scale = 1.0;
    drag_drop = 0;
    G_draw.num_nodes = 0;
    VR_draw = nullptr;
    axcx = 0;
    // -1 means no ring is selected, which selected_ring turns into nullptr.
    wedding = -1;
    std::strcpy(message, help_line);
    // Never returns, because init_openGL ends in glutMainLoop.
    init_openGL();
}

void window_gml::draw_graph_gml(graph_gml* /*G*/, std::vector<ring_gml*>* /*VR*/, int /*type*/) {}

void set_drawing_gl_state()
{
    glEnable(GL_LINE_SMOOTH);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glHint(GL_LINE_SMOOTH_HINT, GL_DONT_CARE);
    glLineWidth(1.5f);
    glPointSize(1.0f);
    // A 180 degree turn about the x axis negates y and z for everything drawn after it.
    glRotatef(180.0f, 1.0f, 0.0f, 0.0f);
}

void window_gml::init_openGL()
{
    keep_large_blocks_for_frames();
    // With argc 0, glutInit sees no command-line arguments at all.
    int argc = 0;
    char program_name[] = "vistaloom";
    char* argv[] = {program_name, nullptr};
    glutInit(&argc, argv);
    // The window takes the whole screen size; build_control_panel later sizes its edit boxes from
    // this width.
    window_width = glutGet(GLUT_SCREEN_WIDTH);
    window_height = glutGet(GLUT_SCREEN_HEIGHT);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowPosition(0, 0);
    glutInitWindowSize(window_width, window_height);
    id_window_glut = glutCreateWindow("Genvora");

    glutDisplayFunc(my_display);
    GLUI_Master.set_glutReshapeFunc(my_reshape);
    GLUI_Master.set_glutKeyboardFunc(my_keyboard);
    GLUI_Master.set_glutSpecialFunc(nullptr);
    GLUI_Master.set_glutMouseFunc(my_mouse);
    glutMotionFunc(my_motion);
    glutFullScreen();
    set_drawing_gl_state();

    build_control_panel();
    // Never returns; everything after this happens in the registered callbacks.
    glutMainLoop();
}
