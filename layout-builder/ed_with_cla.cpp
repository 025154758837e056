#include "ed_with_cla.h"

#include "allocation.h"
#include "digraph_reading.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

std::string failed_check_message(const char* condition, const std::string& where)
{
    return std::string("stratoplot: check failed: ") + condition + " (" + where + ")\n";
}

void stop_on_failed_check(const char* condition, const std::string& where)
{
    end_with_message(stderr, failed_check_message(condition, where));
}

void end_with_message(FILE* stream, const std::string& text)
{
    std::fflush(stdout);
    std::fputs(text.c_str(), stream);
    end_program(EXIT_FAILURE);
}

namespace {

// One record layout of the society file: how a record is read, and the
// condition named when it cannot be.
struct record_layout {
    bool (*read)(FILE* arq, society_record& r);
    const char* check;
};

// Eight fields; codes of any length are taken whole.
bool read_record_with_cla(FILE* arq, society_record& r)
{
    return scan_int(arq, r.individuo) && scan_char(arq, r.sexo) && scan_int(arq, r.pai) && scan_int(arq, r.mae)
           && scan_code(arq, r.cla) && scan_code(arq, r.subcla) && scan_int(arq, r.nasc) && scan_int(arq, r.morte);
}

// Four fields; the codes, birth and death keep their start values.
bool read_record_without_cla(FILE* arq, society_record& r)
{
    return scan_int(arq, r.individuo) && scan_int(arq, r.pai) && scan_int(arq, r.mae) && scan_char(arq, r.sexo);
}

const record_layout with_cla_layout{
    read_record_with_cla,
    "fscanf (arq, \"%d %c %d %d %s %s %d %d \", &individuo, &sexo, &pai, &mae, cla, subcla, &nasc, "
    "&morte) == 8"};
const record_layout without_cla_layout{read_record_without_cla,
                                       "fscanf (arq, \"%d %d %d %c \", &individuo, &pai, &mae, &sexo) == 4"};

void read_record_or_stop(FILE* arq, digraph* g, const record_layout& layout, society_record& r, const std::string& name,
                         int i)
{
    if (!layout.read(arq, r))
        stop_reading(arq, g, layout.check, item_place(name, "record", i + 1));
}

// Reads the file twice, so that a parent may stand anywhere in it.
digraph* read_society(const std::string& name, const record_layout& layout)
{
    FILE* arq = open_or_stop(name);
    const int n = read_count_or_stop(arq, nullptr, name, count_check);
    society_record r;

    // First pass: the individuals themselves, all read before the digraph is sized.
    std::vector<society_record> records;
    for (int i = 0; i < n; ++i) {
        read_record_or_stop(arq, nullptr, layout, r, name, i);
        stop_on_unwritable_codes(arq, r, name, i);
        records.push_back(r);
    }
    digraph* g = digraph_of_records(n, records);

    // Second pass: the arcs, each to the first vertex of the child's number.
    std::rewind(arq);
    read_count_or_stop(arq, g, name, count_check);
    const vertex_lookup vertex_of(g);
    std::vector<arc> arcs;
    for (int i = 0; i < n; ++i) {
        read_record_or_stop(arq, g, layout, r, name, i);
        const int child = vertex_of(r.individuo);
        const int father = r.pai == 0 ? -2 : vertex_of(r.pai);
        const int mother = r.mae == 0 ? -2 : vertex_of(r.mae);
        stop_on_unknown_individual(
            arq, g, name, "record", i + 1,
            {{"individual", r.individuo, child}, {"father", r.pai, father}, {"mother", r.mae, mother}});
        if (father != -2)
            arcs.push_back(ARC(father, child));
        if (mother != -2)
            arcs.push_back(ARC(mother, child));
    }
    insert_arcs(g, arcs);
    std::fclose(arq);
    return g;
}

void stop_unless_vertices(const digraph* g, int v, int w, const char* operation)
{
    const auto is_vertex = [g](int x) { return 0 <= x && x < g->num_vertices; };
    if (is_vertex(v) && is_vertex(w))
        return;
    stop_on_failed_check("0 <= v && v < num_vertices && 0 <= w && w < num_vertices",
                         std::string(operation) + " of the arc " + std::to_string(v) + " -> " + std::to_string(w)
                             + " in a digraph of " + std::to_string(g->num_vertices) + " vertices");
}

}  // namespace

digraph* DIGRAPHinit(int n)
{
    digraph* g = new digraph{};
    g->num_vertices = n;
    g->num_arcs = 0;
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

int find_id(const digraph* g, int id)
{
    for (int v = 0; v < g->num_vertices; ++v) {
        if (g->vertex_id[v] == id)
            return v;
    }
    return -1;
}

void DIGRAPHinsertA(digraph* g, int v, int w)
{
    stop_unless_vertices(g, v, w, "DIGRAPHinsertA");
    std::vector<int>& row = g->adj[v];
    const auto place = std::lower_bound(row.begin(), row.end(), w);
    if (v == w || (place != row.end() && *place == w))
        return;
    row.insert(place, w);
    ++g->num_arcs;
}

void DIGRAPHremoveA(digraph* g, int v, int w)
{
    stop_unless_vertices(g, v, w, "DIGRAPHremoveA");
    std::vector<int>& row = g->adj[v];
    const auto place = std::lower_bound(row.begin(), row.end(), w);
    if (place == row.end() || *place != w)
        return;
    row.erase(place);
    --g->num_arcs;
}

digraph* DIGRAPHcreate_with_cla(const std::string& name)
{
    return read_society(name, with_cla_layout);
}

digraph* DIGRAPHcreate(const std::string& name)
{
    return read_society(name, without_cla_layout);
}
