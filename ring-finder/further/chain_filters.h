#ifndef CYCLOR_CHAIN_FILTERS_H
#define CYCLOR_CHAIN_FILTERS_H

#include "graph.h"
#include "paths.h"

// Tests of a chain given as path i of `first` and path j of `second`, two path sets that start
// at the junction: whether every member has the class code (mesmo_cla) or the subclass code
// (mesmo_subcla) of the start of its own path set. Codes compare as whole, case-sensitive texts.
bool mesmo_cla(const GRAPH* graph, const PATHS* first, int i, const PATHS* second, int j);
bool mesmo_subcla(const GRAPH* graph, const PATHS* first, int i, const PATHS* second, int j);

#endif
