#ifndef VISTALOOM_GRAPH_GML_H
#define VISTALOOM_GRAPH_GML_H

#include "edge_index.h"
#include "node_index.h"

#include <string>
#include <vector>

// The most Line points one edge of a drawing may have.
constexpr int MAX_POINTS_EDGES = 20;

// How a read of a drawing GML file ended.
enum class drawing_reading {
    // Read whole: the file ends with the graph's closing bracket.
    read,
    // The name is empty (no message), or the file cannot be opened ("Error
    // opening <name>" on standard output): the drawing is unchanged.
    not_opened,
    // Refused: not a regular file, no "node" at all, a block cut off by the
    // end of the file, a value that is not a number, a word longer than any
    // the layout builder writes, a node id that differs from its position, an
    // edge end that names no node, more than MAX_POINTS_EDGES Line points in
    // one edge ("Error: const MAX_POINTS_EDGES isn't enought."), an unknown
    // word where "node", "edge" or the closing bracket stands, a file that
    // ends before that bracket or holds more after it. A message naming the
    // problem is on standard output; the drawing has been emptied with
    // clear_gml and both counts are 0.
    damaged,
    // Memory ran out ("Error reading <name>: not enough memory"); the drawing
    // has been emptied as for damaged.
    out_of_memory,
};

// The viewer's copy of one drawing GML file ("qxv-gml-" + society name):
// parallel vectors with one entry per node and one per edge.
// A node's position (its index in the per-node vectors) equals its id in the
// file; edge_source and edge_target are such positions.
class graph_gml {
public:
    int num_nodes;  // node blocks read by the last complete read
    int num_edges;  // edge blocks read by the last complete read

    std::vector<int> node_id;
    std::vector<std::string> node_label;  // the individual number as text
    std::vector<double> node_x;           // centre
    std::vector<double> node_y;
    std::vector<double> node_w;
    std::vector<double> node_h;
    std::vector<std::string> node_fill;
    std::vector<std::string> node_line;
    std::vector<std::string> node_cla;  // first two characters of the class
    std::vector<std::string> node_subcla;
    std::vector<int> node_nasc;
    std::vector<int> node_morte;  // first five characters of the death word
    std::vector<double> node_lineWidth;
    std::vector<std::string> node_type;  // "rectangle" for a man, "oval" for a woman
    std::vector<bool> node_is_man;       // node_type is "rectangle": decided once, when the node is read
    std::vector<double> node_width;

    std::vector<int> edge_source;  // node position of the parent
    std::vector<int> edge_target;  // node position of the child
    std::vector<double> edge_lineWidth;
    // For an edge with a Line list: an array with room for MAX_POINTS_EDGES
    // reals, owned by the drawing and released by clear_gml; otherwise null.
    std::vector<double*> edge_points_x;
    std::vector<double*> edge_points_y;
    std::vector<int> edge_num_points;  // 0..MAX_POINTS_EDGES
    std::vector<std::string> edge_fill;

    // The lookups' indexes, built by index_drawing once a file is read whole
    // and emptied by clear_gml.
    node_index nodes_by_number;  // individual number -> first node position
    edge_index edges_by_node;    // node position -> its edges, ascending

    // An empty drawing: every vector empty, both counts 0.
    graph_gml();
    // An empty drawing that then reads the named file as read_gml does
    // (an empty name gives the open failure message).
    graph_gml(std::string file_gml);
    // Releases the point arrays and the vectors.
    ~graph_gml();
    graph_gml(const graph_gml&) = delete;
    graph_gml& operator=(const graph_gml&) = delete;

    // Appends the drawing of the named file and sets num_nodes and num_edges.
    // Call clear_gml first when the drawing holds an earlier one: the ids of
    // a file start at 0, so a file read onto nodes already held is rejected.
    // Reads the file a block at a time: its size does not count, only the
    // drawing's. See drawing_reading for the outcomes.
    drawing_reading read_gml(char* file_gml);

    // Empties every vector, giving its memory back, and releases every point
    // array; num_nodes and num_edges keep their values.
    void clear_gml();
    // Builds the lookups' indexes from the vectors; the reader calls it at
    // the end of a complete read.
    void index_drawing();

    // node_id of the first node whose label reads as `label`; -1 when none.
    // The lookups see only the entries held, whatever the counts say.
    int find_node_id_gml(int label);
    // Index of the first edge joining the nodes of the two individual
    // numbers, in either direction; -1 when none.
    int find_edge_id_gml(int label1, int label2);

    // Does nothing.
    void print_gml();
    // Writes the drawing to standard output (counts, then every node and
    // every edge), flushing after each line.
    void print_graph_gml();
    // True when some edge leads from the node of label_w to the node of
    // label_v, that is when label_v is a child of label_w.
    bool son(int label_v, int label_w);
};

// Strips the quotes of a quoted word in place: the opening quote (not
// tested) and everything from the next double quote on.
void remove_aspas(char* word2);

#endif
