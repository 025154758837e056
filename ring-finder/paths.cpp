#include "paths.h"

#include "program_stops.h"

#include <algorithm>
#include <optional>

void PATHS::alloc_paths()
{
    max_paths = max_paths_by_vertex_pair;
    // Lists left by a filling before are emptied and keep their storage for this one.
    paths.resize(static_cast<std::size_t>(max_paths));
    for (std::vector<int>& path : paths)
        path.clear();
    num_paths = 0;
}

void PATHS::dealloc_paths()
{
    paths = {};
}

void PATHS::all_simple_paths(const GRAPH* graph, int from, int to)
{
    std::optional<descent_marks> own;  // made only for a walk without marks to keep
    descent_marks& used = marks != nullptr ? *marks : own.emplace();
    walk_marks_ = &used.towards(graph, to);
    walk_lists_ = &used.lists();
    int count = 0;
    walk_path_.clear();
    if (walk_marks_->reaches(from))
        s_t_dag_paths(graph, from, to, walk_path_, &count);
    walk_marks_ = nullptr;
    walk_lists_ = nullptr;
    num_paths = count;
    s = from;
    t = to;
}

void PATHS::s_t_dag_paths(const GRAPH* /*graph*/, int v, int to, std::vector<int>& path, int* count)
{
    // path holds the walk from v down to the vertex being visited; next_child_ the place of the
    // next child to try at each of its vertices. The children are read from the graph's arc lists
    // that all_simple_paths took with the marks.
    const std::size_t base = path.size();
    path.push_back(v);
    next_child_.assign(1, 0);
    while (path.size() > base) {
        const int x = path.back();
        std::size_t& k = next_child_.back();
        if (x == to) {
            // The descendants of t are not entered. The viewer recognises the path limit's line
            // below (viewer/src/ring_finder_output.cpp).
            if (*count == max_paths)
                stop_on_data("Aumente a constante max_paths_by_vertex_pair.\n");
            paths[static_cast<std::size_t>(*count)] = path;
            ++*count;
            k = walk_lists_->children(x).size();
        }
        const range<int> children = walk_lists_->children(x);
        while (k < children.size() && !walk_marks_->reaches(children[k]))
            ++k;
        if (k == children.size()) {
            path.pop_back();
            next_child_.pop_back();
            continue;
        }
        path.push_back(children[k++]);
        next_child_.push_back(0);
    }
}

char marriage_letter(const GRAPH* graph, int spouse)
{
    return graph->gender[spouse] == 'm' ? 'W' : 'H';
}
