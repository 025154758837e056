// Shared state of the viewer: the loaded drawing and rings, the view and the name buffers.
#ifndef VISTALOOM_VIEWER_STATE_H
#define VISTALOOM_VIEWER_STATE_H

#include "graph_gml.h"
#include "network_arrays.h"
#include "ring_finder_output.h"
#include "ring_gml.h"

#include <optional>
#include <vector>

constexpr int NAME_SIZE = 150;  // every file name buffer, terminating zero included
constexpr int MESSAGE_SIZE = 150;

extern graph_gml G_draw;
// The vertex arrays of G_draw, built by read_drawing and emptied by empty_drawing.
extern network_arrays G_arrays;
extern std::vector<ring_gml*>* VR_draw;
extern int axcx;
extern int id_window_glut;
extern int window_width;
extern int window_height;
extern double scale;
extern int drag_drop;
extern int x1_, y1_;
extern double dif_x, dif_y;
extern double pos_x, pos_y;
extern int wedding;
extern int size_list;
extern int curr_string;
extern char message[MESSAGE_SIZE];
extern char* path_society;
extern char* path_marriages;
extern char* path_graph;
extern char* path_rings;
// How the ring finder's run of the last "Create Rings" went; empty before the first one.
extern std::optional<ring_finder_run> last_ring_run;
// Whether the layout builder's run of the last "Create Rings" ended well; true before the first one.
extern bool last_layout_ended_well;

// Empties G_draw and its vertex arrays; num_nodes becomes 0.
void empty_drawing();

// Reads the named drawing GML file into G_draw (see graph_gml::read_gml, whose result it returns)
// and builds its vertex arrays.
bool read_drawing(char* graph_name);

// Pan offset and pan step back to the origin at zoom 1.
void reset_view();

// Frees every ring of VR_draw with its walk, then the list; VR_draw becomes null.
void discard_rings();

// The selected ring, or null when no ring list is loaded or `wedding` names no ring of it.
ring_gml* selected_ring();

// True when `m` is a node position of G_draw (not -1 for a member missing from the drawing).
bool is_node(int m);

#endif
