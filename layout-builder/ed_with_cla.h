// Descent digraph of one society and its society file reader.
#ifndef ED_WITH_CLA_H
#define ED_WITH_CLA_H

#include <string>

// One vertex per record of the society file (positions 0 to n-1, file order),
// one arc from each parent's vertex to each child's vertex.
struct digraph {
  int num_vertices;
  int num_arcs;
  int* vertex_id;             // individual number
  char* vertex_sexo;          // gender character: 'm' male, anything else female
  std::string* vertex_cla;    // class code
  std::string* vertex_subcla; // subclass code
  int* vertex_nasc;           // birth value
  int* vertex_morte;          // death value
  int** adj;                  // adj[p][c] is 1 when the arc p -> c exists; rows share one block
};

// Allocates a digraph of n vertices without arcs; for n <= 0 nothing but the record.
digraph* DIGRAPHinit(int n);
// Releases the digraph and everything it holds.
void DIGRAPHdestroy(digraph* g);
// Reads the society file of that name; returns only with a complete digraph.
digraph* DIGRAPHcreate_with_cla(const std::string& name);
// Lowest vertex carrying the individual number id, or -1.
int find_id(const digraph* g, int id);
// Adds the arc v -> w unless it is a loop or already there.
void DIGRAPHinsertA(digraph* g, int v, int w);

// Ends the program (status 1) with a message on standard error naming the
// failed condition and where it failed.
[[noreturn]] void stop_on_failed_check(const char* condition, const std::string& where);

#endif
