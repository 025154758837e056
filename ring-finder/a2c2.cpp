#include "rings.h"

#include <algorithm>

namespace {

// Makes sure that the path sets of the pairs (u, v) and (x, y) stay within the path limit, as an
// orientation that builds them checks; the cells of their junction lists are given, -1 for none.
void check_path_sets(ring_search& search, const JUNCTION* junction, const int* ends, const std::ptrdiff_t* cells)
{
    search.chains.make_sure_built(search.graph, junction, ends[0], ends[1], cells[0]);
    search.chains.make_sure_built(search.graph, junction, ends[2], ends[3], cells[1]);
}

// An A2C2 orientation whose chain ends, u, v, x, y, have the junction lists of the stored cells
// cells[0] (u and v) and cells[1] (x and y).
void a2c2_orientation(ring_search& search, const JUNCTION* junction, const int* ends, const std::ptrdiff_t* cells)
{
    search.chains.trim();
    // Every path set of the orientation is built (or was, by an orientation before) before the first
    // test; with an empty junction list no ring can be written, and the others are only checked.
    if (cells[0] == -1 || cells[1] == -1) {
        check_path_sets(search, junction, ends, cells);
        return;
    }
    const chain_list chains1 = search.chains.chains(search.graph, junction, ends[0], ends[1], cells[0]);
    const chain_list chains2 = search.chains.chains(search.graph, junction, ends[2], ends[3], cells[1]);
    search.frame.start(ends, 2);
    for (const chain& c1 : chains1) {
        if (!search.place_first(c1, ends, 2))
            continue;
        const chain* leading[] = {&c1};
        search.frame.lead_with(leading);
        for (const chain& c2 : chains2)
            if (!search.placed.meets_inside(0, c2))
                search.write_ring(c2);
    }
}

}  // namespace

void variation(ring_search& search, const JUNCTION* junction, int u, int v, int x, int y)
{
    const int ends[] = {u, v, x, y};
    const std::ptrdiff_t cells[] = {junction->stored_cell(u, v), junction->stored_cell(x, y)};
    a2c2_orientation(search, junction, ends, cells);
}

link_lists A2C2(ring_search& search, const JUNCTION* junction, const std::vector<couple>& spouses)
{
    search.begin_kind("A2C2");
    // Pairs of unlinked marriages build no path set and close no ring, so only linked pairs are visited.
    link_lists links = marriage_links(junction, spouses);
    // When no pair of spouses has a path set past the limit, no orientation can stop the run, and
    // only those that can write rings, with both junction lists, are run. Without links there is
    // nothing to run at all, and the path sets of a marriage's own spouses, which A1C1 met whole, need
    // no count.
    const bool any_links =
        std::any_of(links.begin(), links.end(), [](const std::vector<link>& of) { return !of.empty(); });
    const bool may_stop = any_links && search.chains.any_past_limit(search.graph, junction);
    for (int i = 0; i < static_cast<int>(spouses.size()); ++i) {
        const couple& closing = spouses[i];
        for (const link& ij : links[i])
            for (unsigned from_wife = 0; from_wife < 2; ++from_wife) {
                const bool both_lists = join{0, from_wife}.in(ij.joined) && join{1, 1 - from_wife}.in(ij.joined);
                if (!may_stop && !both_lists)
                    continue;
                const couple& other = spouses[ij.marriage];
                const bool may_close = apart(closing, other);
                if (!may_stop && !may_close)
                    continue;
                const crossing middle = crossed(other, from_wife != 0);
                const int ends[] = {closing.husband, middle.enter, middle.leave, closing.wife};
                const std::ptrdiff_t cells[] = {
                    join{0, from_wife}.in(ij.joined) ? junction->stored_cell(ends[0], ends[1]) : -1,
                    join{1, 1 - from_wife}.in(ij.joined) ? junction->stored_cell(ends[2], ends[3]) : -1};
                // Without a ring the path sets are still sought as the orientation would seek them,
                // so that the path limit stops the run where it would.
                if (may_close)
                    a2c2_orientation(search, junction, ends, cells);
                else
                    check_path_sets(search, junction, ends, cells);
            }
    }
    return links;
}
