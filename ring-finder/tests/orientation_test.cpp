#include "orientation.h"

#include <gtest/gtest.h>

namespace {

TEST(Orientation, IndexLayoutAndTheJoinsEachOrientationNeeds)
{
    // The walk: closing husband, first middle marriage entered and left, second entered and left,
    // closing wife. Spouse 0 is the husband, 1 the wife.
    for (unsigned index = 0; index < orientation::count; ++index) {
        const orientation o = orientation::at(index);
        EXPECT_EQ(o.index(), index);
        EXPECT_EQ(place_of(o.order, {o.first_from_wife, o.second_from_wife}), index);
        const join closing_first{0, o.first_from_wife}, first_second{1 - o.first_from_wife, o.second_from_wife},
            closing_second{1, 1 - o.second_from_wife};
        const join& closing_j = o.order == 0 ? closing_first : closing_second;
        const join& closing_l = o.order == 0 ? closing_second : closing_first;
        // j with l: the join of the first with the second, seen from j.
        const join j_l = o.order == 0 ? first_second : join{first_second.b, first_second.a};
        EXPECT_EQ(o.closing_j().bit(), closing_j.bit()) << index;
        EXPECT_EQ(o.closing_l().bit(), closing_l.bit()) << index;
        EXPECT_EQ(o.j_l().bit(), j_l.bit()) << index;
    }
    EXPECT_EQ(orientation::at(5).order, 1u);
    EXPECT_EQ(orientation::at(5).first_from_wife, 0u);
    EXPECT_EQ(orientation::at(5).second_from_wife, 1u);
    EXPECT_EQ(place_of(3, {1, 0}), 14u);
    EXPECT_TRUE((join{1, 0}.in(1u << 2)));
    EXPECT_FALSE((join{0, 1}.in(1u << 2)));
}

}  // namespace
