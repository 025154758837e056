// Shared state of the viewer: the loaded drawing and rings, the view and the name buffers.
#ifndef VISTALOOM_VIEWER_STATE_H
#define VISTALOOM_VIEWER_STATE_H

#include "graph_gml.h"
#include "network_arrays.h"
#include "ring_finder_output.h"
#include "ring_gml.h"

#include <optional>
#include <vector>

constexpr int NAME_SIZE = 150;     // every file name buffer, terminating zero included
constexpr int MESSAGE_SIZE = 150;  // the help line's buffer, terminating zero included

// The loaded drawing (the drawing GML file of the last Load); num_nodes 0 when none is loaded.
extern graph_gml G_draw;
// The vertex arrays of G_draw, built by read_drawing and emptied by empty_drawing.
extern network_arrays G_arrays;
// The rings of the ring vis file of the last Load, in file order; null when none are loaded.
extern std::vector<ring_gml*>* VR_draw;
// Ring kind of the ring file of the last Load: 1 A1C1, 2 A2C2, 3 A3C3; 0 when it opened none or
// left it unread.
extern int axcx;
// GLUT's id of the main window.
extern int id_window_glut;
// Size of the main window in pixels: the screen's at start-up, then that of the last reshape.
extern int window_width;
extern int window_height;
// Zoom factor of the drawing, kept between 0.001 and 200 by the keys.
extern double scale;
// 1 while a drag with the left mouse button is under way, else 0.
extern int drag_drop;
// Mouse position last recorded for panning, in window pixels from the top left corner.
extern int x1_, y1_;
// Pan step in window pixels that the next frame applies: dif_x is taken from pos_x at every frame
// until the drag ends, dif_y is added to pos_y once.
extern double dif_x, dif_y;
// Pan offset: the drawing's origin lies pos_x pixels right of the window's left edge and pos_y
// pixels above its bottom edge.
extern double pos_x, pos_y;
// Index in VR_draw of the selected ring (the current line of the ring list); -1 until the first
// Load that does not end on a missing ring file.
extern int wedding;
// Number of lines in the ring list.
extern int size_list;
// Live variable of the ring-kind listbox: 0 "1-ring", 1 "2-ring", 2 "3-ring"; read by the next Load.
extern int curr_string;
// The help line drawn at the foot of the main window.
extern char message[MESSAGE_SIZE];
// Live texts of the "Society" and "Marriages" edit boxes: the names typed (NAME_SIZE bytes each).
extern char* path_society;
extern char* path_marriages;
// Names of the drawing GML file and of the ring vis file of the last Load (NAME_SIZE bytes each).
extern char* path_graph;
extern char* path_rings;
// How the ring finder's run of the last "Create Rings" went; empty before the first one.
extern std::optional<ring_finder_run> last_ring_run;
// Whether the layout builder's run of the last "Create Rings" ended well; true before the first one.
extern bool last_layout_ended_well;

// Empties G_draw and its vertex arrays, whatever num_nodes says; num_nodes becomes 0.
void empty_drawing();

// Reads the named drawing GML file into an empty G_draw (see graph_gml::read_gml, whose outcome
// it returns) and builds its vertex arrays. When memory runs out for them, G_draw is emptied too.
drawing_reading read_drawing(char* graph_name);

// Pan offset and pan step back to the origin at zoom 1.
void reset_view();

// Frees every ring of VR_draw with its walk, then the list; VR_draw becomes null.
void discard_rings();

// The selected ring, or null when no ring list is loaded or `wedding` names no ring of it.
ring_gml* selected_ring();

// True when `m` is a node position of G_draw (not -1 for a member missing from the drawing).
bool is_node(int m);

#endif
