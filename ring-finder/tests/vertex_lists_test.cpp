/*
 * Checks that short_lists and flat_lists return each vertex's list exactly as assigned, and that a
 * second assign replaces the first.
 */
#include "vertex_lists.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ints = std::vector<int>;

ints list_of(range<int> r)
{
    return ints(r.begin(), r.end());
}

TEST(ShortLists, ListsOfEverySizeAroundTheirWidth)
{
    // With width 3, these cover empty lists, one to three entries, a five-entry list stored apart,
    // and three zeros that must not read as unused places.
    const std::vector<ints> lists = {{}, {7}, {7, 8}, {7, 8, 9}, {}, {1, 2, 3, 4, 5}, {0, 0, 0}};
    short_lists<3> kept;
    kept.assign(lists);
    for (int v = 0; v < static_cast<int>(lists.size()); ++v)
        EXPECT_EQ(list_of(kept[v]), lists[v]) << "list " << v;
    kept.assign({{4, 5, 6, 7}});  // only the longer list now
    EXPECT_EQ(list_of(kept[0]), (ints{4, 5, 6, 7}));
}

TEST(FlatLists, ListsOneAfterTheOther)
{
    const std::vector<ints> lists = {{}, {3, 1}, {}, {2, 2, 0}};
    flat_lists kept;
    kept.assign(lists);
    for (int v = 0; v < static_cast<int>(lists.size()); ++v)
        EXPECT_EQ(list_of(kept[v]), lists[v]) << "list " << v;
    kept.assign({{5}});
    EXPECT_EQ(list_of(kept[0]), (ints{5}));
}

}  // namespace
