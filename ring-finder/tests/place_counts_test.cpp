/*
 * Tests place_counts as a counting sort. count() tallies each entry's place, start_placing() turns
 * the tallies into start offsets, and spot() hands out each place's slots in turn.
 */
#include "place_counts.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

TEST(PlaceCounts, GroupsEntriesByPlaceInTheOrderTheyCame)
{
    // (place, entry); places 1 and 3 get none.
    const std::vector<std::pair<std::size_t, int>> entries = {{2, 20}, {0, 1}, {4, 40}, {2, 21}, {0, 2}, {2, 22}};
    place_counts places(5);
    for (const auto& e : entries)
        places.count(e.first);
    places.start_placing();
    std::vector<int> placed(places.total());
    for (const auto& e : entries)
        placed[places.spot(e.first)] = e.second;
    EXPECT_EQ(placed, (std::vector<int>{1, 2, 20, 21, 22, 40}));
    // The starts of places 0 to 4 plus the total. Place 0 holds two entries, place 2 three and
    // place 4 one, giving 0, 2, 2, 5, 5, 6.
    EXPECT_EQ(places.first(), (std::vector<std::size_t>{0, 2, 2, 5, 5, 6}));
    EXPECT_EQ(places.take_first(), (std::vector<std::size_t>{0, 2, 2, 5, 5, 6}));
}

TEST(PlaceCounts, NoEntries)
{
    place_counts places(3);
    places.start_placing();
    EXPECT_EQ(places.total(), 0u);
    // With no entries, all four offsets are zero.
    EXPECT_EQ(places.first(), (std::vector<std::size_t>(4, 0)));
}

}  // namespace
