/*
 * Reads three text graph formats into GRAPH: a bare list of arcs between vertex positions, records
 * carrying father and mother, and records with class codes followed by a separate list of
 * parent-child pairs. Each reader stops through fail_check on a field that will not parse, a bad
 * count, or a vertex or individual number that names nothing. The message places the stop by file,
 * record or pair.
 */
#include "graph.h"
#include "program_stops.h"
#include "society_records.h"

namespace {

// Pairs are counted from 1 in messages.
std::string pair_place(const std::string& name, long pair)
{
    return name + ", pair " + std::to_string(pair);
}

// Stops when a vertex read from a file lies outside 0 to n-1.
void check_vertex(int v, int n, const char* condition, const char* role, const std::string& where)
{
    if (v < 0 || v >= n)
        fail_check(condition, where + ": " + role + " " + std::to_string(v) + " names no vertex");
}

bool read_record_without_class(field_scanner& in, society_record& r)
{
    return in.read_int(r.ind) && in.read_int(r.father) && in.read_int(r.mother) && in.read_char(r.gender);
}

bool read_record_without_parents(field_scanner& in, society_record& r)
{
    return in.read_int(r.ind) && in.read_char(r.gender) && in.read_token(r.cla) && in.read_token(r.subcla)
           && in.read_int(r.nasc) && in.read_int(r.morte);
}

}  // namespace

// The file holds n and m, then m pairs of tail and head positions. Each vertex gets the individual
// number equal to its position and gender 'm'.
void GRAPH::read_graph(const std::string& name)
{
    field_scanner in(field_scanner::load_or_stop(name));
    int n, m;
    if (!(in.read_int(n) && in.read_int(m)))
        fail_check("fscanf (in, \"%d %d \", &n, &m) == 2", name);
    field_scanner::check_count(n, "n", name);
    field_scanner::check_count(m, "m", name);

    struct arc {
        int w, u;
    };
    // Arcs are read and checked before the graph is allocated, so a bad arc stops the program
    // before any member changes.
    std::vector<arc> arcs;
    for (int i = 0; i < m; ++i) {
        arc a;
        std::string where = record_place(name, i + 1);
        if (!(in.read_int(a.w) && in.read_int(a.u)))
            fail_check("fscanf (in, \"%d %d \", &w, &u) == 2", where);
        check_vertex(a.w, n, "0 <= w && w < n", "tail", where);
        check_vertex(a.u, n, "0 <= u && u < n", "head", where);
        arcs.push_back(a);
    }

    num_vertices = n;
    alloc_mem_graph(n);
    num_arcs = 0;
    for (int i = 0; i < n; ++i) {
        ind[i] = i;
        gender[i] = 'm';
    }
    // The number index is built once every ind is set; add_arc afterwards works on positions
    // directly.
    index_individuals();
    // Arcs go in file order with the tail as parent; a repeated arc is added again.
    for (const arc& a : arcs)
        add_arc(a.w, a.u);
}

void GRAPH::read_graph_(const std::string& name)
{
    field_scanner in(field_scanner::load_or_stop(name));
    int n = in.read_count_or_stop("fscanf (in, \"%d \", &n) == 1", "n", name);
    // Each record holds ind, father, mother and gender. store_individuals and link_parents take
    // the whole list at once.
    std::vector<society_record> records = read_records(
        in, n, read_record_without_class, "fscanf (in, \"%d %d %d %c \", &ind, &father, &mother, &gender) == 4", name);
    store_individuals(*this, records);
    link_parents(*this, records, name);
}

// The file holds n records of ind, gender, cla, subcla, nasc and morte, then m pairs of parent and
// child individual numbers.
void GRAPH::read_graph_with_cla_multi_parents(const std::string& name)
{
    field_scanner in(field_scanner::load_or_stop(name));
    int n = in.read_count_or_stop("fscanf (in, \"%d \", &n) == 1", "n", name);
    std::vector<society_record> records =
        read_records(in, n, read_record_without_parents,
                     "fscanf (in, \"%d %c %s %s %d %d \", &ind, &gender, cla, subcla, &nasc, &morte) == 6", name);
    store_individuals(*this, records);

    int m = in.read_count_or_stop("fscanf(in, \"%d \", &m) == 1", "m", name);
    for (int i = 0; i < m; ++i) {
        int father, son;
        if (!(in.read_int(father) && in.read_int(son)))
            fail_check("fscanf (in, \"%d %d \", &father, &son) == 2", pair_place(name, i + 1));
        // find_individual gives -1 for a number no individual holds, and that stops the program
        // here.
        int k = find_individual(father);
        if (k == -1)
            fail_check("-1 != k",
                       pair_place(name, i + 1) + ": parent " + std::to_string(father) + " names no individual");
        int l = find_individual(son);
        if (l == -1)
            fail_check("-1 != l", pair_place(name, i + 1) + ": child " + std::to_string(son) + " names no individual");
        // A pair repeated in the file adds its arc a second time.
        add_arc(k, l);
    }
}
