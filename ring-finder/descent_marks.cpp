#include "descent_marks.h"

#include "paths.h"

#include <algorithm>

void target_marks::mark_ancestors(const GRAPH* graph, int t)
{
    target_ = t;
    marks_.next_round(static_cast<std::size_t>(graph->num_vertices));
    marks_.mark(t);
    ancestors_.assign(1, t);
    for (std::size_t k = 0; k < ancestors_.size(); ++k)
        for (int p : graph->in_list[ancestors_[k]])
            if (marks_.mark_new(p))
                ancestors_.push_back(p);
}

void descent_marks::use_graph(const GRAPH* graph)
{
    if (graph == graph_)
        return;
    graph_ = graph;
    for (target_marks& m : marks_)
        m = {};
    std::fill(std::begin(last_used_), std::end(last_used_), 0);
    crowded_known_.assign(static_cast<std::size_t>(graph->num_vertices), 0);
    crowded_.assign(static_cast<std::size_t>(graph->num_vertices), {});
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
    marks_[oldest].mark_ancestors(graph, t);
    last_used_[oldest] = ++uses_;
    return marks_[oldest];
}

std::vector<int> descent_marks::crowded_ancestors(const GRAPH* graph, const target_marks& marks)
{
    // The paths of each ancestor are those of its marked children, each child counted once for every
    // arc to it.
    constexpr unsigned char past_limit = max_paths_by_vertex_pair + 1;
    paths_to_target_.resize(static_cast<std::size_t>(graph->num_vertices));
    std::vector<int> crowded;
    auto within = [&marks](int v) { return marks.reaches(v); };
    walk_.run(graph, marks.ancestors(), within, [&](int v) {
        int paths = v == marks.target() ? 1 : 0;
        for (int c : graph->out_list[v])
            if (marks.reaches(c))
                paths = std::min<int>(past_limit, paths + paths_to_target_[c]);
        paths_to_target_[v] = static_cast<unsigned char>(paths);
        if (paths > max_paths_by_vertex_pair)
            crowded.push_back(v);
    });
    std::sort(crowded.begin(), crowded.end());
    return crowded;
}

bool descent_marks::too_many_paths(const GRAPH* graph, int s, int t)
{
    use_graph(graph);
    if (!crowded_known_[t]) {
        crowded_[t] = crowded_ancestors(graph, towards(graph, t));
        crowded_known_[t] = 1;
    }
    return std::binary_search(crowded_[t].begin(), crowded_[t].end(), s);
}
