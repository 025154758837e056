/*
 * GLUT callbacks for the window. Left clicks toggle dragging, mouse motion sets a pan offset, keys
 * zoom and quit, and reshape follows the window size. They share state from viewer_state (the drag
 * point x1_/y1_, the pan dif_x/dif_y, scale) and request a redraw instead of drawing.
 */
#include "navigation.h"

#include "viewer_state.h"

#include <GL/glut.h>

#include <cstdlib>

namespace {

const int pan_factor = 5;
const double zoom_step = 0.02;
const double smallest_zoom = 0.001;
const double largest_zoom = 200.0;

}  // namespace

void my_mouse(int button, int /*state*/, int x, int y)
{
    if (button != GLUT_LEFT_BUTTON)
        return;
    // state is ignored, so every left-button event, press or release alike, flips drag_drop.
    if (drag_drop == 1) {
        drag_drop = 0;
        dif_x = 0.0;
        dif_y = 0.0;
    } else {
        x1_ = x;
        y1_ = y;
        drag_drop = 1;
    }
}

void my_motion(int x2, int y2)
{
    // The pan is five times the pointer's move since the last event, against its direction: 3
    // pixels right gives dif_x -15.
    dif_x = (x1_ - x2) * pan_factor;
    dif_y = (y1_ - y2) * pan_factor;
    x1_ = x2;
    y1_ = y2;
    glutPostRedisplay();
}

void my_keyboard(unsigned char key, int /*x*/, int /*y*/)
{
    switch (key) {
        case 'M':
            // Each press changes scale by 0.02, kept within 0.001 to 200.
            scale += zoom_step;
            if (scale > largest_zoom)
                scale = largest_zoom;
            glutPostRedisplay();
            break;
        case 'm':
            scale -= zoom_step;
            if (scale < smallest_zoom)
                scale = smallest_zoom;
            glutPostRedisplay();
            break;
        case 'Q':
        case 'q':
            // quit_viewer exits the process, so falling into default never runs.
            quit_viewer();
        default:
            break;
    }
}

void my_reshape(int x, int y)
{
    window_width = x;
    window_height = y;
    glViewport(0, 0, x, y);
    glutPostRedisplay();
}

void quit_viewer()
{
    glutDestroyWindow(id_window_glut);
    if (G_draw.num_nodes != 0)
        G_draw.clear_gml();
    discard_rings();
    std::exit(0);
}
