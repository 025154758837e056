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

// Calls visit(earlier, later, j) for each join j of a spouse of a marriage with a spouse of a later one.
template <typename Visit>
void for_each_join(const JUNCTION* junction, const std::vector<std::vector<role>>& roles_of, Visit visit)
{
    auto visit_roles = [&](const role& of_a, const role& of_b) {
        const bool a_first = of_a.marriage < of_b.marriage;
        const role& earlier = a_first ? of_a : of_b;
        const role& later = a_first ? of_b : of_a;
        for (unsigned e = 0; e < 2; ++e)
            for (unsigned l = 0; l < 2; ++l)
                if ((earlier.sides >> e & 1u) != 0 && (later.sides >> l & 1u) != 0)
                    visit(earlier.marriage, later.marriage, join{e, l});
    };
    for (int a = 0; a < junction->num_vertices; ++a) {
        if (roles_of[a].empty())
            continue;
        for (std::size_t c = junction->row_first[a]; c < junction->row_first[a + 1]; ++c)
            for (const role& of_a : roles_of[a])
                for (const role& of_b : roles_of[junction->cell_partner[c]])
                    if (of_a.marriage != of_b.marriage)
                        visit_roles(of_a, of_b);
    }
}

// Sorts the links of one marriage and merges those to one marriage into one, in place.
void merge(std::vector<link>& of)
{
    std::sort(of.begin(), of.end(), [](const link& x, const link& y) { return x.marriage < y.marriage; });
    std::size_t merged = 0;
    for (const link& l : of) {
        if (merged > 0 && of[merged - 1].marriage == l.marriage)
            of[merged - 1].joined |= l.joined;
        else
            of[merged++] = l;
    }
    of.resize(merged);
    of.shrink_to_fit();
}

}  // namespace

link_lists marriage_links(const JUNCTION* junction, const std::vector<couple>& spouses)
{
    const std::vector<std::vector<role>> roles_of = roles_of_vertices(junction->num_vertices, spouses);
    // A link for each join with a later marriage, in lists counted first so that they take no more
    // room than they need, then merged into one link per marriage.
    std::vector<std::size_t> joins(spouses.size(), 0);
    for_each_join(junction, roles_of, [&](int earlier, int, join) { ++joins[earlier]; });
    link_lists links(spouses.size());
    for (std::size_t m = 0; m < spouses.size(); ++m)
        links[m].reserve(joins[m]);
    joins = {};
    for_each_join(junction, roles_of, [&](int earlier, int later, join j) {
        links[earlier].push_back({later, 1u << j.bit()});
    });
    for (std::vector<link>& of : links)
        merge(of);
    return links;
}

link_joins::link_joins(const link_lists& links) : first_(join::count * links.size() + 1, 0), any_(links.size(), 0)
{
    auto for_each_entry = [&](auto visit) {
        for (std::size_t m = 0; m < links.size(); ++m)
            for (const link& l : links[m])
                for (unsigned bit = 0; bit < join::count; ++bit)
                    if ((l.joined >> bit & 1u) != 0)
                        visit(join::count * m + bit, l.marriage);
    };
    // Counted, then placed.
    for_each_entry([&](std::size_t place, int) { ++first_[place + 1]; });
    for (std::size_t place = 1; place < first_.size(); ++place)
        first_[place] += first_[place - 1];
    marriages_.resize(first_.back());
    std::vector<std::size_t> next(first_.begin(), first_.end() - 1);
    for_each_entry([&](std::size_t place, int marriage) { marriages_[next[place]++] = marriage; });
    for (std::size_t place = 0; place + 1 < first_.size(); ++place)
        if (first_[place + 1] > first_[place])
            any_[place / join::count] |= static_cast<unsigned char>(1u << place % join::count);
}
