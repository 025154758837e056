#include "junction.h"

#include "place_counts.h"

#include <algorithm>
#include <numeric>
#include <utility>

std::vector<int> parent;

int Vertex(const TREE* tree, int p)
{
    return p == 0 ? -1 : tree->post_to_vertex[p - 1];
}

std::ptrdiff_t JUNCTION::stored_cell(int a, int b) const
{
    if (a == b || row_first.empty())
        return -1;
    if (a > b)
        std::swap(a, b);
    // A search by halves that ends on the last partner not above b. Each step picks its half with a
    // select rather than a branch, which the processor would often mispredict.
    const int* partners = cell_partner.data();
    const int* first = partners + row_first[static_cast<std::size_t>(a)];
    std::size_t left = row_first[static_cast<std::size_t>(a) + 1] - row_first[static_cast<std::size_t>(a)];
    if (left == 0)
        return -1;
    while (left > 1) {
        const std::size_t half = left / 2;
        first = first[half] <= b ? first + half : first;
        left -= half;
    }
    return *first == b ? first - partners : -1;
}

junction_list JUNCTION::junctions_in(std::ptrdiff_t cell) const
{
    if (cell == -1)
        return {};
    const int* base = cell_junctions.data();
    return {base + cell_first[static_cast<std::size_t>(cell)], base + cell_first[static_cast<std::size_t>(cell) + 1]};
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

namespace {

// The members and every vertex from which one of them descends.
std::vector<char> ancestors_of(const GRAPH* graph, const std::vector<char>& is_member)
{
    std::vector<char> marked(is_member);
    std::vector<int> pending;
    for (int v = 0; v < graph->num_vertices; ++v)
        if (marked[v])
            pending.push_back(v);
    while (!pending.empty()) {
        int x = pending.back();
        pending.pop_back();
        for (int p : graph->in_list[x])
            if (!marked[p]) {
                marked[p] = 1;
                pending.push_back(p);
            }
    }
    return marked;
}

// Whether s can be a junction of two members. Below a single child c every member has c on all
// its paths from s and so the label c: s then joins only itself, when it is a member, to them.
bool may_join(const children_within& table, int s, const std::vector<char>& is_member)
{
    int first = -1;
    for (int c : table.of(s)) {
        if (c == first)
            continue;
        if (first != -1 || is_member[s])
            return true;
        first = c;
    }
    return false;
}

}  // namespace

void JUNCTION::label_member_roots(const GRAPH* graph, const std::vector<char>& is_member,
                                  const std::function<void(const TREE& tree, int s)>& visit)
{
    const int n = graph->num_vertices;
    const std::vector<char> within = ancestors_of(graph, is_member);
    const children_within table(graph, within);
    parent.assign(static_cast<std::size_t>(n), -1);
    TREE tree;
    for (int s = 0; s < n; ++s) {
        if (!within[s] || !may_join(table, s, is_member))
            continue;
        // Every descent path from s to a member runs through ancestors of that member alone, so
        // the members keep the labels they would have in the whole arborescence.
        tree.arborescence(graph, s, table);
        label_descendants(graph, &tree, s);
        visit(tree, s);
        for (int i = 0; i < tree.num_reached; ++i)
            parent[tree.pre_to_vertex[i]] = -1;
    }
    tree.dealloc_tree(n);
    parent = {};
}

// Root k is roots[k]; its members, each with its label and sorted by label, are
// members[first[k]] .. members[first[k + 1] - 1].
struct JUNCTION::joined_members {
    std::vector<int> roots;
    std::vector<std::size_t> first{0};
    std::vector<std::pair<int, int>> members;  // (label, member)

    // Calls visit(a, b, s) for each pair a < b of members that a root s joins, root after root
    // ascending: s joins exactly the members of different labels, each group with every later one.
    template <typename Visit>
    void for_each_pair(Visit visit) const
    {
        for (std::size_t k = 0; k < roots.size(); ++k) {
            const int s = roots[k];
            for (std::size_t group = first[k]; group < first[k + 1];) {
                std::size_t next = group;
                while (next < first[k + 1] && members[next].first == members[group].first)
                    ++next;
                for (std::size_t i = group; i < next; ++i)
                    for (std::size_t j = next; j < first[k + 1]; ++j) {
                        const int a = members[i].second, b = members[j].second;
                        visit(std::min(a, b), std::max(a, b), s);
                    }
                group = next;
            }
        }
    }
};

namespace {

// The junctions s of the pairs (a, b) by partner b: those of b are entries[first[b]] ..
// entries[first[b + 1] - 1], in the order they were made.
struct entries_by_partner {
    struct a_and_s {
        int a;
        int s;
    };
    std::vector<std::size_t> first;
    std::vector<a_and_s> entries;
};

// The pairs that the roots join (a joined_members), counted by partner, then placed.
template <typename Pairs>
entries_by_partner place_by_partner(const Pairs& joined, std::size_t n)
{
    place_counts partners(n);
    joined.for_each_pair([&](int, int b, int) { partners.count(static_cast<std::size_t>(b)); });
    partners.start_placing();
    entries_by_partner by_b;
    by_b.entries.resize(partners.total());
    joined.for_each_pair([&](int a, int b, int s) {
        by_b.entries[partners.spot(static_cast<std::size_t>(b))] = {a, s};
    });
    by_b.first = partners.take_first();
    return by_b;
}

}  // namespace

void JUNCTION::store(const joined_members& joined)
{
    // The entries are made in root order, so s ascends wherever they are placed in that order:
    // placed by b first, then, b after b, in row a, they end up by a, b and s, with no sort.
    alloc_mem_junctions(num_vertices);
    const std::size_t n = static_cast<std::size_t>(num_vertices);
    const entries_by_partner by_b = place_by_partner(joined, n);
    const std::vector<std::size_t>& b_first = by_b.first;
    // Where row a is being filled: its next entry and next cell, and the partner of its last cell.
    struct row_end {
        std::size_t entry;
        std::size_t cell;
        int partner;
    };
    std::vector<row_end> rows(n, row_end{0, 0, -1});
    // Each row's entries and cells (a cell for each partner b) counted, then placed.
    for (std::size_t b = 0; b < n; ++b)
        for (std::size_t e = b_first[b]; e < b_first[b + 1]; ++e) {
            row_end& row = rows[static_cast<std::size_t>(by_b.entries[e].a)];
            ++row.entry;
            if (row.partner != static_cast<int>(b)) {
                row.partner = static_cast<int>(b);
                ++row.cell;
            }
        }
    std::size_t entries = 0;
    for (std::size_t a = 0; a < n; ++a) {
        const row_end counted = rows[a];
        rows[a] = {entries, row_first[a], -1};
        entries += counted.entry;
        row_first[a + 1] = row_first[a] + counted.cell;
    }
    const std::size_t cells = row_first[n];
    cell_partner.resize(cells);
    cell_first.resize(cells + 1);
    cell_first[cells] = b_first[n];
    cell_junctions.resize(b_first[n]);
    for (std::size_t b = 0; b < n; ++b)
        for (std::size_t e = b_first[b]; e < b_first[b + 1]; ++e) {
            row_end& row = rows[static_cast<std::size_t>(by_b.entries[e].a)];
            if (row.partner != static_cast<int>(b)) {
                row.partner = static_cast<int>(b);
                cell_partner[row.cell] = row.partner;
                cell_first[row.cell++] = row.entry;
            }
            cell_junctions[row.entry++] = by_b.entries[e].s;
        }
}

void JUNCTION::junctions_among(const GRAPH* graph, const std::vector<int>& members)
{
    const std::size_t n = static_cast<std::size_t>(graph->num_vertices);
    num_vertices = graph->num_vertices;
    std::vector<char> is_member(n, 0);
    for (int m : members)
        is_member[m] = 1;
    joined_members joined;
    label_member_roots(graph, is_member, [&](const TREE& tree, int s) {
        const std::size_t from = joined.members.size();
        for (int i = 0; i < tree.num_reached; ++i) {
            const int v = tree.pre_to_vertex[i];
            if (is_member[v])
                joined.members.push_back({parent[v], v});
        }
        std::sort(joined.members.begin() + static_cast<std::ptrdiff_t>(from), joined.members.end());
        joined.roots.push_back(s);
        joined.first.push_back(joined.members.size());
    });
    store(joined);
}

void JUNCTION::all_pairs_all_junctions(const GRAPH* graph)
{
    check_descent(graph);
    std::vector<int> everyone(static_cast<std::size_t>(graph->num_vertices));
    std::iota(everyone.begin(), everyone.end(), 0);
    junctions_among(graph, everyone);
}
