#include "word_reader.h"

#include "scratch_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// What one read gave: whether it succeeded, the word or the number, and ran_out().
struct step {
    bool read;
    std::string text;
    bool ran_out;
    bool operator==(const step& other) const
    {
        return read == other.read && text == other.text && ran_out == other.ran_out;
    }
};

// Every word of the file, read by next() or next_int(), up to the first failed read.
std::vector<step> steps(word_reader& words, bool numbers)
{
    std::vector<step> done;
    for (;;) {
        // Only white space left, or not even that.
        const bool end = words.at_end();
        step s{};
        if (numbers) {
            int value = 0;
            s.read = words.next_int(value);
            s.text = std::to_string(value);
        } else {
            std::string_view word;
            s.read = words.next(word);
            s.text = std::string(word);
        }
        s.ran_out = words.ran_out();
        if (end) {
            EXPECT_TRUE(!s.read && s.ran_out);
        }
        done.push_back(s);
        if (!s.read) {
            EXPECT_EQ(words.at_end(), s.ran_out);
            return done;
        }
    }
}

}  // namespace

// A file read block by block gives the words and numbers of the whole file,
// wherever the blocks end: inside a word, a number or a run of white space.
TEST(WordReader, BlocksOfAnySizeReadAsTheWholeFile)
{
    const std::string longest(40, '7');
    const struct {
        std::string text;
        std::size_t longest_word;
    } cases[] = {
        {"A1C1\n5 - 6\ns1 1 u 5 v 6\n0005 0003 0001 0004 0006 \n", 4},
        {"  \t\n-12 +7 0000000042 2147483647 -2147483648 123456789", 11},
        {"1 2 3 " + longest + " 4 99999999999 5", 40},
        {"8 9 12x 10", 3},
        {"\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n 31", 2},
        {"", 1},
    };
    for (const auto& c : cases) {
        const std::string name = scratch_file(c.text);
        for (bool numbers : {false, true}) {
            word_reader whole;
            ASSERT_EQ(whole.open(name.c_str(), c.longest_word), file_opening::opened);
            const std::vector<step> expected = steps(whole, numbers);
            for (std::size_t block = c.longest_word + 1; block <= c.longest_word + 16; ++block) {
                SCOPED_TRACE(c.text + " in blocks of " + std::to_string(block));
                word_reader streamed;
                ASSERT_EQ(streamed.open(name.c_str(), c.longest_word, block), file_opening::opened);
                EXPECT_EQ(steps(streamed, numbers), expected);
            }
        }
    }
}

// A run of characters longer than the longest word is a failed read, whatever the blocks; the
// words before it are read.
TEST(WordReader, AWordLongerThanTheLongestFails)
{
    const std::string name = scratch_file("12345678901 -2147483648 123456789012 5");
    for (std::size_t block : {12, 13, 20, 1 << 20}) {
        SCOPED_TRACE(block);
        word_reader words;
        ASSERT_EQ(words.open(name.c_str(), 11, block), file_opening::opened);
        std::string_view word;
        int number = 0;
        EXPECT_TRUE(words.next(word));
        EXPECT_TRUE(words.next_int(number));
        EXPECT_EQ(number, -2147483647 - 1);
        EXPECT_FALSE(words.next_int(number));
        EXPECT_EQ(words.why_failed(), word_reader::failure::too_long);
    }
}

// A number asked for on the line of the word before fails at a line end, and no word is lost.
TEST(WordReader, NumbersOnOneLine)
{
    const std::string name = scratch_file("1 2\n3 \r\n\n 4\t5\n");
    word_reader words;
    ASSERT_EQ(words.open(name.c_str(), 1, 2), file_opening::opened);
    std::vector<int> read;
    int number;
    while (words.next_int(number)) {
        read.push_back(number);
        while (words.next_int_on_line(number))
            read.push_back(number);
        EXPECT_EQ(words.why_failed(), word_reader::failure::line_end);
        read.push_back(0);
    }
    EXPECT_EQ(read, (std::vector<int>{1, 2, 0, 3, 0, 4, 5, 0}));
}

// A line ends with white space other than a line end, then the line end, wherever the blocks end;
// a word or the end of the file fails. Nothing but the file's end is at_end().
TEST(WordReader, LineEnds)
{
    const struct {
        const char* text;
        bool ends;
        word_reader::failure why;
        bool at_end_after;  // after a line end
    } cases[] = {
        {"7 \t\v\f\r\n", true, word_reader::failure::none, true},
        {"7\n8\n", true, word_reader::failure::none, false},
        {"7\n\n", true, word_reader::failure::none, false},
        {"7 \t8\n", false, word_reader::failure::line_goes_on, false},
        {"7 \t", false, word_reader::failure::ran_out, false},
        {"7", false, word_reader::failure::ran_out, false},
    };
    for (const auto& c : cases) {
        const std::string name = scratch_file(c.text);
        for (std::size_t block = 2; block <= 8; ++block) {
            SCOPED_TRACE(std::string(c.text) + " in blocks of " + std::to_string(block));
            word_reader words;
            ASSERT_EQ(words.open(name.c_str(), 1, block), file_opening::opened);
            int number = 0;
            ASSERT_TRUE(words.next_int(number));
            EXPECT_EQ(words.end_of_line(), c.ends);
            EXPECT_EQ(words.why_failed(), c.why);
            if (c.ends) {
                EXPECT_EQ(words.at_end(), c.at_end_after);
            }
        }
    }
}

// A word asked for on the line of the one before fails at a line end.
TEST(WordReader, WordsOnOneLine)
{
    const std::string name = scratch_file("s1 \t u\nv\n");
    word_reader words;
    ASSERT_EQ(words.open(name.c_str(), 2, 3), file_opening::opened);
    std::string_view word;
    ASSERT_TRUE(words.next_on_line(word));
    EXPECT_EQ(word, "s1");
    ASSERT_TRUE(words.next_on_line(word));
    EXPECT_EQ(word, "u");
    EXPECT_FALSE(words.next_on_line(word));
    EXPECT_EQ(words.why_failed(), word_reader::failure::line_end);
    ASSERT_TRUE(words.next_on_line(word));
    EXPECT_EQ(word, "v");
}

TEST(WordReader, MissingFileOrAnythingButARegularFile)
{
    const std::string missing = testing::TempDir() + "no-such-words.txt";
    const std::string pipe = testing::TempDir() + "words-pipe";
    std::remove(pipe.c_str());
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    word_reader words;
    EXPECT_EQ(words.open(missing.c_str(), 11), file_opening::cannot_open);
    EXPECT_EQ(words.open(pipe.c_str(), 11), file_opening::not_regular);
    EXPECT_EQ(words.open(testing::TempDir().c_str(), 11), file_opening::not_regular);
    std::remove(pipe.c_str());
}
