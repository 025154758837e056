// Descent digraph of one society and its society reader.
#ifndef STRATOPLOT_ED_WITH_CLA_H
#define STRATOPLOT_ED_WITH_CLA_H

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

// An arc from the tail vertex v to the head vertex w.
struct arc {
    int v;
    int w;
};

inline arc ARC(int v, int w)
{
    return arc{v, w};
}

// Allocates a digraph of n vertices without arcs, numbers 0 and codes empty;
// for n <= 0 nothing but the record.
digraph* DIGRAPHinit(int n);
// Releases the digraph and everything it holds.
void DIGRAPHdestroy(digraph* g);
// Adds the arc v -> w unless it is a loop or already there.
void DIGRAPHinsertA(digraph* g, int v, int w);
// Stops the program unless v and w are vertices of g; operation names the
// caller in the message.
void stop_unless_vertices(const digraph* g, int v, int w, const char* operation);

// Reads the society file of eight-field records (number, gender, father,
// mother, class, subclass, birth, death); returns only with a complete
// digraph and stops the program on any failure.
digraph* DIGRAPHcreate_with_cla(const std::string& name);

#endif
