#include "graph_gml.h"

#include "word_reader.h"

#include <algorithm>
#include <cstddef>
#include <iostream>

namespace {

// A count that never reaches past the entries actually held: clear_gml
// leaves the counts as they were.
std::size_t held(int count, std::size_t entries)
{
    return count > 0 ? std::min(static_cast<std::size_t>(count), entries) : 0;
}

// Index of the first edge from node position `source` to `target`; -1 when none.
int first_edge(const graph_gml& G, int source, int target)
{
    std::size_t edges = held(G.num_edges, G.edge_source.size());
    for (std::size_t e = 0; e < edges; ++e)
        if (G.edge_source[e] == source && G.edge_target[e] == target)
            return static_cast<int>(e);
    return -1;
}

}  // namespace

graph_gml::graph_gml() : num_nodes(0), num_edges(0) {}

graph_gml::~graph_gml()
{
    clear_gml();
}

void graph_gml::clear_gml()
{
    node_id.clear();
    node_label.clear();
    node_x.clear();
    node_y.clear();
    node_w.clear();
    node_h.clear();
    node_fill.clear();
    node_line.clear();
    node_cla.clear();
    node_subcla.clear();
    node_nasc.clear();
    node_morte.clear();
    node_lineWidth.clear();
    node_type.clear();
    node_is_man.clear();
    node_width.clear();

    for (double* points : edge_points_x)
        delete[] points;
    for (double* points : edge_points_y)
        delete[] points;
    edge_source.clear();
    edge_target.clear();
    edge_lineWidth.clear();
    edge_fill.clear();
    edge_num_points.clear();
    edge_points_x.clear();
    edge_points_y.clear();
}

int graph_gml::find_node_id_gml(int label)
{
    std::size_t nodes = held(num_nodes, node_label.size());
    for (std::size_t i = 0; i < nodes; ++i)
        if (leading_int(node_label[i]) == label)
            return node_id[i];
    return -1;
}

int graph_gml::find_edge_id_gml(int label1, int label2)
{
    int id_1 = find_node_id_gml(label1);
    int id_2 = find_node_id_gml(label2);
    int forward = first_edge(*this, id_1, id_2);
    int backward = first_edge(*this, id_2, id_1);
    if (forward == -1 || backward == -1)
        return forward == -1 ? backward : forward;
    return std::min(forward, backward);
}

bool graph_gml::son(int label_v, int label_w)
{
    return first_edge(*this, find_node_id_gml(label_w), find_node_id_gml(label_v)) != -1;
}

void graph_gml::print_gml() {}

void graph_gml::print_graph_gml()
{
    std::ostream& out = std::cout;
    out << "Nodes number: " << num_nodes << std::endl;
    out << "Edges number: " << num_edges << std::endl;
    out << std::endl;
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
