#ifndef CYCLOR_PATHS_H
#define CYCLOR_PATHS_H

#include "descent_marks.h"
#include "graph.h"

#include <cstdio>
#include <string>
#include <vector>

constexpr int max_paths_by_vertex_pair = 10;

// All descent paths from one vertex s down to one vertex t, at most max_paths_by_vertex_pair.
class PATHS {
public:
    std::vector<std::vector<int>> paths;  // path i runs from s (first) to t (last)
    int s = -1;
    int t = -1;
    int num_paths = 0;
    int max_paths = 0;
    //! The marks the walks use, kept for the walks after them; when null, each walk makes its own.
    descent_marks* marks = nullptr;

    void alloc_paths();
    void dealloc_paths();
    // Ends the program when a further path is found while the table is full.
    void all_simple_paths(const GRAPH* graph, int s, int t);
    // Walks down from v with path as the stack of the walk, so any depth of descent is walked;
    // only vertices from which t can be reached are entered (all_simple_paths marks them).
    void s_t_dag_paths(const GRAPH* graph, int v, int t, std::vector<int>& path, int* count);

    // The tests and writers below serve the further code and lie in further/; the ring searches
    // take their chains from path_texts and chain_builder.

    // Path i of this set and path j of other share no vertex but other's s.
    bool inter_equal_s(const PATHS* other, int i, int j) const;
    // Path i of this set and path j of other share no vertex.
    bool inter_empty(const PATHS* other, int i, int j) const;

    // The text of a chain, appended to out: this set holds the paths from the junction to the
    // chain's first end u, other those to its second end v. Its members from u up to the junction
    // and down to v, each as "%04d ", and its kin-type letters.
    void append_members(std::string& out, const GRAPH* graph, int i, const PATHS* other, int j) const;
    void append_letters(std::string& out, const GRAPH* graph, int i, const PATHS* other, int j) const;

    // Chain writers, with the same roles of the two sets. None writes a line end.
    void print_paths(std::FILE* out, const GRAPH* graph, int i, const PATHS* other, int j) const;
    void print_paths_relatives(std::FILE* out, const GRAPH* graph, int i, const PATHS* other, int j) const;
    void print_paths_relatives_with_afim(std::FILE* out, const GRAPH* graph, int i, const PATHS* other, int j) const;

    // The same three writers on standard output.
    void print_paths(const GRAPH* graph, int i, const PATHS* other, int j) const;
    void print_paths_relatives(const GRAPH* graph, int i, const PATHS* other, int j) const;
    void print_paths_relatives_with_afim(const GRAPH* graph, int i, const PATHS* other, int j) const;

    // Dumps on standard output: every path under a heading, path i as vertices, path i as
    // individual numbers.
    void print_paths() const;
    void print_paths(int i) const;
    void print_paths(const GRAPH* graph, int i) const;

private:
    const target_marks* walk_marks_ = nullptr;  // those of the walk under way
    const arc_lists* walk_lists_ = nullptr;     // the children it reads
    std::vector<int> walk_path_;
    std::vector<std::size_t> next_child_;  // per vertex of the walk's path, the next child to try
};

// The pieces of a chain's text that one descent path gives, s first and t last, appended to out
// (which takes them with +=): its members from t up to s, and from below s down to t, each as
// "%04d "; the kin-type letters of its steps up from t to s, and of its steps down from s to t.
template <typename Text>
void append_members_up(Text& out, const GRAPH* graph, const std::vector<int>& path)
{
    for (auto x = path.rbegin(); x != path.rend(); ++x)
        out += graph->member_text(*x);
}
template <typename Text>
void append_members_down(Text& out, const GRAPH* graph, const std::vector<int>& path)
{
    for (std::size_t k = 1; k < path.size(); ++k)
        out += graph->member_text(path[k]);
}
template <typename Text>
void append_letters_up(Text& out, const GRAPH* graph, const std::vector<int>& path)
{
    for (std::size_t k = path.size() - 1; k-- > 0;)
        out += graph->gender[path[k]] == 'm' ? 'F' : 'M';
}
template <typename Text>
void append_letters_down(Text& out, const GRAPH* graph, const std::vector<int>& path)
{
    for (std::size_t k = 1; k < path.size(); ++k)
        out += graph->gender[path[k]] == 'm' ? 'S' : 'D';
}

// The letter of the marriage step out of a chain's second end: W for a man's wife, H for a
// woman's husband.
char marriage_letter(const GRAPH* graph, int spouse);

#endif
