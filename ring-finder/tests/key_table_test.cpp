#include "key_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>

namespace {

TEST(KeyTable, FindsWhatWasInsertedAndNothingElse)
{
    key_table<int> table;
    EXPECT_EQ(table.find(7), nullptr);
    table.insert(7, 70);
    ASSERT_NE(table.find(7), nullptr);
    EXPECT_EQ(*table.find(7), 70);
    EXPECT_EQ(table.find(8), nullptr);
    EXPECT_EQ(table.find(std::uint64_t{7} << 32 | 7), nullptr);  // the same low half, another high half
}

TEST(KeyTable, GrowsPastManyKeysWithTheSameHighOrLowHalf)
{
    // Keys as the path store makes them, t << 32 | s: many ends with many junctions each, so that
    // the table grows several times and keys of one group crowd the same places.
    key_table<std::uint64_t> table;
    std::map<std::uint64_t, std::uint64_t> expected;
    std::mt19937 random(17);
    for (int k = 0; k < 5000; ++k) {
        const std::uint64_t key = std::uint64_t{random() % 64} << 32 | random() % 4096;
        if (expected.count(key) != 0)
            continue;
        expected[key] = k;
        table.insert(key, k);
    }
    for (const auto& [key, value] : expected) {
        const std::uint64_t* found = table.find(key);
        ASSERT_NE(found, nullptr) << key;
        EXPECT_EQ(*found, value);
    }
    EXPECT_EQ(table.find(std::uint64_t{64} << 32), nullptr);
}

TEST(KeyTable, ClearForgetsEveryKey)
{
    key_table<int> table;
    for (std::uint64_t key = 0; key < 100; ++key)
        table.insert(key, static_cast<int>(key));
    table.clear();
    for (std::uint64_t key = 0; key < 100; ++key)
        EXPECT_EQ(table.find(key), nullptr);
    table.insert(5, 50);
    EXPECT_EQ(*table.find(5), 50);
}

}  // namespace
