#ifndef CYCLOR_FURTHER_RINGS_H
#define CYCLOR_FURTHER_RINGS_H

#include "graph.h"
#include "junction.h"
#include "ring_output.h"
#include "weddings.h"

#include <initializer_list>
#include <string>
#include <vector>

// Ring searches that the program's flow does not run. Each writes its header word and one
// numbered line per ring into the ring rel file (kin-type letters) and the ring per file (the
// walk's individual numbers) of the ring output context; the vis file is not touched. A spouse
// that names no individual stops the program before anything is written.

// Starts writing a ring kind: its header word on each of the given ring files, the ring counter
// (num_per) at 0.
void begin_ring_kind(const char* word, std::initializer_list<ring_stream*> files);
// Counts a new ring and writes its number, right-aligned in `width`, and ": " to the per and rel files.
void number_ring(int width);

// Two marriages that share a spouse, closed by one chain.
void A2C1(const GRAPH* graph, const JUNCTION* junction, const std::vector<wedding>& weddings);
// The rings of every chain of J(a, b) with the outside spouse c: after the chain when gender is
// "female", before it otherwise.
void variation(const GRAPH* graph, const JUNCTION* junction, int a, int b, int c, const std::string& gender);

// Three marriages, one chain: A married to B and to D, B also married to C, a chain from C to D.
void A3C1(const GRAPH* graph, const JUNCTION* junction, const std::vector<wedding>& weddings);
// The rings A, B and every chain of J(C, D).
void path(const GRAPH* graph, const JUNCTION* junction, int A, int B, int C, int D);

// Three marriages, two chains, one spouse shared by two of the marriages.
void A3C2(const GRAPH* graph, const JUNCTION* junction, const std::vector<wedding>& weddings);
// Shared husband H: H, a chain of J(a, b), a chain of J(c, d).
void path1(const GRAPH* graph, const JUNCTION* junction, int H, int a, int b, int c, int d);
// Shared wife W: a chain of J(a, b), a chain of J(c, d), W.
void path2(const GRAPH* graph, const JUNCTION* junction, int a, int b, int c, int d, int W);

#endif
