#ifndef CYCLOR_DESCENT_MARKS_H
#define CYCLOR_DESCENT_MARKS_H

#include "arc_lists.h"
#include "bottom_up_walk.h"
#include "graph.h"

#include <cstdint>
#include <vector>

//! A vertex t and its ancestors, marked, so that a walk down from an ancestor s enters only the
//! vertices from which t can be reached: the same paths in the same order, without walking every
//! other descendant of s. The marks are one bit of each vertex's word in a table that descent_marks
//! shares among the targets it keeps.
class target_marks {
public:
    int target() const { return target_; }
    bool reaches(int v) const { return (words_[v] & bit_) != 0; }
    //! t and its marked ancestors.
    const std::vector<int>& ancestors() const { return ancestors_; }

private:
    friend class descent_marks;
    using word = std::uint16_t;

    //! Marks t and its ancestors with this target's bit in words, after clearing it from those of
    //! the target before.
    void mark_ancestors(const arc_lists& lists, word* words, int t);

    int target_ = -1;
    word bit_ = 0;
    const word* words_ = nullptr;
    std::vector<int> ancestors_;
};

//! The marks of the chain ends that descent paths were sought to last, and the ancestors from which
//! more descent paths lead to an end than a path set holds, kept for the walks and counts that follow.
//! They hold for one graph, which must not change while they are kept; another graph clears them.
class descent_marks {
public:
    descent_marks() = default;
    descent_marks(const descent_marks&) = delete;
    descent_marks& operator=(const descent_marks&) = delete;

    //! The marks of t and its ancestors; they last until the marks of kept_targets other vertices
    //! are asked for.
    const target_marks& towards(const GRAPH* graph, int t);
    //! Whether all_simple_paths(graph, s, t) would meet more descent paths than a path set holds and
    //! stop the run; told by counting, without seeking the paths.
    bool too_many_paths(const GRAPH* graph, int s, int t);
    //! Whether too_many_paths(graph, s, t) holds for some s.
    bool too_many_paths_to(const GRAPH* graph, int t)
    {
        // Most ends are known to have no ancestor with too many paths to them.
        if (graph == graph_ && !crowding_.empty() && crowding_[t] == crowding::none)
            return false;
        return count_too_many_paths_to(graph, t);
    }
    //! The parents and children of each vertex of the graph that the last call above was about.
    const arc_lists& lists() const { return lists_; }

    static constexpr int kept_targets = 16;
    static_assert(kept_targets <= 8 * sizeof(target_marks::word), "a bit of each word per kept target");

private:
    enum class crowding : unsigned char { unknown, none, some };

    void use_graph(const GRAPH* graph);
    bool count_too_many_paths_to(const GRAPH* graph, int t);
    //! Counts the descent paths from the roots to each vertex, up to one past the limit, once per
    //! graph before the first count towards a target: no vertex has more paths to v than the roots.
    void count_paths_from_roots(const GRAPH* graph);
    //! The ancestors of t with more paths to it than a path set holds, ascending.
    const std::vector<int>& crowded_ancestors(const GRAPH* graph, int t);

    const GRAPH* graph_ = nullptr;
    arc_lists lists_;
    target_marks marks_[kept_targets];
    std::vector<target_marks::word> words_;  //!< per vertex, one bit per kept target it reaches
    unsigned long long last_used_[kept_targets] = {};
    unsigned long long uses_ = 0;
    std::vector<crowding> crowding_;              //!< per target; empty until the first count
    std::vector<std::vector<int>> crowded_;       //!< per target with some crowded ancestors, those
    std::vector<unsigned char> paths_to_target_;  //!< per ancestor, up to one past the limit
    bottom_up_walk walk_;
};

#endif
