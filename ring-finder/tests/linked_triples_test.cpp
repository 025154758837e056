#include "linked_triples.h"

#include "orientation.h"

#include <gtest/gtest.h>

#include <random>
#include <tuple>
#include <vector>

namespace {

// The joins of the link from a to the later marriage b, 0 when they are not linked.
unsigned joins_of(const link_lists& links, int a, int b)
{
    for (const auto& l : links[static_cast<std::size_t>(a)])
        if (l.marriage == b)
            return l.joined;
    return 0;
}

// The triples of i by their definition: every two links of i, and every orientation whose three
// joins are there.
std::vector<linked_triple> triples_by_definition(const link_lists& links, int i)
{
    std::vector<linked_triple> triples;
    const auto& of_i = links[static_cast<std::size_t>(i)];
    for (std::uint32_t j = 0; j < of_i.size(); ++j)
        for (std::uint32_t l = j + 1; l < of_i.size(); ++l) {
            const unsigned j_l = joins_of(links, of_i[j].marriage, of_i[l].marriage);
            unsigned open = 0;
            for (unsigned index = 0; index < orientation::count; ++index) {
                const orientation o = orientation::at(index);
                if (o.closing_j().in(of_i[j].joined) && o.closing_l().in(of_i[l].joined) && o.j_l().in(j_l))
                    open |= o.bit();
            }
            if (open != 0)
                triples.push_back({j, l, open});
        }
    return triples;
}

bool same(const std::vector<linked_triple>& a, const std::vector<linked_triple>& b)
{
    auto key = [](const linked_triple& t) { return std::tie(t.of_j, t.of_l, t.open); };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](const linked_triple& x, const linked_triple& y) { return key(x) == key(y); });
}

// Random links between n marriages: each later marriage linked with this chance, with 1 to 4 joins.
link_lists random_links(std::mt19937& random, int n, double chance)
{
    link_lists links(static_cast<std::size_t>(n));
    std::bernoulli_distribution linked(chance);
    std::uniform_int_distribution<unsigned> joins(1, 15);
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            if (linked(random))
                links[static_cast<std::size_t>(a)].push_back({b, joins(random)});
    return links;
}

TEST(LinkedTriples, EachClosingMarriageAgainstTheDefinition)
{
    // Sparse and dense links, and one-sided ones where a spouse of each marriage is joined to few.
    const struct {
        int marriages;
        double chance;
    } cases[] = {{12, 0.2}, {30, 0.5}, {40, 0.9}, {60, 0.1}};
    std::mt19937 random(7);
    for (const auto& c : cases)
        for (int round = 0; round < 20; ++round) {
            const link_lists links = random_links(random, c.marriages, c.chance);
            linked_triples triples(links);
            for (int i = 0; i < c.marriages; ++i)
                ASSERT_TRUE(same(triples.closed_by(i), triples_by_definition(links, i)))
                    << c.marriages << " marriages, chance " << c.chance << ", round " << round << ", i " << i;
        }
}

TEST(LinkedTriples, OneSidedClosingMarriageClosesNone)
{
    // Marriage 0 is joined to 1 and 2 by its husband alone, whatever the joins of 1 with 2.
    const unsigned husband_to_husband = 1u << join{0, 0}.bit();
    const link_lists links = {{{1, husband_to_husband}, {2, husband_to_husband}}, {{2, 15u}}, {}};
    linked_triples triples(links);
    EXPECT_TRUE(triples.closed_by(0).empty());
    EXPECT_TRUE(triples.closed_by(1).empty());
}

}  // namespace
