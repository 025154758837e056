#include "chains.h"

#include "number_writer.h"

chain_paths build_chain(const GRAPH* graph, int s, int a, int b)
{
    chain_paths c{s, {}, {}};
    c.to_first.alloc_paths();
    c.to_first.all_simple_paths(graph, s, a);
    c.to_second.alloc_paths();
    c.to_second.all_simple_paths(graph, s, b);
    return c;
}

std::vector<chain_paths> build_chains(const GRAPH* graph, const JUNCTION* junction, int a, int b)
{
    std::vector<chain_paths> chains;
    for (int s : junction->junctions(a, b))
        chains.push_back(build_chain(graph, s, a, b));
    return chains;
}

bool chain_choice::apart_from(const chain_choice& o) const
{
    const PATHS* mine[] = {&chain->to_first, &chain->to_second};
    const int my_index[] = {p, q};
    const PATHS* theirs[] = {&o.chain->to_first, &o.chain->to_second};
    const int their_index[] = {o.p, o.q};
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b)
            if (!mine[a]->inter_empty(theirs[b], my_index[a], their_index[b]))
                return false;
    return true;
}

void chain_choice::write_members(std::FILE* out, const GRAPH* graph) const
{
    chain->to_first.print_paths(out, graph, p, &chain->to_second, q);
}

void chain_choice::write_letters(std::FILE* out, const GRAPH* graph, bool with_marriage) const
{
    if (with_marriage)
        chain->to_first.print_paths_relatives_with_afim(out, graph, p, &chain->to_second, q);
    else
        chain->to_first.print_paths_relatives(out, graph, p, &chain->to_second, q);
}

void write_ring_heading(std::FILE* out, const GRAPH* graph, const chain_choice* chains, const int* ends, int n)
{
    auto number = [&](int v) { write_number(out, graph->ind[v], 0, ' '); };
    // The closing marriage, then the middle ones in walk order, each from the end the walk leaves.
    number(ends[0]);
    std::fputs(" - ", out);
    number(ends[2 * n - 1]);
    for (int c = 1; c < n; ++c) {
        std::putc(' ', out);
        number(ends[2 * c - 1]);
        std::fputs(" - ", out);
        number(ends[2 * c]);
    }
    std::putc('\n', out);
    static const char* const labels[3][3] = {{"s1 ", " u ", " v "}, {"s2 ", " x ", " y "}, {"s3 ", " w ", " z "}};
    for (int c = 0; c < n; ++c) {
        if (c > 0)
            std::putc(' ', out);
        std::fputs(labels[c][0], out);
        number(chains[c].chain->s);
        std::fputs(labels[c][1], out);
        number(ends[2 * c]);
        std::fputs(labels[c][2], out);
        number(ends[2 * c + 1]);
    }
    std::putc('\n', out);
}
