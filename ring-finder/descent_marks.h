#ifndef CYCLOR_DESCENT_MARKS_H
#define CYCLOR_DESCENT_MARKS_H

#include "bottom_up_walk.h"
#include "graph.h"
#include "round_marks.h"

#include <cstdint>
#include <vector>

//! A vertex t and its ancestors, marked, so that a walk down from an ancestor s enters only the
//! vertices from which t can be reached: the same paths in the same order, without walking every
//! other descendant of s.
class target_marks {
public:
    void mark_ancestors(const GRAPH* graph, int t);
    int target() const { return target_; }
    bool reaches(int v) const { return marks_.marked(v); }
    //! t and its marked ancestors.
    const std::vector<int>& ancestors() const { return ancestors_; }

private:
    int target_ = -1;
    round_marks<std::uint32_t> marks_;
    std::vector<int> ancestors_;
};

//! The marks of the chain ends that descent paths were sought to last, and the ancestors from which
//! more descent paths lead to an end than a path set holds, kept for the walks and counts that follow.
//! They hold for one graph, which must not change while they are kept; another graph clears them.
class descent_marks {
public:
    //! The marks of t and its ancestors.
    const target_marks& towards(const GRAPH* graph, int t);
    //! Whether all_simple_paths(graph, s, t) would meet more descent paths than a path set holds and
    //! stop the run; told by counting, without seeking the paths.
    bool too_many_paths(const GRAPH* graph, int s, int t);

private:
    static constexpr int kept_targets = 16;

    void use_graph(const GRAPH* graph);
    //! The ancestors of the target of `marks` with more paths to it than a path set holds, ascending.
    std::vector<int> crowded_ancestors(const GRAPH* graph, const target_marks& marks);

    const GRAPH* graph_ = nullptr;
    target_marks marks_[kept_targets];
    unsigned long long last_used_[kept_targets] = {};
    unsigned long long uses_ = 0;
    std::vector<char> crowded_known_;             //!< per target: its crowded ancestors are known
    std::vector<std::vector<int>> crowded_;       //!< per target, those ancestors
    std::vector<unsigned char> paths_to_target_;  //!< per ancestor, up to one past the limit
    bottom_up_walk walk_;
};

#endif
