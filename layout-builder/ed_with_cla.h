// Descent digraph of one society, its readers, and the queue, stack and
// matrix utilities that go with it.
#ifndef STRATOPLOT_ED_WITH_CLA_H
#define STRATOPLOT_ED_WITH_CLA_H

#include "arc_matrix.h"
#include "fila_pilha.h"

#include <cstdio>
#include <string>
#include <vector>

// One vertex per record of the society file (positions 0 to n-1, file order),
// one arc from each parent's vertex to each child's vertex. Each vertex keeps
// its own successors, so memory grows with the arcs, not with n squared.
struct digraph {
    int num_vertices;
    int num_arcs;
    int* vertex_id;              // individual number
    char* vertex_sexo;           // gender character: 'm' male, anything else female
    std::string* vertex_cla;     // class code
    std::string* vertex_subcla;  // subclass code
    int* vertex_nasc;            // birth value
    int* vertex_morte;           // death value
    std::vector<int>* adj;       // adj[p]: the vertices c of the arcs p -> c, ascending
};

// Allocates a digraph of n vertices without arcs, numbers 0 and codes empty;
// for n <= 0 nothing but the record.
digraph* DIGRAPHinit(int n);
// Releases the digraph and everything it holds.
void DIGRAPHdestroy(digraph* g);
// Lowest vertex carrying the individual number id, or -1.
int find_id(const digraph* g, int id);
// Adds the arc v -> w unless it is a loop or already there.
void DIGRAPHinsertA(digraph* g, int v, int w);
// Removes the arc v -> w when it is there.
void DIGRAPHremoveA(digraph* g, int v, int w);
// Writes the digraph on standard output: each vertex's number and its successors' numbers.
void DIGRAPHshow(const digraph* g);

// Readers: each returns only with a complete digraph and stops the program on
// any failure.
// Society file of eight-field records (number, gender, father, mother, class,
// subclass, birth, death).
digraph* DIGRAPHcreate_with_cla(const std::string& name);
// Society file of four-field records (number, father, mother, gender).
digraph* DIGRAPHcreate(const std::string& name);
// Six-field individuals (number, gender, class, subclass, birth, death), then
// parent and child pairs.
digraph* DIGRAPHcreate_with_cla_multi_parents(const std::string& name);
// "grafo_adjacencia.in" in the working directory: numbers and genders, then
// the adjacency matrix.
digraph* DIGRAPHcosangcreate();

// The message of a failed check: "stratoplot: check failed: CONDITION (WHERE)".
std::string failed_check_message(const char* condition, const std::string& where);
// Ends the program (status 1) with a message on standard error naming the
// failed condition and where it failed.
[[noreturn]] void stop_on_failed_check(const char* condition, const std::string& where);
// Ends the program (status 1) after writing text to stream.
[[noreturn]] void end_with_message(FILE* stream, const std::string& text);
// Ends the program with that status (end_program.cpp); the fuzz build links a
// version that hands the stop back to the fuzz target instead.
[[noreturn]] void end_program(int status);

#endif
