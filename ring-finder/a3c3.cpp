#include "linked_triples.h"
#include "rings.h"

#include <algorithm>
#include <optional>

namespace {

// The rings of an A3C3 orientation whose chain ends, u, v, x, y, w, z, have the chains `first`
// (u and v) and `last` (w and z); middle() gives those of x and y, sought only once a first and a
// last chain apart are found, without which no ring closes.
template <typename Middle>
void write_a3c3_rings(ring_search& search, const int* ends, chain_list first, Middle middle, chain_list last)
{
    placed_chains& placed = search.placed;
    search.frame.start(ends, 3);
    std::optional<chain_list> middle_chains;
    for (const chain& c1 : first) {
        if (!search.place_first(c1, ends, 3)
            || std::all_of(last.begin(), last.end(), [&](const chain& c3) { return placed.meets_inside(0, c3); }))
            continue;
        if (!middle_chains)
            middle_chains = middle();
        for (const chain& c2 : *middle_chains) {
            if (placed.meets_inside(0, c2))
                continue;
            placed.place(search.graph, 1, c2);
            if (placed.holds(1, ends[4]) || placed.holds(1, ends[5]))
                continue;
            const chain* leading[] = {&c1, &c2};
            search.frame.lead_with(leading);
            for (const chain& c3 : last)
                if (!placed.meets_inside(1, c3))
                    search.write_ring(c3);
        }
    }
}

// The chains between the closing marriage and the marriages linked to it, per link and join
// (place_of), sought once for the closing marriage while the chain store keeps them.
class closing_chains {
public:
    closing_chains(ring_search& search, const JUNCTION* junction) : search_(search), junction_(junction) {}

    // The next closing marriage, with this many links.
    void close_with(std::size_t links)
    {
        ++closing_;
        if (entries_.size() < join::count * links)
            entries_.resize(join::count * links);
    }
    // The chains of the ends a and b of the join j of link k.
    chain_list of(std::size_t k, join j, int a, int b)
    {
        entry& e = entries_[place_of(k, j)];
        if (e.closing != closing_ || e.releases != search_.chains.releases()) {
            e.chains = search_.chains.chains(search_.graph, junction_, a, b);
            e.closing = closing_;
            e.releases = search_.chains.releases();
        }
        return e.chains;
    }

private:
    struct entry {
        chain_list chains;
        std::size_t closing = 0;   // the closing marriage it was sought for, counted from 1
        std::size_t releases = 0;  // the store's releases when sought
    };
    ring_search& search_;
    const JUNCTION* junction_;
    std::vector<entry> entries_;
    std::size_t closing_ = 0;
};

// The A3C3 search over the triples of marriages apart and mutually linked.
class a3c3_search {
public:
    a3c3_search(ring_search& search, const JUNCTION* junction, std::vector<couple> spouses, link_lists links)
        : search_(search),
          junction_(junction),
          spouses_(std::move(spouses)),
          links_(std::move(links)),
          triples_(links_),
          closing_(search, junction)
    {
    }

    void run()
    {
        for (int i = 0; i < static_cast<int>(spouses_.size()); ++i) {
            closing_.close_with(links_[i].size());
            for (const linked_triple& t : triples_.closed_by(i))
                write_triple(i, t);
        }
    }

private:
    // The rings of the open orientations of a triple of the closing marriage i.
    void write_triple(int i, const linked_triple& t)
    {
        const couple& closing = spouses_[i];
        for (unsigned index = 0; index < orientation::count; ++index) {
            const orientation o = orientation::at(index);
            if ((t.open & o.bit()) == 0)
                continue;
            // The middle marriages in walk order, as places of their links to the closing marriage.
            const std::size_t first = o.order == 0 ? t.of_j : t.of_l;
            const std::size_t second = o.order == 0 ? t.of_l : t.of_j;
            const crossing m1 = crossed(spouses_[links_[i][first].marriage], o.first_from_wife != 0);
            const crossing m2 = crossed(spouses_[links_[i][second].marriage], o.second_from_wife != 0);
            const int ends[] = {closing.husband, m1.enter, m1.leave, m2.enter, m2.leave, closing.wife};
            search_.chains.trim();
            const chain_list first_chains = closing_.of(first, o.closing_first(), ends[0], ends[1]);
            const chain_list last_chains = closing_.of(second, o.closing_second(), ends[4], ends[5]);
            auto middle = [&] { return search_.chains.chains(search_.graph, junction_, ends[2], ends[3]); };
            write_a3c3_rings(search_, ends, first_chains, middle, last_chains);
        }
    }

    ring_search& search_;
    const JUNCTION* junction_;
    const std::vector<couple> spouses_;
    const link_lists links_;
    linked_triples triples_;
    closing_chains closing_;
};

}  // namespace

void variation(ring_search& search, const JUNCTION* junction, int u, int v, int x, int y, int w, int z)
{
    search.chains.trim();
    const int ends[] = {u, v, x, y, w, z};
    chain_list chains[3];
    for (int c = 0; c < 3; ++c)
        chains[c] = search.chains.chains(search.graph, junction, ends[2 * c], ends[2 * c + 1]);
    write_a3c3_rings(
        search, ends, chains[0], [&] { return chains[1]; }, chains[2]);
}

void A3C3(ring_search& search, const JUNCTION* junction, std::vector<couple> spouses, link_lists links)
{
    search.begin_kind("A3C3");
    // Here every chain between two marriages has had its paths built by A2C2 without reaching the
    // path limit, so building chains stops nothing, and an orientation with an empty junction list
    // writes nothing: only triples of mutually linked marriages, and their orientations with three
    // lists, are run, and their chains are built in any order or not at all when no ring needs them.
    // Marriages with a spouse in common close no ring together, so only marriages apart are linked.
    for (std::size_t i = 0; i < spouses.size(); ++i)
        links[i].erase(std::remove_if(links[i].begin(), links[i].end(),
                                      [&](const link& l) { return !apart(spouses[i], spouses[l.marriage]); }),
                       links[i].end());
    a3c3_search(search, junction, std::move(spouses), std::move(links)).run();
}
