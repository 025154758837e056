// Operations and readers of the descent digraph that no program runs.
#ifndef STRATOPLOT_FURTHER_DIGRAPH_H
#define STRATOPLOT_FURTHER_DIGRAPH_H

#include "ed_with_cla.h"

#include <string>

// Lowest vertex carrying the individual number id, or -1.
int find_id(const digraph* g, int id);
// Removes the arc v -> w when it is there.
void DIGRAPHremoveA(digraph* g, int v, int w);
// Writes the digraph on standard output: each vertex's number and its successors' numbers.
void DIGRAPHshow(const digraph* g);

// Readers: each returns only with a complete digraph and stops the program on
// any failure.
// Society file of four-field records (number, father, mother, gender).
digraph* DIGRAPHcreate(const std::string& name);
// Six-field individuals (number, gender, class, subclass, birth, death), then
// parent and child pairs.
digraph* DIGRAPHcreate_with_cla_multi_parents(const std::string& name);
// "grafo_adjacencia.in" in the working directory: numbers and genders, then
// the adjacency matrix.
digraph* DIGRAPHcosangcreate();

#endif
