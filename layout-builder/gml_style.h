// The look of every node and edge: the first GML file gives it to the graph
// library, and the drawing GML file hands it on to the viewer.
#ifndef STRATOPLOT_GML_STYLE_H
#define STRATOPLOT_GML_STYLE_H

// Width and height of every node's box; with the layer distance of the layout
// it sets the vertical step from one generation to the next.
constexpr double node_size = 30.0;
// A man is a light blue rectangle with a steel blue outline.
constexpr const char* man_fill = "#ADD8E6";
constexpr const char* man_line = "#4682b4";
constexpr const char* man_shape = "rectangle";
// A woman is a misty rose oval with a peach outline; the viewer tells the two by the shape.
constexpr const char* woman_fill = "#FFE4E1";
constexpr const char* woman_line = "#FFDAB9";
constexpr const char* woman_shape = "oval";
// Solid fill and solid lines: the first number of the library's pattern and line styles.
constexpr int fill_pattern = 1;
constexpr int line_style = 1;
// Outline of a node and width of an edge, thick enough to stay visible when the drawing is zoomed out.
constexpr double line_width = 2.0;
// The node's "width" key, which the reader passes over; each file keeps it as it always had it.
constexpr double node_width_key = 1.0;
// Descent is drawn as plain black lines; the drawing's order of layers already shows its direction.
constexpr const char* edge_colour = "#000000";
constexpr const char* edge_type = "line";
// The edge's "arrow" key: none in the first GML file; in the drawing GML file
// the last end, the child, as the library writes it for a directed graph.
constexpr const char* first_gml_edge_arrow = "none";
constexpr const char* drawing_edge_arrow = "last";

#endif
