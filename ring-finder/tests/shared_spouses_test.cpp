/*
 * Tests shared_spouses against a brute-force scan over random marriages. The scan lists every pair
 * with a common husband or wife, and every triple where any two members share one, in ascending
 * index order. The visits of for_each_pair and for_each_triple must match those lists exactly.
 */
#include "shared_spouses.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using triple = std::vector<int>;

bool share(const couple& a, const couple& b)
{
    // Husbands are drawn from 0 to 2 and wives from 3 to 5, so a husband never equals a wife.
    return a.husband == b.husband || a.wife == b.wife;
}

TEST(SharedSpouses, VisitsExactlyThePairsAndTriplesWithASharedSpouseInTableOrder)
{
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        const int n = 6, k = static_cast<int>(random() % 9);
        std::vector<couple> couples;
        for (int m = 0; m < k; ++m)
            couples.push_back({static_cast<int>(random() % 3), 3 + static_cast<int>(random() % 3)});
        std::vector<triple> expected_pairs, expected_triples, pairs, triples;
        for (int i = 0; i < k; ++i)
            for (int j = i + 1; j < k; ++j) {
                if (share(couples[i], couples[j]))
                    expected_pairs.push_back({i, j});
                // A triple counts even when only two of its three marriages share a spouse.
                for (int l = j + 1; l < k; ++l)
                    if (share(couples[i], couples[j]) || share(couples[i], couples[l]) || share(couples[j], couples[l]))
                        expected_triples.push_back({i, j, l});
            }
        // Six individuals cover every number drawn, 0 to 5.
        shared_spouses groups(couples, n);
        groups.for_each_pair([&](int i, int j) { pairs.push_back({i, j}); });
        groups.for_each_triple([&](int i, int j, int l) { triples.push_back({i, j, l}); });
        ASSERT_EQ(pairs, expected_pairs) << "round " << round;
        ASSERT_EQ(triples, expected_triples) << "round " << round;
    }
}

}  // namespace
