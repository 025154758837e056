#ifndef CYCLOR_TEST_GRAPHS_H
#define CYCLOR_TEST_GRAPHS_H

#include "graph.h"

#include <string>
#include <utility>
#include <vector>

// Writes text to a new temporary file and returns its name; the file is removed at exit.
std::string temp_file(const std::string& text);

// A graph of n vertices numbered 1 to n (vertex v is individual v + 1), all male, with the arcs
// (parent, child) given as vertices.
GRAPH graph_from_arcs(int n, const std::vector<std::pair<int, int>>& arcs);

// The family of the examples: 0 (man) and 1 (woman) with a son 2 and a daughter 3; 4, a son of 2;
// 5, a daughter of 3. Individual numbers are the vertices plus one.
GRAPH cousins_family();

#endif
