#include "descent_marks.h"

#include "paths.h"

#include <algorithm>

void target_marks::mark_ancestors(const arc_lists& lists, word* words, int t)
{
    for (int v : ancestors_)
        words[v] &= static_cast<word>(~bit_);
    target_ = t;
    words[t] |= bit_;
    ancestors_.assign(1, t);
    for (std::size_t k = 0; k < ancestors_.size(); ++k)
        for (int p : lists.parents(ancestors_[k]))
            if ((words[p] & bit_) == 0) {
                words[p] |= bit_;
                ancestors_.push_back(p);
            }
}

void descent_marks::use_graph(const GRAPH* graph)
{
    if (graph == graph_)
        return;
    graph_ = graph;
    lists_.build(graph);
    words_.assign(static_cast<std::size_t>(graph->num_vertices), 0);
    for (int k = 0; k < kept_targets; ++k) {
        marks_[k] = {};
        marks_[k].bit_ = static_cast<target_marks::word>(1u << k);
        marks_[k].words_ = words_.data();
    }
    std::fill(std::begin(last_used_), std::end(last_used_), 0);
    crowding_.clear();
}

const target_marks& descent_marks::towards(const GRAPH* graph, int t)
{
    use_graph(graph);
    int oldest = 0;
    for (int k = 0; k < kept_targets; ++k) {
        if (last_used_[k] != 0 && marks_[k].target() == t) {
            last_used_[k] = ++uses_;
            return marks_[k];
        }
        if (last_used_[k] < last_used_[oldest])
            oldest = k;
    }
    marks_[oldest].mark_ancestors(lists_, words_.data(), t);
    last_used_[oldest] = ++uses_;
    return marks_[oldest];
}

void descent_marks::count_paths_from_roots(const GRAPH* graph)
{
    // Parents before children (a vertex is taken once all its parents are); the vertices of a cycle,
    // and those below one, are never taken and keep a count past the limit.
    constexpr unsigned char past_limit = max_paths_by_vertex_pair + 1;
    const auto n = static_cast<std::size_t>(graph->num_vertices);
    std::vector<unsigned char> paths(n, past_limit);
    std::vector<int> parents_left(n), order;
    for (int v = 0; v < graph->num_vertices; ++v) {
        parents_left[v] = static_cast<int>(graph->in_list[v].size());
        if (parents_left[v] == 0) {
            paths[v] = 1;
            order.push_back(v);
        }
    }
    for (std::size_t k = 0; k < order.size(); ++k)
        for (int c : graph->out_list[order[k]])
            if (--parents_left[c] == 0) {
                int sum = 0;
                for (int p : graph->in_list[c])
                    sum = std::min<int>(past_limit, sum + paths[p]);
                paths[c] = static_cast<unsigned char>(sum);
                order.push_back(c);
            }
    // Each path from s to t follows some path from a root to s, so t has as many paths from the
    // roots at least as from any one ancestor.
    crowding_.resize(n);
    for (std::size_t v = 0; v < n; ++v)
        crowding_[v] = paths[v] > max_paths_by_vertex_pair ? crowding::unknown : crowding::none;
    crowded_.assign(n, {});
}

const std::vector<int>& descent_marks::crowded_ancestors(const GRAPH* graph, int t)
{
    if (crowding_.empty())
        count_paths_from_roots(graph);
    std::vector<int>& crowded = crowded_[t];
    if (crowding_[t] != crowding::unknown)
        return crowded;
    // The paths of each ancestor are those of its marked children, each child counted once for every
    // arc to it.
    constexpr unsigned char past_limit = max_paths_by_vertex_pair + 1;
    const target_marks& marks = towards(graph, t);
    paths_to_target_.resize(static_cast<std::size_t>(graph->num_vertices));
    auto within = [&marks](int v) { return marks.reaches(v); };
    walk_.run(graph, marks.ancestors(), within, [&](int v) {
        int paths = v == t ? 1 : 0;
        for (int c : graph->out_list[v])
            if (marks.reaches(c))
                paths = std::min<int>(past_limit, paths + paths_to_target_[c]);
        paths_to_target_[v] = static_cast<unsigned char>(paths);
        if (paths > max_paths_by_vertex_pair)
            crowded.push_back(v);
    });
    std::sort(crowded.begin(), crowded.end());
    crowding_[t] = crowded.empty() ? crowding::none : crowding::some;
    return crowded;
}

bool descent_marks::too_many_paths(const GRAPH* graph, int s, int t)
{
    use_graph(graph);
    const std::vector<int>& crowded = crowded_ancestors(graph, t);
    return std::binary_search(crowded.begin(), crowded.end(), s);
}

bool descent_marks::count_too_many_paths_to(const GRAPH* graph, int t)
{
    use_graph(graph);
    return !crowded_ancestors(graph, t).empty();
}
