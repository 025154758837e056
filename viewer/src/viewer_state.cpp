/*
 * Holds the viewer's shared state as globals, which the window, drawing and panel code read and
 * change, together with the few operations that reset or query that state. The drawing G_draw and
 * its arrays G_arrays are kept in step. read_drawing rebuilds the arrays after a successful read,
 * and empty_drawing clears both of them.
 */
#include "viewer_state.h"

#include <cstdio>
#include <new>

graph_gml G_draw;
network_arrays G_arrays;
std::vector<ring_gml*>* VR_draw = nullptr;
int axcx = 0;
int id_window_glut = 0;
int window_width = 0;
int window_height = 0;
double scale = 0.0;
int drag_drop = 0;
int x1_ = 0, y1_ = 0;
double dif_x = 0.0, dif_y = 0.0;
double pos_x = 0.0, pos_y = 0.0;
int wedding = 0;
int size_list = 0;
int curr_string = 0;
char message[MESSAGE_SIZE];
char* path_society = nullptr;
char* path_marriages = nullptr;
char* path_graph = nullptr;
char* path_rings = nullptr;
std::optional<ring_finder_run> last_ring_run;
bool last_layout_ended_well = true;

void empty_drawing()
{
    G_draw.clear_gml();
    G_draw.num_nodes = 0;
    G_arrays = network_arrays();
}

drawing_reading read_drawing(char* graph_name)
{
    const drawing_reading reading = G_draw.read_gml(graph_name);
    if (reading != drawing_reading::read)
        return reading;
    try {
        // Building the arrays can run out of memory on a large drawing; the drawing is then
        // emptied so that G_draw never stays loaded without matching arrays.
        G_arrays = network_arrays(G_draw);
    } catch (const std::bad_alloc&) {
        std::printf("Error reading %s: not enough memory\n", graph_name);
        empty_drawing();
        return drawing_reading::out_of_memory;
    }
    return reading;
}

void reset_view()
{
    pos_x = 0.0;
    pos_y = 0.0;
    dif_x = 0.0;
    // dif_y starts at the window height rather than 0, as draw_graph_gml also sets it.
    dif_y = static_cast<double>(window_height);
    scale = 1.0;
}

void discard_rings()
{
    delete_rings(VR_draw);
    // Reset after deleting, so selected_ring and later discards see no rings rather than freed
    // ones.
    VR_draw = nullptr;
}

ring_gml* selected_ring()
{
    // wedding is -1 when nothing is selected and may outlast a shorter ring list; both cases give
    // nullptr.
    if (VR_draw == nullptr || wedding < 0 || wedding >= static_cast<int>(VR_draw->size()))
        return nullptr;
    return (*VR_draw)[wedding];
}

bool is_node(int m)
{
    // Checks both the node count and the label vector, so an index passes only when the two agree
    // it exists.
    return m >= 0 && m < G_draw.num_nodes && static_cast<size_t>(m) < G_draw.node_label.size();
}
