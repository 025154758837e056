// One reader of GRAPH (GRAPH_READER) on any text: it fills a consistent
// graph, or stops the ring finder with its failure status.
// GRAPH_MAX_PARENTS: the most arcs the reader adds into one vertex (0: no limit).
// GRAPH_MAX_VERTICES: inputs that declare more vertices are skipped (0: none
// are), for a layout whose vertex count needs no records: the tables of n
// vertices are sized before any arc is read, so such an input asks for memory
// rather than hurting the reader.
#include "expect.h"
#include "field_scanner.h"
#include "graph.h"
#include "input_file.h"
#include "program_stop.h"
#include "program_stops.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

template <typename... Tables>
bool all_sized(std::size_t size, const Tables&... tables)
{
    return ((tables.size() == size) && ...);
}

void expect_consistent(const GRAPH& g)
{
    const int n = g.num_vertices;
    FUZZ_EXPECT(n >= 0);
    FUZZ_EXPECT(all_sized(static_cast<std::size_t>(n), g.in_list, g.in_degree, g.out_list, g.out_degree, g.ind,
                          g.gender, g.cla, g.subcla, g.nasc, g.morte));
    long long in_arcs = 0, out_arcs = 0;
    for (int v = 0; v < n; ++v) {
        FUZZ_EXPECT(g.in_list[v].size() == static_cast<std::size_t>(g.in_degree[v]));
        FUZZ_EXPECT(g.out_list[v].size() == static_cast<std::size_t>(g.out_degree[v]));
        FUZZ_EXPECT(GRAPH_MAX_PARENTS == 0 || g.in_degree[v] <= GRAPH_MAX_PARENTS);
        for (int p : g.in_list[v])
            FUZZ_EXPECT(p >= 0 && p < n && g.adjacency(p, v));
        for (int c : g.out_list[v])
            FUZZ_EXPECT(c >= 0 && c < n && g.adjacency(v, c));
        const int found = g.find_individual(g.ind[v]);
        FUZZ_EXPECT(found >= 0 && found <= v && g.ind[found] == g.ind[v]);
        in_arcs += g.in_degree[v];
        out_arcs += g.out_degree[v];
    }
    FUZZ_EXPECT(in_arcs == out_arcs && in_arcs == g.num_arcs);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static input_file file("graph");
    const std::string& name = file.hold(data, size);
    if (GRAPH_MAX_VERTICES > 0) {
        field_scanner in(std::string(reinterpret_cast<const char*>(data), size));
        int n;
        if (in.read_int(n) && n > GRAPH_MAX_VERTICES)
            return -1;
    }

    GRAPH g;
    try {
        g.GRAPH_READER(name);
    } catch (const program_stop& stop) {
        FUZZ_EXPECT(stop.status == failure_status);
        return 0;
    }
    expect_consistent(g);
    g.dealloc_graph();
    return 0;
}
