#include "text_buffer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Bytes that differ from place to place, so that a byte copied to the wrong place shows.
std::string sample(std::size_t n, char first)
{
    std::string text;
    for (std::size_t k = 0; k < n; ++k)
        text += static_cast<char>(first + k % 61);
    return text;
}

TEST(TextBuffer, CopyPieceCopiesExactlyNBytesForEveryShortLength)
{
    // Every length from 0 to past the largest fixed move, each into a target with guard bytes
    // around it: the bytes before and after the piece stay as they were.
    for (std::size_t n = 0; n <= 80; ++n) {
        const std::string from = sample(n, 'A');
        std::string to(n + 32, '#');
        copy_piece(&to[16], from.data(), n);
        EXPECT_EQ(to.substr(16, n), from) << n;
        EXPECT_EQ(to.substr(0, 16), std::string(16, '#')) << n;
        EXPECT_EQ(to.substr(16 + n), std::string(16, '#')) << n;
    }
}

TEST(TextBuffer, PiecesAppendInOrderAcrossGrowth)
{
    text_buffer buffer;
    std::string expected;
    for (std::size_t n = 0; n <= 80; ++n) {
        const std::string a = sample(n, 'a'), b = sample(80 - n, '0');
        const std::string_view pieces[] = {a, "|", b};
        buffer.append(pieces);
        expected += a + "|" + b;
    }
    buffer += 'x';
    buffer += std::string_view("yz");
    expected += "xyz";
    EXPECT_EQ(buffer.view(), expected);
    EXPECT_EQ(buffer.size(), expected.size());
    buffer = "new";
    EXPECT_EQ(buffer.view(), "new");
    buffer.clear();
    EXPECT_EQ(buffer.size(), 0u);
}

TEST(TextBuffer, PutPiecesReturnsTheEndOfTheCopy)
{
    const std::string_view pieces[] = {"", "abc", "", "de"};
    EXPECT_EQ(total_size(pieces), 5u);
    char to[8] = "-------";
    EXPECT_EQ(put_pieces(to, pieces), to + 5);
    EXPECT_EQ(std::string(to), "abcde--");
}

}  // namespace
