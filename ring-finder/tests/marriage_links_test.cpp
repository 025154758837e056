/*
 * Checks the stage that links marriages. seek_each reports the marriages common to two ascending
 * lists. spouse_junctions fills a JUNCTION for the couples, and marriage_links must run after it,
 * because it reads that JUNCTION to list, for each marriage, the later marriages whose spouses
 * share a junction. Each link carries a mask with one bit per joined spouse pair, join{a, b},
 * where 0 is the husband and 1 the wife. A hand-built family checks exact masks, random societies
 * are checked against a definition over the junction lists, and the apart and crossed helpers are
 * checked last.
 */
#include "marriage_links.h"

#include "test_graphs.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace {

using ints = std::vector<int>;

// Running each case both ways requires the same ascending common marriages whichever list is
// walked. The cases cover an empty side, one short list against a long one, interleaved lists and
// disjoint lists.
TEST(MarriageLinks, CommonMarriagesOfTwoListsEitherWalked)
{
    const struct {
        ints a, b, common;
    } cases[] = {
        {{}, {1, 2}, {}},
        {{1, 2, 3}, {}, {}},
        {{5}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {5}},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {0, 12, 13}, {12}},
        {{1, 3, 5, 7, 9, 11}, {2, 3, 4, 5, 6, 7}, {3, 5, 7}},
        {{1, 2, 30, 31, 32, 40}, {2, 31, 40, 41}, {2, 31, 40}},
        {{4, 8}, {1, 2, 3}, {}},
    };
    for (const auto& c : cases) {
        ints walking_a, walking_b;
        seek_each(c.a.data(), c.a.data() + c.a.size(), c.b.data(), c.b.data() + c.b.size(),
                  [&](int m, int) { walking_a.push_back(m); });
        seek_each(c.b.data(), c.b.data() + c.b.size(), c.a.data(), c.a.data() + c.a.size(),
                  [&](int m, int) { walking_b.push_back(m); });
        EXPECT_EQ(walking_a, c.common);
        EXPECT_EQ(walking_b, c.common);
    }
}

TEST(MarriageLinks, EachLaterMarriageWithTheJoinsOfItsSpouses)
{
    // 1 and 2 have a son 3 and a daughter 6; 3 and the outsider 4 have a son 7. Marriages: 3 and 4
    // (0), the outsider 5 and 6 (1), 7 and the outsider 8 (2). Vertices are numbers less one.
    GRAPH g = society(
        "8\n"
        "1 m 0 0 A a 1 2\n"
        "2 f 0 0 A a 1 2\n"
        "3 m 1 2 A a 1 2\n"
        "4 f 0 0 A a 1 2\n"
        "5 m 0 0 A a 1 2\n"
        "6 f 1 2 A a 1 2\n"
        "7 m 3 4 A a 1 2\n"
        "8 f 0 0 A a 1 2\n");
    // Couples are vertex pairs: {2, 3} is the marriage of individuals 3 and 4.
    const std::vector<couple> couples = {{2, 3}, {4, 5}, {6, 7}};
    JUNCTION j;
    spouse_junctions(&j, &g, couples);
    // The result has one list per couple, in couple order.
    const link_lists links = marriage_links(&j, couples);
    ASSERT_EQ(links.size(), 3u);
    // Builds the expected mask by setting the bit of each listed spouse pair.
    auto mask = [](std::initializer_list<join> joins) {
        unsigned m = 0;
        for (join x : joins)
            m |= 1u << x.bit();
        return m;
    };
    // 3 and his sister 6; 3 and 4 with their son 7; 6 and her nephew 7.
    ASSERT_EQ(links[0].size(), 2u);
    EXPECT_EQ(links[0][0].marriage, 1);
    EXPECT_EQ(links[0][0].joined, mask({{0, 1}}));
    EXPECT_EQ(links[0][1].marriage, 2);
    EXPECT_EQ(links[0][1].joined, mask({{0, 0}, {1, 0}}));
    ASSERT_EQ(links[1].size(), 1u);
    EXPECT_EQ(links[1][0].marriage, 2);
    EXPECT_EQ(links[1][0].joined, mask({{1, 0}}));
    // Marriage 2 is last, and links point only to later marriages, so its list is empty.
    EXPECT_TRUE(links[2].empty());
}

