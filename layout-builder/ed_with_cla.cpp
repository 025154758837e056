/*
 * Holds the layout builder's digraph as adjacency rows kept sorted, with no loops or repeated
 * arcs. Its per-vertex tables are allocated together by DIGRAPHinit and freed together by
 * DIGRAPHdestroy. The eight-field society file is read into it through read_society.
 */
#include "ed_with_cla.h"

#include "allocation.h"
#include "digraph_reading.h"
#include "program_stops.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Eight fields; codes of any length are taken whole.
bool read_record_with_cla(FILE* arq, society_record& r)
{
    // The && chain stops at the first field that cannot be read, so the later fields keep their
    // earlier values.
    return scan_int(arq, r.number) && scan_char(arq, r.gender) && scan_int(arq, r.father) && scan_int(arq, r.mother)
           && scan_code(arq, r.cla) && scan_code(arq, r.subcla) && scan_int(arq, r.nasc) && scan_int(arq, r.morte);
}

const record_layout with_cla_layout{
    read_record_with_cla,
    "fscanf (arq, \"%d %c %d %d %s %s %d %d \", &individuo, &sexo, &pai, &mae, cla, subcla, &nasc, "
    "&morte) == 8"};

}  // namespace

void stop_unless_vertices(const digraph* g, int v, int w, const char* operation)
{
    // Both ends must lie in [0, num_vertices); otherwise the program stops, naming the operation
    // and the arc.
    const auto is_vertex = [g](int x) { return 0 <= x && x < g->num_vertices; };
    if (is_vertex(v) && is_vertex(w))
        return;
    stop_on_failed_check("0 <= v && v < num_vertices && 0 <= w && w < num_vertices",
                         std::string(operation) + " of the arc " + std::to_string(v) + " -> " + std::to_string(w)
                             + " in a digraph of " + std::to_string(g->num_vertices) + " vertices");
}

digraph* DIGRAPHinit(int n)
{
    digraph* g = new digraph{};
    g->num_vertices = n;
    g->num_arcs = 0;
    // For n at most zero no table is allocated and the pointers stay null; DIGRAPHdestroy tests
    // the same count before deleting.
    if (n <= 0)
        return g;
    const std::string what = "digraph of " + std::to_string(n) + " individuals";
    g->adj = allocate_or_stop<std::vector<int>>(n, what);
    g->vertex_id = allocate_or_stop<int>(n, what);
    g->vertex_sexo = allocate_or_stop<char>(n, what);
    g->vertex_cla = allocate_or_stop<std::string>(n, what);
    g->vertex_subcla = allocate_or_stop<std::string>(n, what);
    g->vertex_nasc = allocate_or_stop<int>(n, what);
    g->vertex_morte = allocate_or_stop<int>(n, what);
    return g;
}

void DIGRAPHdestroy(digraph* g)
{
    if (g->num_vertices > 0) {
        delete[] g->adj;
        delete[] g->vertex_id;
        delete[] g->vertex_sexo;
        delete[] g->vertex_cla;
        delete[] g->vertex_subcla;
        delete[] g->vertex_nasc;
        delete[] g->vertex_morte;
    }
    delete g;
}

void DIGRAPHinsertA(digraph* g, int v, int w)
{
    stop_unless_vertices(g, v, w, "DIGRAPHinsertA");
    std::vector<int>& row = g->adj[v];
    // lower_bound finds where w belongs in the sorted row; a loop or an arc already present adds
    // nothing, so num_arcs counts distinct arcs.
    const auto place = std::lower_bound(row.begin(), row.end(), w);
    if (v == w || (place != row.end() && *place == w))
        return;
    row.insert(place, w);
    ++g->num_arcs;
}

digraph* DIGRAPHcreate_with_cla(const std::string& name)
{
    return read_society(name, with_cla_layout);
}
