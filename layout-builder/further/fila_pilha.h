// Circular queue and stack of ints, each with room for 2n items.
#ifndef STRATOPLOT_FILA_PILHA_H
#define STRATOPLOT_FILA_PILHA_H

struct fila {
    int* vet;   // the slots
    int ini;    // slot of the next item to remove
    int fim;    // slot in which the next item is stored
    int cap;    // number of slots
    int count;  // number of items held
};

struct pilha {
    int* vet;  // the slots
    int topo;  // slot of the top item; -1 when empty
    int cap;   // number of slots
};

// Every operation stops the program rather than leave its slots: a size n
// below 1 (or too large for 2n slots), inserting into a full queue or stack,
// removing from an empty one.
fila* FILAinit(int n);
int FILAempty(const fila* f);
int FILAfull(const fila* f);
void FILAinsertV(fila* f, int v);
int FILAremoveV(fila* f);
void FILAdestroy(fila* f);

pilha* PILHAinit(int n);
void PILHAinsertV(pilha* p, int v);
int PILHAremoveV(pilha* p);
void PILHAdestroy(pilha* p);

#endif
