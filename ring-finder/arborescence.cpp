/*
 * Builds depth-first arborescences of a descent graph with an explicit stack, numbering each
 * vertex in pre- and post-order. It records the arcs that fall outside the tree and ends the
 * program with a report when an arc closes a cycle. A TREE sized for the graph is reused between
 * roots by clearing only what the last root reached. check_descent first finds, bottom up, whether
 * any vertex lies above a cycle, and only then builds the one tree that reports it.
 */
#include "arborescence.h"

#include "bottom_up_walk.h"
#include "program_stops.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <vector>

// Shared counters, reset by each arborescence call before its walk.
int cpre = 0;
int cpost = 0;

namespace {

// Waits for Enter when someone sits at a terminal; never waits otherwise.
void pause_on_terminal()
{
    // Without a terminal on standard input the program exits at once rather than blocking.
    if (!isatty(STDIN_FILENO))
        return;
    std::fputs("Press Enter to continue . . .", stdout);
    std::fflush(stdout);
    int c;
    // Reads up to the newline or end of input, so a closed input also lets it go on.
    while ((c = std::getchar()) != EOF && c != '\n') {
    }
}

// u is the head and v the tail of the arc that closes the cycle. The viewer recognises the first
// line of the report (viewer/src/ring_finder_output.cpp).
[[noreturn]] void report_cycle(const GRAPH* graph, const TREE* tree, int u, int v)
{
    std::printf("A cycle has been found!!! It is not allowed. Please remove it.\n");
    // The cycle is printed from the tail back to the head along tree_parent. For example, if u has
    // child a with child v, and v has an arc to u, this prints v <- a <- and then u <- v.
    for (int x = v; x != u; x = tree->tree_parent[x])
        std::printf("%d <- ", graph->ind[x]);
    std::printf("%d <- %d\n", graph->ind[u], graph->ind[v]);
    std::fflush(stdout);
    pause_on_terminal();
    std::exit(failure_status);
}

void print_row(const char* heading, const std::vector<int>& values, int n)
{
    static const char dashes[] = "-------------------------------";
    std::printf("%s\n%s\n", heading, dashes);
    for (int i = 0; i < n; ++i)
        std::printf("%3d ", i);
    std::printf("\n%s\n", dashes);
    for (int i = 0; i < n; ++i)
        std::printf("%3d ", values[i]);
    std::printf("\n");
}

void print_f_lists(const char* heading, const char* arrow, const std::vector<std::vector<int>>& lists)
{
    std::printf("%s\n", heading);
    for (std::size_t i = 0; i < lists.size(); ++i) {
        if (lists[i].empty())
            continue;
        std::printf("%zu%s", i, arrow);
        for (int x : lists[i])
            std::printf("%d ", x);
        std::printf("\n");
    }
}

}  // namespace

children_within::children_within(const GRAPH* graph, const std::vector<char>& within)
    : first(static_cast<std::size_t>(graph->num_vertices) + 1, 0)
{
    // Offsets are written for every vertex, so a vertex outside `within` gets an empty range,
    // first[v] == first[v + 1].
    for (int v = 0; v < graph->num_vertices; ++v) {
        if (within[v])
            for (int c : graph->out_list[v])
                if (within[c])
                    children.push_back(c);
        first[static_cast<std::size_t>(v) + 1] = children.size();
    }
}

void TREE::alloc_mem_init_tree(int n)
{
    std::size_t size = static_cast<std::size_t>(n);
    // -1 marks a vertex that is not reached or has not been numbered yet.
    for (auto* a : {&tree_parent, &pre, &post, &menor_post, &maior_pre, &post_to_vertex, &pre_to_vertex})
        a->assign(size, -1);
    f_in.assign(size, {});
    f_out.assign(size, {});
    f_in_count.assign(size, 0);
    f_out_count.assign(size, 0);
    num_reached = 0;
}

void TREE::dealloc_tree(int)
{
    for (auto* a : {&tree_parent, &pre, &post, &menor_post, &maior_pre, &post_to_vertex, &pre_to_vertex, &f_in_count,
                    &f_out_count})
        *a = {};
    f_in = {};
    f_out = {};
    num_reached = 0;
}

