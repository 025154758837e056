#ifndef CYCLOR_BOTTOM_UP_WALK_H
#define CYCLOR_BOTTOM_UP_WALK_H

#include "graph.h"

#include <vector>

//! Visits a set of vertices closed upwards (with each vertex its parents that lie in the set), each
//! once all its children in the set have been visited: the lowest first, then upwards, as each
//! vertex's count of children not yet visited comes down to zero.
class bottom_up_walk {
public:
    //! Visits `vertices`, those for which within(v) holds, calling visit(v).
    template <typename Within, typename Visit>
    void run(const GRAPH* graph, const std::vector<int>& vertices, Within within, Visit visit)
    {
        if (children_left_.size() < static_cast<std::size_t>(graph->num_vertices))
            children_left_.resize(static_cast<std::size_t>(graph->num_vertices));
        ready_.clear();
        for (int v : vertices) {
            int left = 0;
            for (int c : graph->out_list[v])
                left += within(c) ? 1 : 0;
            children_left_[v] = left;
            if (left == 0)
                ready_.push_back(v);
        }
        while (!ready_.empty()) {
            const int v = ready_.back();
            ready_.pop_back();
            visit(v);
            for (int p : graph->in_list[v])
                if (within(p) && --children_left_[p] == 0)
                    ready_.push_back(p);
        }
    }

private:
    std::vector<int> children_left_;
    std::vector<int> ready_;
};

#endif