// The links of each marriage straight from the junction lists of its spouses and those of each later
// marriage, as (marriage, joins).
std::vector<std::pair<int, unsigned>> links_by_definition(const JUNCTION& j, const std::vector<couple>& couples,
                                                          std::size_t earlier)
{
    // Each later marriage is tested on all four spouse pairs, with a bit set when their junction
    // list is non-empty. A spouse paired with itself has an empty list and sets no bit. Only
    // marriages with some bit set are kept, in ascending order.
    auto spouse = [](const couple& c, unsigned side) { return side == 0 ? c.husband : c.wife; };
    std::vector<std::pair<int, unsigned>> links;
    for (std::size_t later = earlier + 1; later < couples.size(); ++later) {
        unsigned joined = 0;
        for (unsigned a : {0u, 1u})
            for (unsigned b : {0u, 1u})
                if (!j.junctions(spouse(couples[earlier], a), spouse(couples[later], b)).empty())
                    joined |= 1u << join{a, b}.bit();
        if (joined != 0)
            links.push_back({static_cast<int>(later), joined});
    }
    return links;
}

TEST(MarriageLinks, RandomSocietiesAgreeWithTheJunctionLists)
{
    // Parents drawn from earlier vertices; spouses drawn at random, so that some marry twice, some
    // marry each other twice and now and then one marries himself.
    std::mt19937 random(11);
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int round = 0; round < 300; ++round) {
        const int n = 4 + below(10);
        std::vector<std::pair<int, int>> arcs;
        // Each parent is drawn below its child, so the graph is acyclic; a child may get the same
        // parent twice.
        for (int child = 1; child < n; ++child)
            for (int k = below(3); k > 0; --k)
                arcs.push_back({below(child), child});
        GRAPH g = graph_from_arcs(n, arcs);
        std::vector<couple> couples;
        for (int k = 1 + below(8); k > 0; --k) {
            const int husband = below(n);
            // With chance 1/8 the wife is the husband himself, which exercises the empty list of a
            // vertex with itself.
            couples.push_back({husband, below(8) == 0 ? husband : below(n)});
        }
        JUNCTION j;
        spouse_junctions(&j, &g, couples);
        const link_lists links = marriage_links(&j, couples);
        ASSERT_EQ(links.size(), couples.size());
        for (std::size_t m = 0; m < couples.size(); ++m) {
            std::vector<std::pair<int, unsigned>> found;
            for (const auto& l : links[m])
                found.push_back({l.marriage, l.joined});
            ASSERT_EQ(found, links_by_definition(j, couples, m)) << "round " << round << ", marriage " << m;
        }
    }
}

// Two couples are apart only when all four members differ, so a couple of one vertex twice, such
// as {1, 1}, is not apart from anything. crossed with false enters at the first member; with true
// it enters at the second and leaves at the first.
TEST(MarriageLinks, ApartAndCrossed)
{
    EXPECT_TRUE(apart({1, 2}, {3, 4}));
    EXPECT_FALSE(apart({1, 2}, {1, 4}));
    EXPECT_FALSE(apart({1, 2}, {3, 2}));
    EXPECT_FALSE(apart({1, 2}, {2, 4}));
    EXPECT_FALSE(apart({1, 1}, {3, 4}));
    EXPECT_EQ(crossed({1, 2}, false).enter, 1);
    EXPECT_EQ(crossed({1, 2}, true).enter, 2);
    EXPECT_EQ(crossed({1, 2}, true).leave, 1);
}

}  // namespace
