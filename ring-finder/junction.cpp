#include "junction.h"

#include <algorithm>
#include <utility>

std::vector<int> parent;

int Vertex(const TREE* tree, int p)
{
    return p == 0 ? -1 : tree->post_to_vertex[p - 1];
}

junction_list JUNCTION::junctions(int a, int b) const
{
    if (a == b || row_first.empty())
        return {};
    if (a > b)
        std::swap(a, b);
    auto row_begin = cell_partner.begin() + static_cast<std::ptrdiff_t>(row_first[a]);
    auto row_end = cell_partner.begin() + static_cast<std::ptrdiff_t>(row_first[a + 1]);
    auto found = std::lower_bound(row_begin, row_end, b);
    if (found == row_end || *found != b)
        return {};
    std::size_t cell = static_cast<std::size_t>(found - cell_partner.begin());
    const int* base = cell_junctions.data();
    return {base + cell_first[cell], base + cell_first[cell + 1]};
}

void JUNCTION::alloc_mem_junctions(int n)
{
    num_vertices = n;
    row_first.assign(static_cast<std::size_t>(n) + 1, 0);
    cell_partner.clear();
    cell_first.assign(1, 0);
    cell_junctions.clear();
}

void JUNCTION::dealloc_junctions()
{
    row_first = {};
    cell_partner = {};
    cell_first = {};
    cell_junctions = {};
}

bool JUNCTION::exist_vertex_delta_minus_s_junction(const GRAPH*, const TREE* tree, int v, int r) const
{
    for (int x : tree->f_in[r])
        if (parent[x] != parent[v])
            return true;
    return false;
}

void JUNCTION::s_junction_internal_pairs(const GRAPH* graph, const TREE* tree, int, int v)
{
    // Each frame is a vertex whose subtree is being labelled and the next vertex below it to
    // examine (-1 when done); a vertex that heads a label of its own gets a frame above its
    // dominator's, as a recursive call would.
    auto below = [tree](int above, int r) { return r == -1 || tree->post[r] < tree->menor_post[above] ? -1 : r; };
    auto first_below = [&](int x) { return tree->pre[x] == tree->maior_pre[x] ? -1 : Vertex(tree, tree->post[x]); };
    label_stack_.assign(1, {v, first_below(v)});
    while (!label_stack_.empty()) {
        label_frame& top = label_stack_.back();
        const int dominator = top.v, r = top.next;
        if (r == -1) {
            label_stack_.pop_back();
            continue;
        }
        if (exist_vertex_delta_minus_s_junction(graph, tree, dominator, r)) {
            // The dominator does not lie on every path from s to r: r heads a label of its own,
            // and the walk goes on past r's subtree once that is labelled.
            parent[r] = r;
            top.next = below(dominator, Vertex(tree, tree->menor_post[r]));
            label_stack_.push_back({r, first_below(r)});
        } else {
            parent[r] = dominator;
            top.next = below(dominator, Vertex(tree, tree->post[r]));
        }
    }
}

void JUNCTION::label_descendants(const GRAPH* graph, const TREE* tree, int s)
{
    parent[s] = s;
    for (int i = 1; i < tree->num_reached; i = tree->maior_pre[tree->pre_to_vertex[i]] + 1) {
        int c = tree->pre_to_vertex[i];
        parent[c] = c;
    }
    if (tree->num_reached < 3)
        return;
    // Children of s from the last visited to the first; the child finished first has nothing below it.
    int k = tree->num_reached - 2;
    do {
        int c = tree->post_to_vertex[k];
        s_junction_internal_pairs(graph, tree, s, c);
        k = tree->menor_post[c] - 1;
    } while (k > 0);
}

void JUNCTION::collect_pairs(const TREE* tree, int s, std::vector<pending_junction>& pending) const
{
    for (int i = 0; i + 1 < tree->num_reached; ++i) {
        int a = tree->pre_to_vertex[i];
        for (int j = i + 1; j < tree->num_reached; ++j) {
            int b = tree->pre_to_vertex[j];
            if (parent[a] != parent[b])
                pending.push_back({std::min(a, b), std::max(a, b), s});
        }
    }
}

void JUNCTION::store(std::vector<pending_junction>& pending)
{
    // Bucket the entries by row, keeping their order (roots ascending), then order each row by partner.
    std::size_t n = static_cast<std::size_t>(num_vertices);
    std::vector<std::size_t> bucket(n + 1, 0);
    for (const auto& e : pending)
        ++bucket[static_cast<std::size_t>(e.a) + 1];
    for (std::size_t a = 0; a < n; ++a)
        bucket[a + 1] += bucket[a];
    std::vector<std::pair<int, int>> by_row(pending.size());  // (b, s)
    {
        std::vector<std::size_t> next(bucket.begin(), bucket.end() - 1);
        for (const auto& e : pending)
            by_row[next[static_cast<std::size_t>(e.a)]++] = {e.b, e.s};
    }
    pending = {};

    cell_junctions.reserve(by_row.size());
    for (std::size_t a = 0; a < n; ++a) {
        auto first = by_row.begin() + static_cast<std::ptrdiff_t>(bucket[a]);
        auto last = by_row.begin() + static_cast<std::ptrdiff_t>(bucket[a + 1]);
        std::stable_sort(first, last, [](const auto& x, const auto& y) { return x.first < y.first; });
        for (auto e = first; e != last; ++e) {
            if (e == first || e->first != (e - 1)->first) {
                cell_partner.push_back(e->first);
                cell_first.push_back(cell_junctions.size());
            }
            cell_junctions.push_back(e->second);
            cell_first.back() = cell_junctions.size();
        }
        row_first[a + 1] = cell_partner.size();
    }
}

void JUNCTION::label_every_root(const GRAPH* graph, const std::function<void(const TREE& tree, int s)>& visit)
{
    int n = graph->num_vertices;
    parent.assign(static_cast<std::size_t>(n), -1);
    TREE tree;
    for (int s = 0; s < n; ++s) {
        tree.arborescence(graph, s);
        label_descendants(graph, &tree, s);
        visit(tree, s);
        for (int i = 0; i < tree.num_reached; ++i)
            parent[tree.pre_to_vertex[i]] = -1;
    }
    tree.dealloc_tree(n);
    parent = {};
}

void JUNCTION::all_pairs_all_junctions(const GRAPH* graph)
{
    alloc_mem_junctions(graph->num_vertices);
    std::vector<pending_junction> pending;
    label_every_root(graph, [&](const TREE& tree, int s) { collect_pairs(&tree, s, pending); });
    store(pending);
}
