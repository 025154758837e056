/*
 * Fills the junction matrix for the listed vertex pairs only, in a row-compressed form. Partners
 * and their junction lists are appended cell by cell in sorted pair order, and row_first marks
 * where each row's cells begin.
 */
#include "junction.h"
#include "pair_junctions.h"

#include <algorithm>
#include <utility>
#include <vector>

void JUNCTION::junctions_of_pairs(const GRAPH* graph, const std::vector<std::pair<int, int>>& pairs)
{
    // Each pair on its own, rows in order: few pairs are asked for, each of any depth.
    std::vector<std::pair<int, int>> cells;
    // The order within a pair does not matter, and a pair with equal ends is dropped.
    for (auto [a, b] : pairs)
        if (a != b)
            cells.push_back({std::min(a, b), std::max(a, b)});
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    alloc_mem_junctions(graph->num_vertices);
    pair_junctions finder(graph);
    std::vector<int> list;
    for (auto [a, b] : cells) {
        finder.find(a, b, list);
        // A pair with no junction stores no cell.
        if (list.empty())
            continue;
        cell_partner.push_back(b);
        cell_junctions.insert(cell_junctions.end(), list.begin(), list.end());
        cell_first.push_back(cell_junctions.size());
        // row_first[a + 1] ends at the cell count after row a's last cell; rows without cells are
        // filled by the pass below.
        row_first[static_cast<std::size_t>(a) + 1] = cell_partner.size();
    }
    // Carrying the larger value forward gives empty rows an empty range. If only rows 0 and 2 hold
    // cells, row_first[2] takes row_first[1].
    for (std::size_t a = 1; a < row_first.size(); ++a)
        row_first[a] = std::max(row_first[a], row_first[a - 1]);
}
