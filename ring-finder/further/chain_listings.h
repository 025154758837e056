#ifndef CYCLOR_CHAIN_LISTINGS_H
#define CYCLOR_CHAIN_LISTINGS_H

#include "graph.h"
#include "junction.h"

// Every combination of one chain of J(u, v) and one of J(x, y) (and one of J(w, z)) on standard
// output, with the marriages line and the junction line of a ring vis file and the chains'
// members. Chains are not tested against each other.
void variation_intersection(const GRAPH* graph, const JUNCTION* junction, int u, int v, int x, int y);
void variation_intersection(const GRAPH* graph, const JUNCTION* junction, int u, int v, int x, int y, int w, int z);

#endif
