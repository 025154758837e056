#ifndef CYCLOR_RINGS_H
#define CYCLOR_RINGS_H

#include "junction.h"
#include "marriage_links.h"
#include "ring_search.h"
#include "weddings.h"

#include <vector>

// The ring searches of the kinds the program writes. Each writes the header word and the rings of
// its kind through the ring output context of `search`, in the order of the marriage records, given
// as their spouses' vertices (couples_of).

//! One marriage, one chain.
void A1C1(ring_search& search, const std::vector<couple>& couples);
//! Two marriages, two chains, on the junction lists of spouse_junctions. Returns the links between
//! the marriages, which A3C3 runs on after it.
link_lists A2C2(ring_search& search, const JUNCTION* junction, const std::vector<couple>& couples);
//! Three marriages, three chains, after A2C2 on the same search, junction lists and marriages.
void A3C3(ring_search& search, const JUNCTION* junction, std::vector<couple> couples, link_lists links);

//! One orientation of a pair (A2C2) or a triple (A3C3) of marriages; the arguments are the
//! vertices of the chain ends u-v, x-y (and w-z).
void variation(ring_search& search, const JUNCTION* junction, int u, int v, int x, int y);
void variation(ring_search& search, const JUNCTION* junction, int u, int v, int x, int y, int w, int z);

#endif
