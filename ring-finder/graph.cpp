#include "graph.h"

#include "check.h"
#include "field_scanner.h"

namespace {

const char* const count_condition = "fscanf (in, \"%d \", &n) == 1";
const char* const record_condition =
    "fscanf (in, \"%d %c %d %d %s %s %d %d \", &ind, &gender, &father, &mother, cla, subcla, &nasc, &morte) == 8";

struct society_record {
    int ind, father, mother, nasc, morte;
    char gender;
    std::string cla, subcla;
};

bool read_record(field_scanner& in, society_record& r)
{
    return in.read_int(r.ind) && in.read_char(r.gender) && in.read_int(r.father) && in.read_int(r.mother)
        && in.read_token(r.cla) && in.read_token(r.subcla) && in.read_int(r.nasc) && in.read_int(r.morte);
}

}  // namespace

void GRAPH::alloc_mem_graph(int n)
{
    std::size_t size = static_cast<std::size_t>(n);
    adjacency.assign(size, std::vector<bool>(size, false));
    in_list.assign(size, {});
    out_list.assign(size, {});
    in_degree.assign(size, 0);
    out_degree.assign(size, 0);
    ind.assign(size, 0);
    gender.assign(size, '-');
    cla.assign(size, std::string());
    subcla.assign(size, std::string());
    nasc.assign(size, 0);
    morte.assign(size, 0);
}

void GRAPH::dealloc_graph()
{
    adjacency = {};
    in_list = {};
    out_list = {};
    in_degree = {};
    out_degree = {};
    ind = {};
    gender = {};
    cla = {};
    subcla = {};
    nasc = {};
    morte = {};
    lowest_vertex_ = {};
}

void GRAPH::index_individuals()
{
    lowest_vertex_.clear();
    lowest_vertex_.reserve(ind.size());
    for (int v = 0; v < static_cast<int>(ind.size()); ++v)
        lowest_vertex_.emplace(ind[v], v);  // keeps the first vertex of a repeated number
}

int GRAPH::find_individual(int number) const
{
    auto found = lowest_vertex_.find(number);
    return found == lowest_vertex_.end() ? -1 : found->second;
}

void GRAPH::add_arc(int p, int c)
{
    adjacency[p][c] = true;
    in_list[c].push_back(p);
    ++in_degree[c];
    out_list[p].push_back(c);
    ++out_degree[p];
    ++num_arcs;
}

void GRAPH::read_graph_with_cla(const std::string& name)
{
    field_scanner in(field_scanner::load_or_stop(name));

    int n;
    if (!in.read_int(n))
        fail_check(count_condition, name);
    if (n < 0)
        fail_check("n >= 0", name + ": count " + std::to_string(n));

    // The records are read before anything is sized, so a count larger than the file
    // stops at the first missing record instead of claiming memory for it.
    std::vector<society_record> records;
    for (int i = 0; i < n; ++i) {
        society_record r;
        if (!read_record(in, r))
            fail_check(record_condition, record_place(name, i + 1));
        records.push_back(std::move(r));
    }

    num_vertices = n;
    alloc_mem_graph(n);
    num_arcs = 0;
    for (int i = 0; i < n; ++i) {
        society_record& r = records[i];
        ind[i] = r.ind;
        gender[i] = r.gender;
        cla[i] = std::move(r.cla);
        subcla[i] = std::move(r.subcla);
        nasc[i] = r.nasc;
        morte[i] = r.morte;
    }
    index_individuals();

    // Parents may stand anywhere in the file, so the arcs wait for every number to be known.
    for (int i = 0; i < n; ++i) {
        const society_record& r = records[i];
        const struct { int number; const char* role; } parents[] = {{r.father, "father"}, {r.mother, "mother"}};
        for (const auto& p : parents) {
            if (p.number == 0)
                continue;
            int k = find_individual(p.number);
            if (k == -1)
                fail_check("-1 != k", record_place(name, i + 1) + ": " + p.role + " " + std::to_string(p.number)
                                          + " names no individual");
            add_arc(k, i);
        }
    }
}
