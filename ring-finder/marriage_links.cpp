#include "marriage_links.h"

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

bool apart(const couple& a, const couple& b)
{
    return a.husband != a.wife && b.husband != b.wife && a.husband != b.husband && a.husband != b.wife
           && a.wife != b.husband && a.wife != b.wife;
}

crossing crossed(const couple& spouses, bool from_wife)
{
    return from_wife ? crossing{spouses.wife, spouses.husband} : crossing{spouses.husband, spouses.wife};
}

namespace {

// A marriage of a vertex, with bit 0 set when the vertex is its husband and bit 1 its wife.
struct role {
    int marriage;
    unsigned sides;
};

std::vector<std::vector<role>> roles_of_vertices(int num_vertices, const std::vector<couple>& spouses)
{
    std::vector<std::vector<role>> roles_of(static_cast<std::size_t>(num_vertices));
    for (int m = 0; m < static_cast<int>(spouses.size()); ++m) {
        roles_of[spouses[m].husband].push_back({m, 1u});
        std::vector<role>& of_wife = roles_of[spouses[m].wife];
        if (!of_wife.empty() && of_wife.back().marriage == m)
            of_wife.back().sides |= 2u;
        else
            of_wife.push_back({m, 2u});
    }
    return roles_of;
}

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
void join_roles(const std::vector<role>& of_a, const std::vector<role>& of_b, Visit visit)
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
void for_each_join(const JUNCTION* junction, const std::vector<std::vector<role>>& roles_of, Visit visit)
{
    for (int a = 0; a < junction->num_vertices; ++a) {
        if (roles_of[a].empty())
            continue;
        for (std::size_t c = junction->row_first[a]; c < junction->row_first[a + 1]; ++c)
            join_roles(roles_of[a], roles_of[junction->cell_partner[c]], visit);
    }
}

}  // namespace

link_lists marriage_links(const JUNCTION* junction, const std::vector<couple>& spouses)
{
    const std::vector<std::vector<role>> roles_of = roles_of_vertices(junction->num_vertices, spouses);
    // A link for each pair of vertices with junctions that are spouses of a marriage and of a later
    // one, in lists counted first so that they take no more room than they need, then merged into
    // one link per marriage.
    std::vector<std::size_t> joins(spouses.size(), 0);
    for_each_join(junction, roles_of, [&](int earlier, int, unsigned) { ++joins[earlier]; });
    link_lists links(spouses.size());
    for (std::size_t m = 0; m < spouses.size(); ++m)
        links[m].reserve(joins[m]);
    joins = {};
    for_each_join(junction, roles_of, [&](int earlier, int later, unsigned joined) {
        links[earlier].push_back({later, joined});
    });
    for (std::vector<link>& of : links) {
        merge_by_key(of, &link::marriage, &link::joined);
        of.shrink_to_fit();
    }
    return links;
}