void TREE::reset_reached()
{
    // Only the vertices the last root reached are cleared, found through pre_to_vertex, so reuse
    // costs the last tree's size, not the graph's.
    for (int k = 0; k < num_reached; ++k) {
        int x = pre_to_vertex[k];
        tree_parent[x] = pre[x] = post[x] = menor_post[x] = maior_pre[x] = -1;
        f_in[x].clear();
        f_out[x].clear();
        f_in_count[x] = f_out_count[x] = 0;
        post_to_vertex[k] = pre_to_vertex[k] = -1;
    }
    num_reached = 0;
}

void TREE::arborescence(const GRAPH* graph, int r)
{
    // A tree whose vectors already match the graph is reused; any other size is allocated afresh.
    if (static_cast<int>(pre.size()) == graph->num_vertices)
        reset_reached();
    else
        alloc_mem_init_tree(graph->num_vertices);
    root = r;
    cpre = 0;
    cpost = 0;
    dfs_rec(graph, r);
    // cpre has counted one pre number per vertex entered, so it equals the number of vertices
    // reached.
    num_reached = cpre;
}

void TREE::arborescence(const GRAPH* graph, int r, const children_within& table)
{
    // The table is used only during this walk and is cleared afterwards, so a later plain call
    // sees every child.
    table_ = &table;
    arborescence(graph, r);
    table_ = nullptr;
}

void TREE::enter(int v)
{
    pre_to_vertex[cpre] = v;
    pre[v] = cpre++;
    // The next post number to be given is the smallest any vertex of v's subtree will get, since
    // the whole subtree leaves before v.
    menor_post[v] = cpost;
}

void TREE::leave(int v)
{
    // Every pre number given since v was entered belongs to its subtree, so the last one given is
    // the subtree's largest.
    maior_pre[v] = cpre - 1;
    post_to_vertex[cpost] = v;
    post[v] = cpost++;
}

range<int> TREE::children_of(const GRAPH* graph, int x) const
{
    if (table_ != nullptr)
        return table_->of(x);
    const std::vector<int>& children = graph->out_list[x];
    return {children.data(), children.data() + children.size()};
}

void TREE::dfs_rec(const GRAPH* graph, int v)
{
    enter(v);
    dfs_stack_.assign(1, {v, children_of(graph, v)});
    while (!dfs_stack_.empty()) {
        dfs_frame& top = dfs_stack_.back();
        const int x = top.v;
        if (top.children_left.empty()) {
            leave(x);
            dfs_stack_.pop_back();
            continue;
        }
        const int u = *top.children_left.first++;
        // An unnumbered child becomes a tree child and is pushed; its own children are walked
        // before x goes on.
        if (pre[u] == -1) {
            tree_parent[u] = x;
            enter(u);
            dfs_stack_.push_back({u, children_of(graph, u)});
        } else if (post[u] == -1) {
            report_cycle(graph, this, u, x);
        } else {
            // A child already left is reached by a second path, and the arc is kept in both F
            // lists.
            f_in[u].push_back(x);
            ++f_in_count[u];
            f_out[x].push_back(u);
            ++f_out_count[x];
        }
    }
}

void check_descent(const GRAPH* graph)
{
    // Each vertex once all its children are reached, starting from those without children: what is
    // never reached reaches a cycle.
    const std::size_t n = static_cast<std::size_t>(graph->num_vertices);
    std::vector<int> everyone(n);
    std::iota(everyone.begin(), everyone.end(), 0);
    std::vector<char> reached(n, 0);
    // Every vertex is in the set, so a vertex is visited only when all its children have been.
    bottom_up_walk().run(
        graph, everyone, [](int) { return true; }, [&](int v) { reached[v] = 1; });
    for (int v = 0; v < graph->num_vertices; ++v)
        if (!reached[v]) {
            // An unreached vertex has a child that is also unreached, so following such children
            // leads to a cycle. The walk from v therefore meets an arc into its own stack, and
            // report_cycle exits the program.
            TREE tree;
            tree.arborescence(graph, v);  // meets the cycle and ends the program
            return;
        }
}

void TREE::print_tree(int n) const
{
    print_row("Parents:", tree_parent, n);
    std::printf("(pre,post)\n");
    for (int i = 0; i < n; ++i)
        std::printf("%4d: (%4d,%4d)\n", i, pre[i], post[i]);
    print_row("post-to-vertex:", post_to_vertex, n);
    print_row("pre-to-vertex:", pre_to_vertex, n);
    print_row("menor-post:", menor_post, n);
    print_row("maior-pre:", maior_pre, n);
    print_f_lists("Tree F list - in", "<-", f_in);
    print_f_lists("Tree F list - out", "->", f_out);
}
