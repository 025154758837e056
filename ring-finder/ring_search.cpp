#include "ring_search.h"

long long num_per = 0;

ring_search::ring_search(const GRAPH* graph, std::size_t kept_bytes)
    : graph(graph), chains(kept_bytes), vis_(arq_out_1), rel_(arq_out_2), per_(arq_out_3), rings_(num_per)
{
}

void ring_search::begin_kind(const char* word)
{
    for (ring_stream* out : {&vis_, &rel_, &per_}) {
        out->append(word);
        out->append('\n');
    }
    rings_ = 0;
}

void ring_search::write_ring(const chain& last)
{
    // The marriages, the junctions and the members of the chains to the vis file; the ring number and
    // the letters of the chains, each but the last followed by its marriage letter, to the rel file;
    // the ring number, the members and the spouses to the per file.
    frame.format(graph);
    const std::string_view number = ring_number_.of(++rings_, 2 * frame.size() + 1);
    const std::string_view vis[] = {frame.heading(), graph->number_text(last.s), frame.last_ends(), frame.members(),
                                    last.members_line()};
    const std::string_view per[] = {number, frame.members(), last.members_text(), frame.spouses()};
    const std::string_view rel[] = {number, frame.letters(), last.letters_line()};
    vis_.append(vis);
    per_.append(per);
    rel_.append(rel);
}
