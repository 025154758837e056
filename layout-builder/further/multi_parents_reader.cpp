// Individuals, then explicit parent and child pairs.
#include "digraph_reading.h"
#include "further_digraph.h"
#include "program_stops.h"

#include <cstdio>
#include <vector>

namespace {

// These condition texts are only named in the stop messages; no fscanf runs here.
const char* const individual_check =
    "fscanf (arq, \"%d %c %s %s %d %d \", &individuo, &sexo, cla, subcla, &nasc, &morte) == 6";
const char* const pair_count_check = "fscanf (arq, \"%d \", &m) == 1";
const char* const pair_check = "fscanf (arq, \"%d %d \", &pai, &individuo) == 2";

// Six fields; codes of any length are taken whole.
bool read_individual(FILE* arq, society_record& r)
{
    // The && chain stops at the first field that fails, so a short record fails as a whole.
    return scan_int(arq, r.number) && scan_char(arq, r.gender) && scan_code(arq, r.cla) && scan_code(arq, r.subcla)
           && scan_int(arq, r.nasc) && scan_int(arq, r.morte);
}

}  // namespace

// Reads the count n, then n individuals, and builds the digraph from them in file order. It then
// reads the pair count m and m parent and child number pairs. Each pair's numbers are mapped to
// vertices and checked, then collected as arcs.
digraph* DIGRAPHcreate_with_cla_multi_parents(const std::string& name)
{
    FILE* arq = open_or_stop(name, "r");
    const int n = read_count_or_stop(arq, nullptr, name, count_check);
    std::vector<society_record> records;
    for (int i = 0; i < n; ++i) {
        society_record r;
        if (!read_individual(arq, r)) {
            // Places count from 1: the first record is record 1.
            stop_reading(arq, nullptr, individual_check, item_place(name, "record", i + 1));
        }
        stop_on_unwritable_codes(arq, r, name, i);
        records.push_back(r);
    }
    digraph* g = digraph_of_records(n, records);

    // The pair count is read only after the digraph exists, so g goes to the stop on failure.
    const int m = read_count_or_stop(arq, g, name, pair_count_check);
    // vertex_lookup is built once from the finished digraph and serves every pair.
    const vertex_lookup vertex_of(g);
    std::vector<arc> arcs;
    for (int k = 0; k < m; ++k) {
        int parent_number = 0;
        int child_number = 0;
        if (!scan_int(arq, parent_number) || !scan_int(arq, child_number)) {
            stop_reading(arq, g, pair_check, item_place(name, "pair", k + 1));
        }
        // Both numbers are looked up before the single check, which gets each with its name,
        // number and vertex.
        const int child = vertex_of(child_number);
        const int parent = vertex_of(parent_number);
        stop_on_unknown_individual(arq, g, name, "pair", k + 1,
                                   {{"child", child_number, child}, {"parent", parent_number, parent}});
        arcs.push_back(ARC(parent, child));  // a loop, when the pair names one vertex twice, is not added
    }
    // Arcs enter g only after every pair has been read and checked.
    insert_arcs(g, arcs);
    std::fclose(arq);
    return g;
}
