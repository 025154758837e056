/*
 * Writes a laid-out graph as GML text: a header, one node block per node numbered in the graph's
 * node order, then one edge block per edge referring to those numbers. A node's colours and shape
 * depend on whether its shape is a rectangle. Reals are written with ten significant digits, and
 * strings are quoted and broken into lines at gml_string_break. An edge's bends go into a Line
 * list only when some bend survives pruning.
 */
#include "drawing_gml.h"

#include "gml_string.h"
#include "gml_style.h"
#include "output_file.h"
#include "program_stops.h"

#include <cstdio>
#include <vector>

namespace {

using ogdf::DPoint;
using ogdf::GraphAttributes;

void write_real(FILE* arq, double value)
{
    // %#.10g keeps the decimal point even for whole values, so 3 is written as 3.000000000.
    std::fprintf(arq, "%#.10g", value);
}

void write_string(FILE* arq, const std::string& text)
{
    std::fputc('"', arq);
    // count starts at 1 for the opening quote and counts the characters on the current line.
    int count = 1;
    for (const char c : text) {
        // A width of 2 marks a character written after a backslash, and a width of 0 a character
        // that is dropped.
        const int width = gml_char_width(c);
        if (width == 2)
            std::fputc('\\', arq);
        if (width > 0)
            std::fputc(c, arq);
        count += width;
        // At the break, a backslash and newline continue the string on the next line, and the
        // count restarts at zero.
        if (count >= gml_string_break) {
            std::fputs("\\\n", arq);
            count = 0;
        }
    }
    std::fputc('"', arq);
}

void write_node(FILE* arq, const GraphAttributes& GA, ogdf::node v, int id)
{
    // Rectangles are men; every other shape takes the woman's colours and shape.
    const bool man = GA.shape(v) == ogdf::Shape::Rect;
    std::fprintf(arq, "  node [\n    id %d\n    template ", id);
    write_string(arq, GA.templateNode(v));
    std::fputs("\n    label ", arq);
    write_string(arq, GA.label(v));
    std::fputs("\n    graphics [\n      x ", arq);
    write_real(arq, GA.x(v));
    std::fputs("\n      y ", arq);
    write_real(arq, GA.y(v));
    std::fputs("\n      w ", arq);
    write_real(arq, GA.width(v));
    std::fputs("\n      h ", arq);
    write_real(arq, GA.height(v));
    std::fprintf(arq,
                 "\n      fill \"%s\"\n      line \"%s\"\n      pattern \"%d\"\n      stipple %d\n      lineWidth ",
                 man ? man_fill : woman_fill, man ? man_line : woman_line, fill_pattern, line_style);
    write_real(arq, GA.strokeWidth(v));
    std::fprintf(arq, "\n      type \"%s\"\n      width %.1f\n    ]\n  ]\n", man ? man_shape : woman_shape,
                 node_width_key);
}

bool outside_box(const GraphAttributes& GA, ogdf::node v, const DPoint& p)
{
    // The box is centred on the node's position, and a point on its border counts as inside.
    const double half_w = GA.width(v) / 2;
    const double half_h = GA.height(v) / 2;
    return p.m_x < GA.x(v) - half_w || p.m_x > GA.x(v) + half_w || p.m_y < GA.y(v) - half_h || p.m_y > GA.y(v) + half_h;
}

// The points of an edge's Line list: its bend points without those that share
// x or y with both neighbours on the route from centre to centre, framed by
// the end centres that lie outside the first and last point's node box.
void collect_line_points(const GraphAttributes& GA, ogdf::edge e, std::vector<DPoint>& route,
                         std::vector<DPoint>& points)
{
    const ogdf::node source = e->source();
    const ogdf::node target = e->target();
    route.clear();
    points.clear();
    route.push_back(GA.point(source));
    for (const DPoint& bend : GA.bends(e))
        route.push_back(bend);
    route.push_back(GA.point(target));
    // Only inner route points are tested, each against its two neighbours; a point sharing x or y
    // with both lies on a straight run. Example: (0,0), (0,5), (0,9) drops (0,5).
    for (size_t i = 1; i + 1 < route.size(); ++i) {
        const DPoint& before = route[i - 1];
        const DPoint& here = route[i];
        const DPoint& after = route[i + 1];
        const bool same_x = here.m_x == before.m_x && here.m_x == after.m_x;
        const bool same_y = here.m_y == before.m_y && here.m_y == after.m_y;
        if (!same_x && !same_y)
            points.push_back(here);
    }
    // With no bend left, the end centres are not added either, and no Line list is written.
    if (points.empty())
        return;
    // An end centre is added only when the nearest kept point lies outside that end's node box, so
    // the line reaches the node.
    if (outside_box(GA, source, points.front()))
        points.insert(points.begin(), route.front());
    if (outside_box(GA, target, points.back()))
        points.push_back(route.back());
}

void write_edge(FILE* arq, const GraphAttributes& GA, ogdf::edge e, int source, int target,
                const std::vector<DPoint>& points)
{
    std::fprintf(arq,
                 "  edge [\n    source %d\n    target %d\n    graphics [\n      type \"%s\"\n"
                 "      arrow \"%s\"\n      stipple %d\n      lineWidth ",
                 source, target, edge_type, drawing_edge_arrow, line_style);
    write_real(arq, GA.strokeWidth(e));
    std::fputc('\n', arq);
    // An empty point list writes no Line block at all.
    if (!points.empty()) {
        std::fputs("      Line [\n", arq);
        for (const DPoint& p : points) {
            std::fputs("        point [ x ", arq);
            write_real(arq, p.m_x);
            std::fputs(" y ", arq);
            write_real(arq, p.m_y);
            std::fputs(" ]\n", arq);
        }
        std::fputs("      ]\n", arq);
    }
    std::fprintf(arq, "      fill \"%s\"\n    ]\n  ]\n", edge_colour);
}

}  // namespace

void write_drawing_gml(const GraphAttributes& GA, const std::string& name)
{
    const ogdf::Graph& G = GA.constGraph();
    FILE* arq = open_or_stop(name, "w");
    std::fputs("Creator \"ogdf::GraphAttributes::writeGML\"\ngraph [\n  directed 1\n", arq);
    // Ids are positions in the graph's node order and are looked up again for each edge's
    // endpoints.
    ogdf::NodeArray<int> id(G);
    int next_id = 0;
    for (ogdf::node v : G.nodes) {
        id[v] = next_id++;
        write_node(arq, GA, v, id[v]);
    }
    std::vector<DPoint> route;
    std::vector<DPoint> points;
    for (ogdf::edge e : G.edges) {
        collect_line_points(GA, e, route, points);
        write_edge(arq, GA, e, id[e->source()], id[e->target()], points);
    }
    std::fputs("]\n", arq);
    close_output_or_stop(arq, name);
}
