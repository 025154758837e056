#include "graph.h"

#include "number_writer.h"
#include "society_records.h"

#include <algorithm>

namespace {

bool read_record(field_scanner& in, society_record& r)
{
    return in.read_int(r.ind) && in.read_char(r.gender) && in.read_int(r.father) && in.read_int(r.mother)
           && in.read_token(r.cla) && in.read_token(r.subcla) && in.read_int(r.nasc) && in.read_int(r.morte);
}

}  // namespace

void GRAPH::alloc_mem_graph(int n)
{
    std::size_t size = static_cast<std::size_t>(n);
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
    texts_ = {};
    text_first_ = {};
}

void GRAPH::index_individuals()
{
    lowest_vertex_.clear();
    lowest_vertex_.reserve(ind.size());
    for (int v = 0; v < static_cast<int>(ind.size()); ++v)
        lowest_vertex_.emplace(ind[v], v);  // keeps the first vertex of a repeated number
    texts_.clear();
    text_first_.assign(1, 0);
    for (int number : ind) {
        append_member(texts_, number);
        text_first_.push_back(texts_.size());
        append_number(texts_, number, 0, ' ');
        text_first_.push_back(texts_.size());
    }
}

int GRAPH::find_individual(int number) const
{
    auto found = lowest_vertex_.find(number);
    return found == lowest_vertex_.end() ? -1 : found->second;
}

void GRAPH::add_arc(int p, int c)
{
    in_list[c].push_back(p);
    ++in_degree[c];
    out_list[p].push_back(c);
    ++out_degree[p];
    ++num_arcs;
}

bool GRAPH::adjacency(int p, int c) const
{
    return std::find(out_list[p].begin(), out_list[p].end(), c) != out_list[p].end();
}

void GRAPH::read_graph_with_cla(const std::string& name)
{
    field_scanner in(field_scanner::load_or_stop(name));
    int n = in.read_count_or_stop("fscanf (in, \"%d \", &n) == 1", "n", name);
    std::vector<society_record> records = read_records(
        in, n, read_record,
        "fscanf (in, \"%d %c %d %d %s %s %d %d \", &ind, &gender, &father, &mother, cla, subcla, &nasc, &morte) == 8",
        name);
    store_individuals(*this, records);
    // Parents may stand anywhere in the file, so the arcs wait for every number to be known.
    link_parents(*this, records, name);
}
