/*
 * Finds the junctions of one pair a, b by computing immediate dominators over the ancestors of a
 * and b only. find marks and lists b's ancestors and then a's, and both calls report whether one
 * end descends from the other. It then visits the listed vertices, setting dominator_ and depth_
 * from each vertex's marked children. The marks, the list and both arrays are kept between calls,
 * and each find starts a new round of marks.
 */
#include "pair_junctions.h"

#include <algorithm>

pair_junctions::pair_junctions(const GRAPH* graph)
    : graph_(graph),
      dominator_(static_cast<std::size_t>(graph->num_vertices)),
      depth_(static_cast<std::size_t>(graph->num_vertices))
{
}

// Works breadth-first over in_list, starting from the entries this call adds, so a second call
// lists only ancestors that the first call did not reach.
bool pair_junctions::mark_ancestors(int a, int other)
{
    bool met_other = false;
    std::size_t first = ancestors_.size();
    if (marked_.mark_new(a))
        ancestors_.push_back(a);
    for (std::size_t k = first; k < ancestors_.size(); ++k)
        for (int p : graph_->in_list[ancestors_[k]]) {
            // This is checked for every parent met, even one already marked, so it also catches
            // other when it was marked by an earlier call.
            met_other = met_other || p == other;
            if (marked_.mark_new(p))
                ancestors_.push_back(p);
        }
    return met_other;
}

// Lifts the deeper vertex to its dominator until the two meet. Because start has depth 0, they
// meet at start at the latest.
int pair_junctions::common_dominator(int x, int y) const
{
    while (x != y) {
        if (depth_of(x) < depth_of(y))
            std::swap(x, y);
        x = dominator_[x];
    }
    return x;
}

void pair_junctions::find(int a, int b, std::vector<int>& out)
{
    out.clear();
    marked_.next_round(static_cast<std::size_t>(graph_->num_vertices));
    ancestors_.clear();
    mark_ancestors(b, -1);
    // This must be read before a's ancestors are marked, because a is marked from then on.
    const bool a_above_b = marked_.marked(a);
    const bool b_above_a = mark_ancestors(a, b);

    // Dominators from the start upwards: the immediate dominator of a vertex is the common
    // dominator of the vertices the arcs up come from, its marked children.
    auto within = [this](int v) { return marked_.marked(v); };
    walk_.run(graph_, ancestors_, within, [&](int v) {
        // a and b hang from the start directly, and -2 stands for no marked child seen yet. The
        // dominators of children must already be set here, since this step reads them.
        int dominator = v == a || v == b ? start : -2;
        for (int c : graph_->out_list[v])
            if (marked_.marked(c))
                dominator = dominator == -2 ? c : common_dominator(dominator, c);
        dominator_[v] = dominator;
        depth_[v] = depth_of(dominator) + 1;
        // Only here do the two paths share nothing but v. a and b are added below, by descent
        // alone.
        if (dominator == start && v != a && v != b)
            out.push_back(v);
    });
    if (a_above_b)
        out.push_back(a);
    if (b_above_a)
        out.push_back(b);
    std::sort(out.begin(), out.end());
}
