#include "word_reader.h"

#include "scratch_file.h"

#include <gtest/gtest.h>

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
        EXPECT_EQ(end, !s.read && s.ran_out);
        done.push_back(s);
        if (!s.read)
            return done;
    }
}

}  // namespace

// A file read block by block gives the words and numbers of the whole file,
// wherever the blocks end: inside a word, a number or a run of white space,
// and with words longer than a block.
TEST(WordReader, BlocksOfAnySizeReadAsTheWholeFile)
{
    const std::string longest(40, '7');
    const std::vector<std::string> texts = {
        "A1C1\n5 - 6\ns1 1 u 5 v 6\n0005 0003 0001 0004 0006 \n",
        "  \t\n-12 +7 0000000042 2147483647 -2147483648 123456789",
        "1 2 3 " + longest + " 4 99999999999 5",
        "8 9 12x 10",
        "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n 31",
        "",
    };
    for (const std::string& text : texts) {
        const std::string name = scratch_file(text);
        for (bool numbers : {false, true}) {
            word_reader whole;
            ASSERT_TRUE(whole.open(name.c_str()));
            const std::vector<step> expected = steps(whole, numbers);
            for (std::size_t block = 1; block <= 16; ++block) {
                SCOPED_TRACE(text + " in blocks of " + std::to_string(block));
                word_reader streamed;
                ASSERT_TRUE(streamed.open_streamed(name.c_str(), block));
                EXPECT_EQ(steps(streamed, numbers), expected);
            }
        }
    }
}

TEST(WordReader, MissingFileCannotBeOpened)
{
    const std::string missing = testing::TempDir() + "no-such-words.txt";
    word_reader words;
    EXPECT_FALSE(words.open(missing.c_str()));
    EXPECT_FALSE(words.open_streamed(missing.c_str()));
}
