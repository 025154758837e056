/*
 * Checks append_number against snprintf for each pad and width, including zero padding of
 * negatives and LLONG_MIN, whose negation does not fit in long long. The prefix shows the number
 * is appended rather than written over the string. A width narrower than the digits must not cut
 * them, and num_per's type must reach 2^62.
 */
#include "number_writer.h"

#include "rings.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <limits>
#include <string>

namespace {

// Every case must come out as printf writes it.
TEST(NumberWriter, MatchesPrintf)
{
    const long long values[] = {0, 7, 12, 999, 1000, 12345, -5, -123, -1234, INT_MAX, INT_MIN, LLONG_MIN};
    const struct {
        int width;
        char pad;
        const char* format;
    } forms[] = {{4, '0', "%04lld"}, {3, ' ', "%3lld"}, {5, ' ', "%5lld"}, {7, ' ', "%7lld"}, {0, ' ', "%lld"}};
    for (long long v : values)
        for (const auto& f : forms) {
            char expected[64];
            std::snprintf(expected, sizeof expected, f.format, v);
            std::string got = "before ";
            append_number(got, v, f.width, f.pad);
            EXPECT_EQ(got, std::string("before ") + expected) << f.format << " " << v;
        }
}

TEST(NumberWriter, RingNumbersGoPastTheRangeOfInt)
{
    static_assert(std::numeric_limits<decltype(num_per)>::max() >= (1LL << 62), "ring counter too small");
    std::string got;
    // Width 7 is less than the 10 digits, so the number comes out whole with no padding.
    append_number(got, 3000000000LL, 7, ' ');
    EXPECT_EQ(got, "3000000000");
}

}  // namespace
