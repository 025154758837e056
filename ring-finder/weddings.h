#ifndef CYCLOR_WEDDINGS_H
#define CYCLOR_WEDDINGS_H

#include "graph.h"

#include <string>
#include <vector>

//! One marriage record: individual numbers of the two spouses and a field nothing uses.
struct wedding {
    int husband;
    int wife;
    int spare;
};

//! Reads a marriages file; stops the program on any failure.
std::vector<wedding> read_weddings(const std::string& name);

//! The husband and the wife of a marriage as vertices.
struct couple {
    int husband;
    int wife;
};

//! The vertices of every marriage's spouses. Stops the program at the first record whose husband
//! or wife names no individual, naming the record of `source`.
std::vector<couple> couples_of(const GRAPH* graph, const std::vector<wedding>& weddings,
                               const std::string& source = "weddings");

#endif
