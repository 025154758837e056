#ifndef CYCLOR_RING_SEARCH_H
#define CYCLOR_RING_SEARCH_H

#include "chains.h"
#include "graph.h"
#include "number_writer.h"
#include "ring_frame.h"
#include "ring_output.h"

#include <cstddef>
#include <string_view>

//! Number of the last ring written in the kind being written: with the ring files arq_out_1,
//! arq_out_2 and arq_out_3 (ring_output.h), the ring output context.
extern long long num_per;

//! A running ring search: the ring output context it writes through, and what its searches keep
//! while they run on one graph. A2C2 and A3C3 run on the same object, so that A3C3 finds the chains
//! that A2C2 built.
class ring_search {
public:
    //! The kept chains take at most about `kept_bytes` (chain_store).
    explicit ring_search(const GRAPH* graph, std::size_t kept_bytes = chain_store::default_bound);

    const GRAPH* const graph;
    ring_frame frame;      //!< the text that the rings of the orientation share
    placed_chains placed;  //!< the chains placed so far in the ring being put together
    chain_store chains;    //!< the chains of the pairs of ends that orientations met

    //! Starts a ring kind: its header word on the vis, rel and per files, the ring counter at 0.
    void begin_kind(const char* word);
    //! Places c1 as the first chain of a ring of n chains with these ends; whether it holds no end
    //! of the other chains, without which no ring has it.
    bool place_first(const chain& c1, const int* ends, int n)
    {
        placed.place(graph, 0, c1);
        for (int k = 2; k < 2 * n; ++k)
            if (placed.holds(0, ends[k]))
                return false;
        return true;
    }
    //! Writes one ring of the frame's orientation and leading chains, with `last` as its last chain.
    void write_ring(const chain& last);

private:
    ring_stream& vis_;
    ring_stream& rel_;
    ring_stream& per_;
    long long& rings_;  //!< the ring counter, num_per
    count_text ring_number_;
};

#endif
