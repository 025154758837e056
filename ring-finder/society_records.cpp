#include "society_records.h"

#include "program_stops.h"

std::vector<society_record> read_records(field_scanner& in, int n, record_reader read, const char* condition,
                                         const std::string& name)
{
    std::vector<society_record> records;
    for (int i = 0; i < n; ++i) {
        society_record r;
        if (!read(in, r))
            fail_check(condition, record_place(name, i + 1));
        records.push_back(std::move(r));
    }
    return records;
}

void store_individuals(GRAPH& graph, std::vector<society_record>& records)
{
    int n = static_cast<int>(records.size());
    graph.num_vertices = n;
    graph.alloc_mem_graph(n);
    graph.num_arcs = 0;
    for (int i = 0; i < n; ++i) {
        society_record& r = records[i];
        graph.ind[i] = r.ind;
        graph.gender[i] = r.gender;
        graph.cla[i] = std::move(r.cla);
        graph.subcla[i] = std::move(r.subcla);
        graph.nasc[i] = r.nasc;
        graph.morte[i] = r.morte;
    }
    graph.index_individuals();
}

void link_parents(GRAPH& graph, const std::vector<society_record>& records, const std::string& name)
{
    for (int i = 0; i < static_cast<int>(records.size()); ++i) {
        const society_record& r = records[i];
        const struct {
            int number;
            const char* role;
        } parents[] = {{r.father, "father"}, {r.mother, "mother"}};
        for (const auto& p : parents) {
            if (p.number == 0)
                continue;
            int k = graph.find_individual(p.number);
            if (k == -1)
                fail_check("-1 != k", record_place(name, i + 1) + ": " + p.role + " " + std::to_string(p.number)
                                          + " names no individual");
            graph.add_arc(k, i);
        }
    }
}
