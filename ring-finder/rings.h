#ifndef CYCLOR_RINGS_H
#define CYCLOR_RINGS_H

#include "chains.h"
#include "graph.h"
#include "junction.h"
#include "ring_output.h"

#include <initializer_list>
#include <string>
#include <vector>

// One marriage record: individual numbers of the two spouses and a field nothing uses.
struct wedding {
    int husband;
    int wife;
    int spare;
};

// Ring output context: the vis, rel and per files of the kind being written (arq_out_1,
// arq_out_2, arq_out_3, ring_output.h), and the number of the last ring written in that kind.
extern long long num_per;

// Reads a marriages file; stops the program on any failure.
std::vector<wedding> read_weddings(const std::string& name);

// The husband and the wife of a marriage as vertices.
struct couple {
    int husband;
    int wife;
};
// The vertices of every marriage's spouses. Stops the program at the first record whose husband
// or wife names no individual, naming the record of `source`.
std::vector<couple> couples_of(const GRAPH* graph, const std::vector<wedding>& weddings,
                               const std::string& source = "weddings");

// The junction lists that A2C2 and A3C3 read: those of every two individuals who are spouses in
// any marriages. A1C1 seeks those of each marriage's spouses as it reaches the marriage.
void spouse_junctions(JUNCTION* junction, const GRAPH* graph, const std::vector<couple>& couples);

// Starts writing a ring kind: its header word on each of the given ring files, the ring counter at 0.
void begin_ring_kind(const char* word, std::initializer_list<ring_stream*> files);
// Counts a new ring and writes its number, right-aligned in `width`, and ": " to the per and rel files.
void number_ring(int width);

// While an object of this class lives, the searches A2C2 and A3C3 and their orientations keep the
// chains they build for one another, within `bound` bytes (chain_store); they must all run on the
// same graph and junction lists. Each search keeps its own chains while it runs in any case.
class kept_chains {
public:
    explicit kept_chains(std::size_t bound = chain_store::default_bound);
    ~kept_chains();
    kept_chains(const kept_chains&) = delete;
    kept_chains& operator=(const kept_chains&) = delete;

private:
    chain_store store_;
    keep_target_marks marks_;
    bool in_charge_;
};

void A1C1(const GRAPH* graph, const std::vector<wedding>& weddings);
void A2C2(const GRAPH* graph, const JUNCTION* junction, const std::vector<wedding>& weddings);
void A3C3(const GRAPH* graph, const JUNCTION* junction, const std::vector<wedding>& weddings);

// One orientation of a pair (A2C2) or a triple (A3C3) of marriages; the arguments are the
// vertices of the chain ends u-v, x-y (and w-z).
void variation(const GRAPH* graph, const JUNCTION* junction, int u, int v, int x, int y);
void variation(const GRAPH* graph, const JUNCTION* junction, int u, int v, int x, int y, int w, int z);

#endif
