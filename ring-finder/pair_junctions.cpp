#include "pair_junctions.h"

#include <algorithm>

pair_junctions::pair_junctions(const GRAPH* graph)
    : graph_(graph),
      marked_(static_cast<std::size_t>(graph->num_vertices), 0),
      children_left_(static_cast<std::size_t>(graph->num_vertices)),
      dominator_(static_cast<std::size_t>(graph->num_vertices)),
      depth_(static_cast<std::size_t>(graph->num_vertices))
{
}

bool pair_junctions::mark_ancestors(int a, int other)
{
    bool met_other = false;
    std::size_t first = ancestors_.size();
    if (marked_[a] != round_) {
        marked_[a] = round_;
        ancestors_.push_back(a);
    }
    for (std::size_t k = first; k < ancestors_.size(); ++k)
        for (int p : graph_->in_list[ancestors_[k]]) {
            met_other = met_other || p == other;
            if (marked_[p] != round_) {
                marked_[p] = round_;
                ancestors_.push_back(p);
            }
        }
    return met_other;
}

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
    if (++round_ == 0) {
        std::fill(marked_.begin(), marked_.end(), 0);
        round_ = 1;
    }
    ancestors_.clear();
    mark_ancestors(b, -1);
    const bool a_above_b = marked_[a] == round_;
    const bool b_above_a = mark_ancestors(a, b);

    // Dominators from the start upwards, each vertex once all its marked children are done: its
    // immediate dominator is the common dominator of the vertices the arcs up come from.
    ready_.clear();
    for (int v : ancestors_) {
        children_left_[v] = 0;
        for (int c : graph_->out_list[v])
            children_left_[v] += marked_[c] == round_ ? 1 : 0;
        if (children_left_[v] == 0)
            ready_.push_back(v);
    }
    while (!ready_.empty()) {
        const int v = ready_.back();
        ready_.pop_back();
        int dominator = v == a || v == b ? start : -2;
        for (int c : graph_->out_list[v])
            if (marked_[c] == round_)
                dominator = dominator == -2 ? c : common_dominator(dominator, c);
        dominator_[v] = dominator;
        depth_[v] = depth_of(dominator) + 1;
        if (dominator == start && v != a && v != b)
            out.push_back(v);
        for (int p : graph_->in_list[v])
            if (marked_[p] == round_ && --children_left_[p] == 0)
                ready_.push_back(p);
    }
    if (a_above_b)
        out.push_back(a);
    if (b_above_a)
        out.push_back(b);
    std::sort(out.begin(), out.end());
}
