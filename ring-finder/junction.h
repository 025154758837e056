#ifndef CYCLOR_JUNCTION_H
#define CYCLOR_JUNCTION_H

#include "arborescence.h"
#include "graph.h"
#include "range.h"

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

struct wedding;

// Working labels of the junction computation for the current root; see all_pairs_all_junctions.
extern std::vector<int> parent;

// The ascending junction vertices of one pair of individuals.
using junction_list = range<int>;

// Junction lists of pairs of individuals: of every pair, or of the pairs a computation was asked
// for. Cells [a][b] and [b][a] hold the same list and most cells are empty, so only the non-empty
// cells of pairs a < b are stored: row a holds its partners b in ascending order, each with its list.
class JUNCTION {
public:
    int num_vertices = 0;
    std::vector<std::size_t> row_first;   // cells of row a: row_first[a] .. row_first[a + 1] - 1
    std::vector<int> cell_partner;        // b of each cell
    std::vector<std::size_t> cell_first;  // junctions of cell c: cell_first[c] .. cell_first[c + 1] - 1
    std::vector<int> cell_junctions;

    // The list of cell [a][b].
    junction_list junctions(int a, int b) const { return junctions_in(stored_cell(a, b)); }
    // The list of a stored cell, or an empty list for -1.
    junction_list junctions_in(std::ptrdiff_t cell) const;
    // The place of cell [a][b] among the stored cells (those of a < b with a list), or -1.
    std::ptrdiff_t stored_cell(int a, int b) const;

    // Every pair of individuals; stops the program on a cycle of descent first.
    void all_pairs_all_junctions(const GRAPH* graph);
    // Only the lists of the given pairs, or of every two of the given members: the other cells
    // stay empty. The society must have no cycle of descent (check_descent). Only the ancestors of
    // the vertices in question are walked: those of each pair in turn, or those of the members from
    // the roots that can join two of them.
    void junctions_of_pairs(const GRAPH* graph, const std::vector<std::pair<int, int>>& pairs);
    void junctions_among(const GRAPH* graph, const std::vector<int>& members);
    void s_junction_internal_pairs(const GRAPH* graph, const TREE* tree, int s, int v);
    bool exist_vertex_delta_minus_s_junction(const GRAPH* graph, const TREE* tree, int v, int r) const;
    void alloc_mem_junctions(int n);
    void dealloc_junctions();
    // Labels the vertices that the arborescence of root s reaches; every label must be -1 before.
    void label_descendants(const GRAPH* graph, const TREE* tree, int s);

    // junctions_of_pairs and the operations below serve the further code and lie in further/.

    // The junctions of the marriage pairs alone, with statistics on standard output. The husband
    // and wife fields hold vertices here. Leaves an all-empty matrix.
    void k_pairs_all_junctions(const GRAPH* graph, const std::vector<wedding>& weddings);
    // The list of cell [a][b] on standard output, as vertices or as individual numbers.
    void print_junctions(int a, int b) const;
    void print_junctions(const GRAPH* graph, int a, int b) const;

private:
    // Labels, root after root in ascending order, the ancestors of the members that descend from
    // each vertex able to join two members, and calls visit(tree, s) with the labels in place.
    void label_member_roots(const GRAPH* graph, const std::vector<char>& is_member,
                            const std::function<void(const TREE& tree, int s)>& visit);
    // The members that each root joins, grouped by label (defined in junction.cpp).
    struct joined_members;
    // The lists of the pairs that the roots join, in place of the stored ones.
    void store(const joined_members& joined);

    struct label_frame {
        int v;
        int next;
    };
    std::vector<label_frame> label_stack_;
};

// The vertex whose post number is one less than p, or -1 when p is 0.
int Vertex(const TREE* tree, int p);

#endif
