#include "paths.h"

#include "check.h"

void PATHS::alloc_paths()
{
    max_paths = max_paths_by_vertex_pair;
    paths.assign(static_cast<std::size_t>(max_paths), {});
    num_paths = 0;
}

void PATHS::dealloc_paths()
{
    paths = {};
}

void PATHS::all_simple_paths(const GRAPH* graph, int from, int to)
{
    int count = 0;
    std::vector<int> path;
    s_t_dag_paths(graph, from, to, path, &count);
    num_paths = count;
    s = from;
    t = to;
}

void PATHS::s_t_dag_paths(const GRAPH* graph, int v, int to, std::vector<int>& path, int* count)
{
    path.push_back(v);
    if (v == to) {
        if (*count == max_paths)
            stop_on_data("Aumente a constante max_paths_by_vertex_pair.\n");
        paths[static_cast<std::size_t>(*count)] = path;
        ++*count;
    } else {
        for (int c : graph->out_list[v])
            s_t_dag_paths(graph, c, to, path, count);
    }
    path.pop_back();
}

bool PATHS::inter_equal_s(const PATHS* other, int i, int j) const
{
    for (int a : paths[i])
        for (int b : other->paths[j])
            if (a == b && a != other->s)
                return false;
    return true;
}

bool PATHS::inter_empty(const PATHS* other, int i, int j) const
{
    for (int a : paths[i])
        for (int b : other->paths[j])
            if (a == b)
                return false;
    return true;
}

void PATHS::print_paths(std::FILE* out, const GRAPH* graph, int i, const PATHS* other, int j) const
{
    const std::vector<int>& up = paths[i];
    const std::vector<int>& down = other->paths[j];
    for (auto x = up.rbegin(); x != up.rend(); ++x)
        std::fprintf(out, "%04d ", graph->ind[*x]);
    for (std::size_t k = 1; k < down.size(); ++k)
        std::fprintf(out, "%04d ", graph->ind[down[k]]);
}

void PATHS::print_paths_relatives(std::FILE* out, const GRAPH* graph, int i, const PATHS* other, int j) const
{
    const std::vector<int>& up = paths[i];
    const std::vector<int>& down = other->paths[j];
    for (std::size_t k = up.size() - 1; k-- > 0;)
        std::fputc(graph->gender[up[k]] == 'm' ? 'F' : 'M', out);
    for (std::size_t k = 1; k < down.size(); ++k)
        std::fputc(graph->gender[down[k]] == 'm' ? 'S' : 'D', out);
}

void PATHS::print_paths_relatives_with_afim(std::FILE* out, const GRAPH* graph, int i, const PATHS* other,
                                            int j) const
{
    print_paths_relatives(out, graph, i, other, j);
    std::fputc(graph->gender[other->paths[j].back()] == 'm' ? 'W' : 'H', out);
}
