/*
 * Copies each vertex's parent and child lists end to end into one array each, with offsets: the
 * list of vertex v lies between first[v] and first[v + 1].
 */
#include "arc_lists.h"

void arc_lists::build(const GRAPH* graph)
{
    flatten(graph->in_list, parents_);
    flatten(graph->out_list, children_);
}

void arc_lists::flatten(const std::vector<std::vector<int>>& from, lists& to)
{
    std::size_t arcs = 0;
    for (const std::vector<int>& list : from)
        arcs += list.size();
    to.first.assign(1, 0);
    to.first.reserve(from.size() + 1);
    to.all.clear();
    to.all.reserve(arcs);
    for (const std::vector<int>& list : from) {
        to.all.insert(to.all.end(), list.begin(), list.end());
        to.first.push_back(static_cast<int>(to.all.size()));
    }
}
