/*
 * Computes the junctions of every marriage and prints a report. The report gives one line per
 * marriage with its junctions, totals of pairs with and without junctions, and per vertex the
 * marriages it is a junction of. It ends with a ranking of vertices by that count.
 * k_pairs_all_junctions checks every spouse, fills the junction matrix for the marriage pairs
 * only, copies each list out, then resets the matrix before printing from the copies.
 */
#include "argument_checks.h"
#include "junction.h"
#include "program_stops.h"
#include "weddings.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <string>

namespace {

// Marriage lines: the spouses' numbers, then the numbers of their junctions.
void print_marriage_lines(const GRAPH* graph, const std::vector<wedding>& weddings,
                          const std::vector<std::vector<int>>& lists)
{
    // Spouses and junctions print as individual numbers here, while print_junction_use prints
    // vertex positions.
    for (std::size_t i = 0; i < weddings.size(); ++i) {
        std::printf("J(%3d, %3d): ", graph->ind[weddings[i].husband], graph->ind[weddings[i].wife]);
        for (int s : lists[i])
            std::printf("%5d", graph->ind[s]);
        std::printf("\n");
    }
}

void print_totals(const std::vector<std::vector<int>>& lists)
{
    std::size_t with = 0, junctions = 0;
    for (const auto& l : lists) {
        // List sizes 3, 0 and 1 give 3 pairs, 2 with junctions and 1 without, and 4 junctions in
        // all.
        with += l.empty() ? 0 : 1;
        junctions += l.size();
    }
    std::printf("Total de pares %zu\n", lists.size());
    std::printf("Total de pares com (sem) juncao: %zu (%zu)\n", with, lists.size() - with);
    std::printf("Total junctions in marriages: %zu\n", junctions);
}

// Per vertex, the marriages it is a junction of, with their two fields; returns the counts.
std::vector<int> print_junction_use(int n, const std::vector<wedding>& weddings,
                                    const std::vector<std::vector<int>>& lists)
{
    // Inverts the per-marriage lists, so each vertex collects the indices of the marriages that
    // list it, in marriage order.
    std::vector<std::vector<int>> marriages_of(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < lists.size(); ++i)
        for (int s : lists[i])
            marriages_of[s].push_back(static_cast<int>(i));
    std::vector<int> count(static_cast<std::size_t>(n));
    for (int v = 0; v < n; ++v) {
        count[v] = static_cast<int>(marriages_of[v].size());
        std::printf("%3d %3d : ", v, count[v]);
        for (int i : marriages_of[v])
            std::printf("%d %d ", weddings[i].husband, weddings[i].wife);
        std::printf("\n");
    }
    return count;
}

// Vertices by decreasing count, equal counts by decreasing position.
void print_ranking(const std::vector<int>& count)
{
    std::vector<int> order(count.size());
    std::iota(order.begin(), order.end(), 0);
    // The stable ascending sort keeps equal counts in ascending position. Reading it backwards
    // gives decreasing counts with ties by decreasing position; counts 2, 0, 2 rank vertices 2, 0,
    // 1.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return count[a] < count[b]; });
    int rank = 0;
    for (auto v = order.rbegin(); v != order.rend(); ++v)
        std::printf("%3d %3d %3d\n", rank++, *v, count[*v]);
}

}  // namespace

void JUNCTION::k_pairs_all_junctions(const GRAPH* graph, const std::vector<wedding>& weddings)
{
    const int n = graph->num_vertices;
    // Every spouse is checked before anything is computed or printed.
    for (const wedding& w : weddings)
        check_vertex_arguments({w.husband, w.wife}, n, "k_pairs_all_junctions");

    check_descent(graph);
    std::vector<std::pair<int, int>> pairs;
    for (const wedding& w : weddings)
        pairs.push_back({w.husband, w.wife});
    // Repeated marriages and equal ends are left to junctions_of_pairs, which drops them.
    junctions_of_pairs(graph, pairs);
    std::vector<std::vector<int>> lists;
    for (const wedding& w : weddings) {
        junction_list l = junctions(w.husband, w.wife);
        lists.emplace_back(l.begin(), l.end());
    }
    // The lists were copied before this reset, so printing reads only the copies.
    alloc_mem_junctions(n);  // the matrix is left with every list empty

    print_marriage_lines(graph, weddings, lists);
    print_totals(lists);
    print_ranking(print_junction_use(n, weddings, lists));
    std::printf("# of vertices:%d\n", n);
    std::printf("# of arcs: %d\n", graph->num_arcs);
    std::printf("# of marriages: %zu\n", weddings.size());
}
