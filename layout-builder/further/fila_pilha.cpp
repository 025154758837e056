/*
 * Provides a fixed-size int queue and stack, each over a heap array of 2n slots. The queue wraps
 * ini and fim around the array and keeps count apart from them, so full and empty can be told
 * apart when ini equals fim. The stack grows topo upward from -1. Each misuse goes to
 * stop_on_failed_check with the operation and slot count. Create each with its init and release it
 * with its destroy, which frees both the slots and the record.
 */
#include "fila_pilha.h"

#include "allocation.h"
#include "program_stops.h"

#include <climits>
#include <string>

namespace {

// The 2n slots of a queue or stack created for n.
int slots_for(int n, const char* operation)
{
    // The upper bound keeps 2 * n from overflowing int; for example, n = 3 gives 6 slots.
    if (n < 1 || n > INT_MAX / 2) {
        stop_on_failed_check("0 < n && n <= INT_MAX / 2", std::string(operation) + " (" + std::to_string(n) + ")");
    }
    return 2 * n;
}

std::string of_slots(const char* operation, const char* kind, int cap)
{
    return std::string(operation) + " on a " + kind + " of " + std::to_string(cap) + " slots";
}

}  // namespace

fila* FILAinit(int n)
{
    const int cap = slots_for(n, "FILAinit");
    // Aggregate order sets ini 0, fim 0, cap and count 0.
    return new fila{allocate_or_stop<int>(cap, "queue of " + std::to_string(cap) + " slots"), 0, 0, cap, 0};
}

int FILAempty(const fila* f)
{
    return f->count == 0 ? 1 : 0;
}

int FILAfull(const fila* f)
{
    return f->count == f->cap ? 1 : 0;
}

void FILAinsertV(fila* f, int v)
{
    if (FILAfull(f))
        stop_on_failed_check("!FILAfull (f)", of_slots("FILAinsertV", "queue", f->cap));
    f->vet[f->fim] = v;
    // Wraps around: with cap 6 and fim 5, fim becomes 0.
    f->fim = f->fim + 1 == f->cap ? 0 : f->fim + 1;
    ++f->count;
}

int FILAremoveV(fila* f)
{
    if (FILAempty(f))
        stop_on_failed_check("!FILAempty (f)", of_slots("FILAremoveV", "queue", f->cap));
    const int v = f->vet[f->ini];
    // Advances ini with the same wrap as fim, so items leave in the order they came.
    f->ini = f->ini + 1 == f->cap ? 0 : f->ini + 1;
    --f->count;
    return v;
}

void FILAdestroy(fila* f)
{
    delete[] f->vet;
    delete f;
}

pilha* PILHAinit(int n)
{
    const int cap = slots_for(n, "PILHAinit");
    return new pilha{allocate_or_stop<int>(cap, "stack of " + std::to_string(cap) + " slots"), -1, cap};
}

void PILHAinsertV(pilha* p, int v)
{
    // With cap 6, topo 5 means the last slot is taken.
    if (p->topo + 1 == p->cap)
        stop_on_failed_check("topo + 1 < cap", of_slots("PILHAinsertV", "stack", p->cap));
    p->vet[++p->topo] = v;
}

int PILHAremoveV(pilha* p)
{
    if (p->topo < 0)
        stop_on_failed_check("topo >= 0", of_slots("PILHAremoveV", "stack", p->cap));
    // Returns the top item, then lowers topo; after the last item is taken, topo is back at -1.
    return p->vet[p->topo--];
}

void PILHAdestroy(pilha* p)
{
    delete[] p->vet;
    delete p;
}
