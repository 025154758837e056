#include "marriage_links.h"

#include "place_counts.h"

#include <algorithm>

void spouse_junctions(JUNCTION* junction, const GRAPH* graph, const std::vector<couple>& couples)
{
    std::vector<int> spouses;
    spouses.reserve(2 * couples.size());
    for (const couple& c : couples) {
        spouses.push_back(c.husband);
        spouses.push_back(c.wife);
    }
    junction->dealloc_junctions();
    junction->junctions_among(graph, spouses);
}

namespace {

// A marriage of a vertex, with bit 0 set when the vertex is its husband and bit 1 its wife.
struct role {
    int marriage;
    unsigned sides;
};

// The sides of a vertex in a marriage, 0 when it is neither spouse.
unsigned sides_in(const couple& spouses, int v)
{
    return (spouses.husband == v ? 1u : 0u) | (spouses.wife == v ? 2u : 0u);
}

// The marriages of each vertex, ascending: those of v are roles[first[v]] .. roles[first[v + 1] - 1].
struct vertex_roles {
    std::vector<std::size_t> first;
    std::vector<role> roles;

    vertex_roles(int num_vertices, const std::vector<couple>& spouses)
    {
        // Counted, then placed; a marriage of a vertex with itself is one role with both sides.
        auto for_each_role = [&](auto visit) {
            for (int m = 0; m < static_cast<int>(spouses.size()); ++m) {
                visit(spouses[m].husband, role{m, sides_in(spouses[m], spouses[m].husband)});
                if (spouses[m].wife != spouses[m].husband)
                    visit(spouses[m].wife, role{m, 2u});
            }
        };
        place_counts by_vertex(static_cast<std::size_t>(num_vertices));
        for_each_role([&](int v, role) { by_vertex.count(static_cast<std::size_t>(v)); });
        by_vertex.start_placing();
        roles.resize(by_vertex.total());
        for_each_role([&](int v, role r) { roles[by_vertex.spot(static_cast<std::size_t>(v))] = r; });
        first = by_vertex.take_first();
    }

    range<role> of(int v) const
    {
        return {roles.data() + first[static_cast<std::size_t>(v)],
                roles.data() + first[static_cast<std::size_t>(v) + 1]};
    }
};

// The joins of the spouses of an earlier and a later marriage that two vertices with junctions
// are, from their sides in each.
unsigned joins_of(unsigned earlier_sides, unsigned later_sides)
{
    unsigned joins = 0;
    for (const unsigned e : {0u, 1u})
        for (const unsigned l : {0u, 1u})
            if ((earlier_sides >> e & 1u) != 0 && (later_sides >> l & 1u) != 0)
                joins |= 1u << join{e, l}.bit();
    return joins;
}

// Calls visit(earlier, later, joins) for each marriage of of_a and each other marriage of of_b, the
// marriages of two vertices with junctions.
template <typename Visit>
void join_roles(range<role> of_a, range<role> of_b, Visit visit)
{
    for (const role& x : of_a)
        for (const role& y : of_b) {
            if (x.marriage == y.marriage)
                continue;
            const role& earlier = x.marriage < y.marriage ? x : y;
            const role& later = x.marriage < y.marriage ? y : x;
            visit(earlier.marriage, later.marriage, joins_of(earlier.sides, later.sides));
        }
}

// Calls visit(earlier, later, joins) for the joins of the spouses of each marriage and each later one
// through a pair of vertices with junctions.
template <typename Visit>
void for_each_join(const JUNCTION* junction, const vertex_roles& roles, Visit visit)
{
    for (int a = 0; a < junction->num_vertices; ++a) {
        const range<role> of_a = roles.of(a);
        if (of_a.empty())
            continue;
        for (std::size_t c = junction->row_first[a]; c < junction->row_first[a + 1]; ++c)
            join_roles(of_a, roles.of(junction->cell_partner[c]), visit);
    }
}

}  // namespace

link_lists marriage_links(const JUNCTION* junction, const std::vector<couple>& spouses)
{
    const vertex_roles roles(junction->num_vertices, spouses);
    // A link for each pair of vertices with junctions that are spouses of a marriage and of a later
    // one, counted, placed in one buffer by the earlier marriage, then sorted and merged into one
    // link per marriage, in lists that take no more room than they need.
    place_counts by_earlier(spouses.size());
    for_each_join(junction, roles,
                  [&](int earlier, int, unsigned) { by_earlier.count(static_cast<std::size_t>(earlier)); });
    by_earlier.start_placing();
    std::vector<link> placed(by_earlier.total());
    for_each_join(junction, roles, [&](int earlier, int later, unsigned joined) {
        placed[by_earlier.spot(static_cast<std::size_t>(earlier))] = {later, joined};
    });
    const std::vector<std::size_t>& first = by_earlier.first();
    link_lists links(spouses.size());
    for (std::size_t m = 0; m < spouses.size(); ++m) {
        link* begin = placed.data() + first[m];
        link* end = placed.data() + first[m + 1];
        link* merged = merge_by_key(begin, end, &link::marriage, &link::joined);
        links[m].assign(begin, merged);
    }
    return links;
}
