#include "society_records.h"

#include "program_stops.h"

#include <algorithm>

namespace {

// Sets one code of every record, each string made once in its place.
void set_codes(std::vector<std::string>& codes, const std::vector<society_record>& records,
               std::string_view society_record::*code)
{
    codes.clear();
    codes.reserve(records.size());
    for (const society_record& r : records)
        codes.emplace_back(r.*code);
}

}  // namespace

std::vector<society_record> read_records(field_scanner& in, int n, record_reader read, const char* condition,
                                         const std::string& name)
{
    // Every layout's record holds at least four fields of a character and a separator each: a count
    // beyond the file claims no more room than the file could fill.
    std::vector<society_record> records;
    records.reserve(std::min(static_cast<std::size_t>(n), in.remaining() / 8 + 1));
    for (int i = 0; i < n; ++i) {
        society_record r;
        if (!read(in, r))
            fail_check(condition, record_place(name, i + 1));
        records.push_back(r);
    }
    return records;
}

void store_individuals(GRAPH& graph, const std::vector<society_record>& records)
{
    int n = static_cast<int>(records.size());
    graph.num_vertices = n;
    graph.alloc_mem_graph(n);
    graph.num_arcs = 0;
    for (int i = 0; i < n; ++i) {
        const society_record& r = records[i];
        graph.ind[i] = r.ind;
        graph.gender[i] = r.gender;
        graph.nasc[i] = r.nasc;
        graph.morte[i] = r.morte;
    }
    set_codes(graph.cla, records, &society_record::cla);
    set_codes(graph.subcla, records, &society_record::subcla);
    graph.index_individuals();
}

void link_parents(GRAPH& graph, const std::vector<society_record>& records, const std::string& name)
{
    // Every parent is found before any arc is added, so that each row is sized once, to its count.
    const int n = static_cast<int>(records.size());
    std::vector<int> parents(2 * records.size(), -1);  // father's and mother's vertex of each record, -1 for none
    std::vector<int> children(records.size(), 0);
    for (int i = 0; i < n; ++i) {
        const society_record& r = records[i];
        const struct {
            int number;
            const char* role;
        } roles[] = {{r.father, "father"}, {r.mother, "mother"}};
        for (int k = 0; k < 2; ++k) {
            if (roles[k].number == 0)
                continue;
            int found = graph.find_individual(roles[k].number);
            if (found == -1)
                fail_check("-1 != k", record_place(name, i + 1) + ": " + roles[k].role + " "
                                          + std::to_string(roles[k].number) + " names no individual");
            parents[2 * i + k] = found;
            ++children[found];
        }
    }
    for (int v = 0; v < n; ++v) {
        graph.in_list[v].reserve((parents[2 * v] != -1) + (parents[2 * v + 1] != -1));
        graph.out_list[v].reserve(children[v]);
    }
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < 2; ++k)
            if (parents[2 * i + k] != -1)
                graph.add_arc(parents[2 * i + k], i);
}
