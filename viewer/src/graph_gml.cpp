/*
 * Manages the lifetime and lookups of a drawing. Clearing frees the bend-point arrays each edge
 * owns and gives every vector's memory back. index_drawing builds the number index and the edge
 * index once the arrays are filled, and the find methods go through those indexes. Every lookup is
 * held to num_nodes or num_edges as well as to the entries present, so a position or edge past
 * either counts as -1.
 */
#include "graph_gml.h"

#include <algorithm>
#include <cstddef>
#include <iostream>

namespace {

// A count that never reaches past the entries actually held: clear_gml
// leaves the counts as they were.
std::size_t held(int count, std::size_t entries)
{
    // Example: a count of 5 with 3 entries gives 3; a count of 0 or below gives 0.
    return count > 0 ? std::min(static_cast<std::size_t>(count), entries) : 0;
}

// An edge index found by the index, or -1 when it lies beyond the edges held.
int held_edge(const graph_gml& G, int edge)
{
    // A -1 from the index passes through unchanged.
    if (edge == -1 || static_cast<std::size_t>(edge) >= held(G.num_edges, G.edge_source.size()))
        return -1;
    return edge;
}

// Empties a vector and gives its memory back, so that a smaller drawing read next does not keep it.
template <typename T>
void release(std::vector<T>& entries)
{
    // Swapping with an empty vector releases the capacity, which clear() alone would keep.
    std::vector<T>().swap(entries);
}

}  // namespace

graph_gml::graph_gml() : num_nodes(0), num_edges(0) {}

graph_gml::~graph_gml()
{
    clear_gml();
}

void graph_gml::clear_gml()
{
    // The bend-point arrays must be freed before the vectors holding their pointers are released,
    // because the pointers are lost after that.
    for (double* points : edge_points_x)
        delete[] points;
    for (double* points : edge_points_y)
        delete[] points;
    release(node_id);
    release(node_label);
    release(node_x);
    release(node_y);
    release(node_w);
    release(node_h);
    release(node_fill);
    release(node_line);
    release(node_cla);
    release(node_subcla);
    release(node_nasc);
    release(node_morte);
    release(node_lineWidth);
    release(node_type);
    release(node_is_man);
    release(node_width);
    release(edge_source);
    release(edge_target);
    release(edge_lineWidth);
    release(edge_fill);
    release(edge_num_points);
    release(edge_points_x);
    release(edge_points_y);
    nodes_by_number.clear();
    edges_by_node.clear();
}

void graph_gml::index_drawing()
{
    // Both indexes are built from the entries held, not from num_nodes, so this must run after the
    // arrays are filled.
    nodes_by_number.build(node_label);
    edges_by_node.build(static_cast<int>(node_label.size()), edge_source, edge_target);
}

int graph_gml::find_node_id_gml(int label)
{
    // A number maps to a position through the index, then to that node's id. A position at or
    // beyond num_nodes counts as missing.
    int position = nodes_by_number.find(label);
    if (position == -1 || static_cast<std::size_t>(position) >= held(num_nodes, node_label.size()))
        return -1;
    return node_id[position];
}

int graph_gml::find_edge_id_gml(int label1, int label2)
{
    // An unknown number becomes -1, which first_between treats as no node, so the result is -1
    // too.
    return held_edge(*this, edges_by_node.first_between(find_node_id_gml(label1), find_node_id_gml(label2)));
}

bool graph_gml::son(int label_v, int label_w)
{
    // Asks whether an edge leaves the node of label_w and reaches the node of label_v; the
    // direction comes from the leaving flag that first_from_to checks.
    return held_edge(*this, edges_by_node.first_from_to(find_node_id_gml(label_w), find_node_id_gml(label_v))) != -1;
}

void graph_gml::print_gml() {}

void graph_gml::print_graph_gml()
{
    std::ostream& out = std::cout;
    out << "Nodes number: " << num_nodes << std::endl;
    out << "Edges number: " << num_edges << std::endl;
    out << std::endl;
    // Only held nodes and edges are printed, so after a failed read, where the arrays are empty
    // and the counts are 0, only the two count lines appear.
    std::size_t nodes = held(num_nodes, node_id.size());
    for (std::size_t i = 0; i < nodes; ++i) {
        out << node_id[i] << std::endl;
        out << node_label[i] << std::endl;
        out << node_x[i] << std::endl;
        out << node_y[i] << std::endl;
        out << node_w[i] << std::endl;
        out << node_h[i] << std::endl;
        out << node_fill[i] << std::endl;
        out << node_line[i] << std::endl;
        out << node_lineWidth[i] << std::endl;
        out << node_type[i] << std::endl;
        out << node_width[i] << std::endl;
        out << std::endl;
    }
    std::size_t edges = held(num_edges, edge_source.size());
    for (std::size_t e = 0; e < edges; ++e) {
        out << edge_source[e] << std::endl;
        out << edge_target[e] << std::endl;
        out << edge_lineWidth[e] << std::endl;
        for (int k = 0; k < edge_num_points[e]; ++k)
            out << edge_points_x[e][k] << ' ' << edge_points_y[e][k] << std::endl;
        out << edge_fill[e] << std::endl;
        out << std::endl;
    }
}
