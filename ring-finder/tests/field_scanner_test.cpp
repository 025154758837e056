/*
 * Checks how field_scanner reads ints, tokens and single bytes from a string held in memory. Each
 * int case reads one int and then one token, and that token shows where the scanner stopped. Ints
 * skip leading white space, accept one sign and any number of leading zeros, and fail on values
 * outside int. A failed int read leaves the scanner at the start of the number. A zero byte is
 * never white space.
 */
#include "field_scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// Each case: the text, whether an int can be read from it, the value, and the token read next.
struct int_case {
    std::string text;
    bool read;
    int value;
    std::string_view next;
};

TEST(FieldScanner, ReadsIntsAsTheCLibraryDoesAndNothingBeyondTheRangeOfInt)
{
    // Reading stops at the first byte that is not a digit, so "7abc" leaves "abc". A value one
    // past either end of int fails, and the whole number is then the next token. For "- 5" the
    // sign alone is no number, so "-" is the next token.
    const int_case cases[] = {
        {"42 x", true, 42, "x"},
        {" \t\r\n\v\f-17\n", true, -17, ""},
        {"+5", true, 5, ""},
        {"7abc", true, 7, "abc"},
        {"2147483647", true, 2147483647, ""},
        {"-2147483648", true, -2147483647 - 1, ""},
        {"000000000000000000012 y", true, 12, "y"},
        {"-00000000000000000000", true, 0, ""},
        {"2147483648 y", false, 0, "2147483648"},
        {"-2147483649", false, 0, "-2147483649"},
        {"99999999999", false, 0, "99999999999"},
        {"18446744073709551617", false, 0, "18446744073709551617"},
        {"- 5", false, 0, "-"},
        {"+x", false, 0, "+x"},
        {"x1", false, 0, "x1"},
        {"   ", false, 0, ""},
        {"", false, 0, ""},
    };
    for (const int_case& c : cases) {
        field_scanner in(c.text);
        int value = 0;
        EXPECT_EQ(in.read_int(value), c.read) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        std::string_view next;
        EXPECT_EQ(in.read_token(next), !c.next.empty()) << c.text;
        EXPECT_EQ(next, c.next) << c.text;
    }
}

TEST(FieldScanner, TokensAndCharactersEndOnlyAtWhiteSpaceOrTheEnd)
{
    // The explicit length of nine keeps the zero byte inside the string.
    const std::string text("ab\0c\x80 \xff\tz", 9);
    field_scanner in(text);
    std::string_view token;
    ASSERT_TRUE(in.read_token(token));
    EXPECT_EQ(token, std::string_view("ab\0c\x80", 5));  // a zero byte and a byte past ASCII belong to it
    char c = 0;
    // read_char skips the space after the token and then returns the byte 0xff, even though that
    // byte could also start a token.
    ASSERT_TRUE(in.read_char(c));
    EXPECT_EQ(c, '\xff');
    ASSERT_TRUE(in.read_token(token));
    EXPECT_EQ(token, "z");
    EXPECT_FALSE(in.read_token(token));
    EXPECT_FALSE(in.read_char(c));
    int value = 0;
    EXPECT_FALSE(in.read_int(value));
}

TEST(FieldScanner, AZeroByteEndsNoWhiteSpaceAndStartsNoNumber)
{
    field_scanner in(std::string(" \0 5", 4));
    int value = 0;
    // The space is skipped, but the zero byte neither counts as white space nor starts a number,
    // so the read fails and read_char still finds it.
    EXPECT_FALSE(in.read_int(value));
    char c = 'x';
    ASSERT_TRUE(in.read_char(c));
    EXPECT_EQ(c, '\0');
    ASSERT_TRUE(in.read_int(value));
    EXPECT_EQ(value, 5);
}

}  // namespace
