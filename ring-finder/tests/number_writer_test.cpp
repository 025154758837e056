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
            std::FILE* out = std::tmpfile();
            write_number(out, v, f.width, f.pad);
            std::rewind(out);
            char got[64] = {};
            std::size_t n = std::fread(got, 1, sizeof got - 1, out);
            std::fclose(out);
            EXPECT_EQ(std::string(got, n), expected) << f.format << " " << v;
        }
}

TEST(NumberWriter, RingNumbersGoPastTheRangeOfInt)
{
    static_assert(std::numeric_limits<decltype(num_per)>::max() >= (1LL << 62), "ring counter too small");
    std::FILE* out = std::tmpfile();
    write_number(out, 3000000000LL, 7, ' ');
    std::rewind(out);
    char got[32] = {};
    std::size_t n = std::fread(got, 1, sizeof got - 1, out);
    std::fclose(out);
    EXPECT_EQ(std::string(got, n), "3000000000");
}

}  // namespace
