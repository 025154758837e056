#include "paths.h"

#include "program_stops.h"

#include <algorithm>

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

namespace {

// t and its ancestors, marked so that a walk down from s enters only the vertices from which t can
// be reached: the same paths in the same order, without walking every other descendant.
struct target_marks {
    const GRAPH* graph = nullptr;
    int target = -1;
    unsigned long long last_used = 0;
    std::vector<unsigned> mark;
    unsigned round = 0;
    std::vector<int> ancestors;  // t and the marked ancestors
    // Per ancestor, its number of paths to t up to one past the limit (count_paths).
    std::vector<unsigned char> paths_to_target;

    void mark_ancestors(const GRAPH* g, int t);
    bool reaches(int v) const { return mark[v] == round; }
    void count_paths();
};

// The marks of the targets used last, used again while keep_target_marks objects live; those of
// the walk under way.
target_marks marks[16];
unsigned long long uses = 0;
const target_marks* walk_marks = nullptr;
int keeping_marks = 0;  // live keep_target_marks objects

// Per target, while keep_target_marks objects live: whether its ancestors with more paths to it
// than a path set holds are known, and those ancestors, ascending.
const GRAPH* crowded_graph = nullptr;
std::vector<char> crowded_known;
std::vector<std::vector<int>> crowded;
std::vector<std::size_t> next_child;
std::vector<int> children_left;  // of the ancestors being counted, the marked children not yet counted
std::vector<int> counted_ready;
std::vector<int> walk_path;  // the path of the walk under way

void target_marks::mark_ancestors(const GRAPH* g, int t)
{
    graph = g;
    target = t;
    if (mark.size() != static_cast<std::size_t>(g->num_vertices) || ++round == 0) {
        mark.assign(static_cast<std::size_t>(g->num_vertices), 0);
        round = 1;
    }
    mark[t] = round;
    ancestors.assign(1, t);
    for (std::size_t k = 0; k < ancestors.size(); ++k)
        for (int p : g->in_list[ancestors[k]])
            if (mark[p] != round) {
                mark[p] = round;
                ancestors.push_back(p);
            }
}

void target_marks::count_paths()
{
    // Each ancestor once all its marked children are counted: its paths are theirs, each child
    // counted once for every arc to it.
    constexpr unsigned char past_limit = max_paths_by_vertex_pair + 1;
    paths_to_target.resize(mark.size());
    children_left.resize(mark.size());
    counted_ready.clear();
    for (int v : ancestors) {
        paths_to_target[v] = v == target ? 1 : 0;
        children_left[v] = 0;
        for (int c : graph->out_list[v])
            children_left[v] += reaches(c) ? 1 : 0;
        if (children_left[v] == 0)
            counted_ready.push_back(v);
    }
    while (!counted_ready.empty()) {
        const int v = counted_ready.back();
        counted_ready.pop_back();
        for (int p : graph->in_list[v]) {
            paths_to_target[p] =
                static_cast<unsigned char>(std::min<int>(past_limit, paths_to_target[p] + paths_to_target[v]));
            if (--children_left[p] == 0)
                counted_ready.push_back(p);
        }
    }
}

target_marks& marks_towards(const GRAPH* graph, int t)
{
    target_marks* oldest = &marks[0];
    for (target_marks& m : marks) {
        if (keeping_marks > 0 && m.graph == graph && m.target == t) {
            m.last_used = ++uses;
            return m;
        }
        if (m.last_used < oldest->last_used)
            oldest = &m;
    }
    oldest->mark_ancestors(graph, t);
    oldest->last_used = ++uses;
    return *oldest;
}

}  // namespace

keep_target_marks::keep_target_marks()
{
    ++keeping_marks;
}

keep_target_marks::~keep_target_marks()
{
    if (--keeping_marks == 0) {
        for (target_marks& m : marks)
            m.graph = nullptr;
        crowded_graph = nullptr;
        crowded_known = {};
        crowded = {};
    }
}

bool too_many_paths(const GRAPH* graph, int s, int t)
{
    keep_target_marks keep;
    if (crowded_graph != graph || keeping_marks == 1) {
        crowded_graph = graph;
        crowded_known.assign(static_cast<std::size_t>(graph->num_vertices), 0);
        crowded.assign(static_cast<std::size_t>(graph->num_vertices), {});
    }
    if (!crowded_known[t]) {
        target_marks& marks = marks_towards(graph, t);
        marks.count_paths();
        for (int v : marks.ancestors)
            if (marks.paths_to_target[v] > max_paths_by_vertex_pair)
                crowded[t].push_back(v);
        std::sort(crowded[t].begin(), crowded[t].end());
        crowded_known[t] = 1;
    }
    return std::binary_search(crowded[t].begin(), crowded[t].end(), s);
}

void PATHS::all_simple_paths(const GRAPH* graph, int from, int to)
{
    int count = 0;
    walk_path.clear();
    walk_marks = &marks_towards(graph, to);
    if (walk_marks->reaches(from))
        s_t_dag_paths(graph, from, to, walk_path, &count);
    num_paths = count;
    s = from;
    t = to;
}

void PATHS::s_t_dag_paths(const GRAPH* graph, int v, int to, std::vector<int>& path, int* count)
{
    // path holds the walk from v down to the vertex being visited; next_child the place of the
    // next child to try at each of its vertices.
    const std::size_t base = path.size();
    path.push_back(v);
    next_child.assign(1, 0);
    while (path.size() > base) {
        const int x = path.back();
        std::size_t& k = next_child.back();
        if (x == to) {
            // The descendants of t are not entered.
            if (*count == max_paths)
                stop_on_data("Aumente a constante max_paths_by_vertex_pair.\n");
            paths[static_cast<std::size_t>(*count)] = path;
            ++*count;
            k = graph->out_list[x].size();
        }
        const std::vector<int>& children = graph->out_list[x];
        while (k < children.size() && !walk_marks->reaches(children[k]))
            ++k;
        if (k == children.size()) {
            path.pop_back();
            next_child.pop_back();
            continue;
        }
        path.push_back(children[k++]);
        next_child.push_back(0);
    }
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

void PATHS::append_members(std::string& out, const GRAPH* graph, int i, const PATHS* other, int j) const
{
    append_members_up(out, graph, paths[i]);
    append_members_down(out, graph, other->paths[j]);
}

void PATHS::append_letters(std::string& out, const GRAPH* graph, int i, const PATHS* other, int j) const
{
    append_letters_up(out, graph, paths[i]);
    append_letters_down(out, graph, other->paths[j]);
}

char marriage_letter(const GRAPH* graph, int spouse)
{
    return graph->gender[spouse] == 'm' ? 'W' : 'H';
}

namespace {

void write_text(std::FILE* out, const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), out);
}

}  // namespace

void PATHS::print_paths(std::FILE* out, const GRAPH* graph, int i, const PATHS* other, int j) const
{
    std::string text;
    append_members(text, graph, i, other, j);
    write_text(out, text);
}

void PATHS::print_paths_relatives(std::FILE* out, const GRAPH* graph, int i, const PATHS* other, int j) const
{
    std::string text;
    append_letters(text, graph, i, other, j);
    write_text(out, text);
}

void PATHS::print_paths_relatives_with_afim(std::FILE* out, const GRAPH* graph, int i, const PATHS* other, int j) const
{
    std::string text;
    append_letters(text, graph, i, other, j);
    text += marriage_letter(graph, other->paths[j].back());
    write_text(out, text);
}
