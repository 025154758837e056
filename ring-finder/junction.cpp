#include "junction.h"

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
    auto row_begin = cell_partner.begin() + static_cast<std::ptrdiff_t>(row_first[a]);
    auto row_end = cell_partner.begin() + static_cast<std::ptrdiff_t>(row_first[a + 1]);
    auto found = std::lower_bound(row_begin, row_end, b);
    return found == row_end || *found != b ? -1 : found - cell_partner.begin();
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
bool may_join(const GRAPH* graph, int s, const std::vector<char>& is_member, const std::vector<char>& within)
{
    int first = -1;
    for (int c : graph->out_list[s]) {
        if (!within[c] || c == first)
            continue;
        if (first != -1 || is_member[s])
            return true;
        first = c;
    }
    return false;
}

std::uint64_t pending_entry(int b, int s)
{
    return static_cast<std::uint64_t>(b) << 32 | static_cast<std::uint32_t>(s);
}

}  // namespace

void JUNCTION::label_member_roots(const GRAPH* graph, const std::vector<char>& is_member,
                                  const std::function<void(const TREE& tree, int s)>& visit)
{
    const int n = graph->num_vertices;
    const std::vector<char> within = ancestors_of(graph, is_member);
    parent.assign(static_cast<std::size_t>(n), -1);
    TREE tree;
    for (int s = 0; s < n; ++s) {
        if (!within[s] || !may_join(graph, s, is_member, within))
            continue;
        // Every descent path from s to a member runs through ancestors of that member alone, so
        // the members keep the labels they would have in the whole arborescence.
        tree.arborescence(graph, s, within);
        label_descendants(graph, &tree, s);
        visit(tree, s);
        for (int i = 0; i < tree.num_reached; ++i)
            parent[tree.pre_to_vertex[i]] = -1;
    }
    tree.dealloc_tree(n);
    parent = {};
}

void JUNCTION::store(pending_rows& rows)
{
    alloc_mem_junctions(num_vertices);
    std::size_t entries = 0;
    for (const auto& row : rows)
        entries += row.size();
    cell_junctions.reserve(entries);
    for (std::size_t a = 0; a < rows.size(); ++a) {
        std::vector<std::uint64_t>& row = rows[a];
        std::sort(row.begin(), row.end());
        for (std::size_t e = 0; e < row.size(); ++e) {
            const int b = static_cast<int>(row[e] >> 32);
            if (e == 0 || b != static_cast<int>(row[e - 1] >> 32)) {
                cell_partner.push_back(b);
                cell_first.push_back(cell_junctions.size());
            }
            cell_junctions.push_back(static_cast<int>(row[e] & 0xffffffffu));
            cell_first.back() = cell_junctions.size();
        }
        row_first[a + 1] = cell_partner.size();
        row = {};
    }
}

void JUNCTION::junctions_among(const GRAPH* graph, const std::vector<int>& members)
{
    const std::size_t n = static_cast<std::size_t>(graph->num_vertices);
    num_vertices = graph->num_vertices;
    std::vector<char> is_member(n, 0);
    for (int m : members)
        is_member[m] = 1;
    pending_rows rows(n);
    std::vector<std::pair<int, int>> reached;  // (label, member)
    label_member_roots(graph, is_member, [&](const TREE& tree, int s) {
        reached.clear();
        for (int i = 0; i < tree.num_reached; ++i) {
            const int v = tree.pre_to_vertex[i];
            if (is_member[v])
                reached.push_back({parent[v], v});
        }
        // s joins exactly the members of different labels: each group with every later one.
        std::sort(reached.begin(), reached.end());
        for (std::size_t group = 0; group < reached.size();) {
            std::size_t next = group;
            while (next < reached.size() && reached[next].first == reached[group].first)
                ++next;
            for (std::size_t i = group; i < next; ++i)
                for (std::size_t j = next; j < reached.size(); ++j) {
                    const int a = reached[i].second, b = reached[j].second;
                    rows[std::min(a, b)].push_back(pending_entry(std::max(a, b), s));
                }
            group = next;
        }
    });
    store(rows);
}

void JUNCTION::all_pairs_all_junctions(const GRAPH* graph)
{
    check_descent(graph);
    std::vector<int> everyone(static_cast<std::size_t>(graph->num_vertices));
    std::iota(everyone.begin(), everyone.end(), 0);
    junctions_among(graph, everyone);
}
