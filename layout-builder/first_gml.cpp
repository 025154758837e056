/*
 * Writes the descent digraph as the first GML file. It writes a directed flag, then one graph list
 * with a node block for each vertex in vertex order, then an edge block for each arc, grouped by
 * parent. Each node's look comes from the shared style constants, picked by the gender character.
 * Its template text joins the class codes with the birth and death values. node_templates returns
 * those same texts in the same order, so that the read-back can pair them with the node blocks by
 * position.
 */
#include "first_gml.h"

#include "gml_style.h"
#include "output_file.h"
#include "program_stops.h"

#include <cstdio>

namespace {

void write_node(FILE* arq, const digraph* g, int i)
{
    // Only 'm' gets the man style; any other character, 'f' included, gets the woman style.
    const bool man = g->vertex_sexo[i] == 'm';
    // Both id and label carry the individual number, not the vertex position; w and h both take
    // node_size, so every box is square.
    std::fprintf(arq,
                 "node [\n"
                 "id %d\n"
                 "template \"%s\"\n"
                 "label \"%d\"\n"
                 "graphics [\n"
                 "w %f\n"
                 "h %f\n"
                 "fill \"%s\"\n"
                 "line \"%s\"\n"
                 "type \"%s\"\n"
                 "pattern \"%d\"\n"
                 "stipple %d\n"
                 "lineWidth %f\n"
                 "width %f\n"
                 "]\n]\n",
                 g->vertex_id[i], node_template(g, i).c_str(), g->vertex_id[i], node_size, node_size,
                 man ? man_fill : woman_fill, man ? man_line : woman_line, man ? man_shape : woman_shape, fill_pattern,
                 line_style, line_width, node_width_key);
}

void write_edge(FILE* arq, const digraph* g, int p, int c)
{
    // Source and target are individual numbers, matching the node ids written by write_node.
    std::fprintf(arq,
                 "edge [\n"
                 "source %d\n"
                 "target %d\n"
                 "graphics [\n"
                 "type \"%s\"\n"
                 "arrow \"%s\"\n"
                 "stiplle %d\n"
                 "lineWidth %f\n"
                 "fill \"%s\"\n"
                 "]\n]\n",
                 g->vertex_id[p], g->vertex_id[c], edge_type, first_gml_edge_arrow, line_style, line_width,
                 edge_colour);
}

}  // namespace

std::string node_template(const std::string& cla, const std::string& subcla, int nasc, int morte)
{
    // Example: "A", "b", 1900 and 1950 give "A b 1900 1950".
    return cla + " " + subcla + " " + std::to_string(nasc) + " " + std::to_string(morte);
}

std::string node_template(const digraph* g, int i)
{
    return node_template(g->vertex_cla[i], g->vertex_subcla[i], g->vertex_nasc[i], g->vertex_morte[i]);
}

std::vector<std::string> node_templates(const digraph* g)
{
    std::vector<std::string> templates;
    // One text per vertex in vertex order, matching the order of the node blocks that
    // parse_and_file writes.
    for (int i = 0; i < g->num_vertices; ++i)
        templates.push_back(node_template(g, i));
    return templates;
}

int parse_and_file(const digraph* g, const std::string& name)
{
    FILE* arq = open_or_stop(name, "w");
    // The reader looks for the direction only inside the graph list; the graph stays directed all the same.
    std::fprintf(arq, "directed %d\n", 1);
    std::fprintf(arq, "graph [\n");
    const int n = g->num_vertices;
    // Every node block comes before any edge block.
    for (int i = 0; i < n; ++i)
        write_node(arq, g, i);
    // Each row holds its heads in ascending order: the edges come out by
    // parent, then by child, both in file order.
    for (int p = 0; p < n; ++p) {
        for (const int c : g->adj[p])
            write_edge(arq, g, p, c);
    }
    std::fprintf(arq, "]\n");
    close_output_or_stop(arq, name);
    // Returns 0 on every path that reaches here; write and close failures are handled inside
    // close_output_or_stop.
    return 0;
}
