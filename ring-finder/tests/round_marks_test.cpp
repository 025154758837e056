/*
 * Tests round_marks, where each next_round(n) clears every mark at once but keeps earlier stamps
 * readable. It also tests bottom_up_walk, which hands each vertex of a set to its callback only
 * after all of that vertex's children in the set.
 */
#include "round_marks.h"

#include "bottom_up_walk.h"
#include "test_graphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

TEST(RoundMarks, ANewRoundClearsEveryMarkAndEarlierStampsStayReadable)
{
    round_marks<std::uint64_t> marks;
    marks.next_round(4);
    marks.mark(1);
    EXPECT_TRUE(marks.marked(1));
    EXPECT_TRUE(marks.mark_new(2));
    EXPECT_FALSE(marks.mark_new(2));
    const std::uint64_t first = marks.round();
    marks.next_round(4);
    EXPECT_FALSE(marks.marked(1));
    EXPECT_EQ(marks.stamp(1), first);
    // Slot 0 was never marked, so its stamp is zero.
    EXPECT_EQ(marks.stamp(0), 0u);
    marks.next_round(5);  // another size starts afresh
    EXPECT_EQ(marks.stamp(1), 0u);
}

TEST(RoundMarks, RoundsThatRunOutClearEveryStamp)
{
    round_marks<std::uint8_t> marks;
    marks.next_round(2);
    marks.mark(0);
    for (int round = 0; round < 255; ++round)
        marks.next_round(2);
    // With an 8-bit counter, 256 rounds wrap it. The round restarts at 1 and the mark from round 1
    // is gone.
    EXPECT_EQ(marks.round(), 1u);
    EXPECT_FALSE(marks.marked(0));
}

TEST(BottomUpWalk, EachVertexAfterAllItsChildrenInTheSet)
{
    // 0 -> 1 -> 3, 0 -> 2 -> 3 twice, 2 -> 4 (outside the set), 5 -> 3 (outside the set).
    GRAPH g = graph_from_arcs(6, {{0, 1}, {0, 2}, {1, 3}, {2, 3}, {2, 3}, {2, 4}, {5, 3}});
    const std::vector<bool> in_set = {true, true, true, true, false, false};
    std::vector<int> order;
    bottom_up_walk walk;
    walk.run(
        &g, {0, 1, 2, 3}, [&](int v) { return in_set[v]; }, [&](int v) { order.push_back(v); });
    // Vertex 3 is reached along two arcs from 2 and one from 1 but is listed once. Vertex 4 is
    // outside the set, so four vertices remain.
    ASSERT_EQ(order.size(), 4u);
    auto at = [&](int v) { return std::find(order.begin(), order.end(), v) - order.begin(); };
    EXPECT_EQ(order.front(), 3);
    EXPECT_LT(at(1), at(0));
    EXPECT_LT(at(2), at(0));
}

}  // namespace
