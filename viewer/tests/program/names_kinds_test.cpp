// Ring kinds of ring vis files and the file names of a Load.
#include "fixtures.h"
#include "load_names.h"
#include "ring_kind.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

// A first non-blank line holding exactly A1C1, A2C2 or A3C3 gives its digit. Spaces around the
// word, blank lines before it and ring text after it on the same line do not matter. Any other
// start gives 1, including an empty file, lower case, "A3C" and "A2C2X".
TEST(which_ring, kind_by_header_word)
{
    temp_dir dir;
    const struct {
        const char* text;
        int kind;
    } cases[] = {
        {"A1C1\n", 1},  {"A2C2\n", 2}, {"A3C3\n", 3}, {"\n  A2C2  \n5 - 6\n", 2},      {"", 1}, {"XYZW\n", 1},
        {"A2C2X\n", 1}, {"A3C\n", 1},  {"a2c2\n", 1}, {"A3C3 5 - 6 1 - 2 3 - 4\n", 3},
    };
    // Each case rewrites the same file, and write returns its path.
    for (const auto& c : cases)
        EXPECT_EQ(which_ring(dir.write("rings", c.text).c_str()), c.kind) << '"' << c.text << '"';
    // A file that cannot be opened gives 0, apart from the 1 given to unknown text.
    EXPECT_EQ(which_ring(dir.file("missing").c_str()), 0);
}

// Only the empty name is refused. A name of a file that does not exist still counts as valid.
TEST(valid_path, empty_name_only_is_invalid)
{
    temp_dir dir;
    EXPECT_EQ(valid_path(""), 0);
    EXPECT_EQ(valid_path(dir.file("missing").c_str()), 1);
    EXPECT_EQ(valid_path(dir.write("there", "x").c_str()), 1);
}

// The graph name is always "qxv-gml-" plus the society name. The ring prefix follows the choice, 0
// to 2 for A1C1 to A3C3. Quotes, spaces and semicolons are copied as they are.
TEST(load_names, prefixes_by_listbox_choice)
{
    char graph[150], rings[150];
    const char* expected[] = {"a1c1-vis-x.txt", "a2c2-vis-x.txt", "a3c3-vis-x.txt"};
    for (int choice = 0; choice < 3; ++choice) {
        ASSERT_TRUE(load_names("x.txt", choice, graph, rings, sizeof graph));
        EXPECT_STREQ(graph, "qxv-gml-x.txt");
        EXPECT_STREQ(rings, expected[choice]);
    }
    ASSERT_TRUE(load_names("", 0, graph, rings, sizeof graph));
    EXPECT_STREQ(graph, "qxv-gml-");
    EXPECT_STREQ(rings, "a1c1-vis-");
    ASSERT_TRUE(load_names("a b\"c;d", 1, graph, rings, sizeof graph));
    EXPECT_STREQ(rings, "a2c2-vis-a b\"c;d");
}

// 9 prefix characters, 140 name characters and the terminating zero fill the 150-byte buffer
// exactly. One more character is refused with a message, and both buffers keep their old contents.
TEST(load_names, longest_society_name_fits_and_one_more_is_refused)
{
    char graph[150] = "old graph", rings[150] = "old rings";
    const std::string longest(140, 's');
    ASSERT_TRUE(load_names(longest.c_str(), 2, graph, rings, sizeof graph));
    EXPECT_EQ(std::string(rings), "a3c3-vis-" + longest);
    EXPECT_EQ(std::strlen(rings), 149u);

    std::strcpy(graph, "old graph");
    std::strcpy(rings, "old rings");
    const std::string too_long(141, 's');
    EXPECT_EQ(captured_stdout([&] { EXPECT_FALSE(load_names(too_long.c_str(), 0, graph, rings, sizeof graph)); }),
              "Error: society name too long: at most 140 characters.\n");
    EXPECT_STREQ(graph, "old graph");
    EXPECT_STREQ(rings, "old rings");
}

// The one check of "Create Rings" and Load: the longest prefix, "a1c1-vis-" and the like (9
// characters), the society name and the terminating zero must fit.
TEST(society_name_fits, at_the_boundary_of_the_buffer)
{
    struct name_case {
        std::size_t length;
        std::size_t size;
        bool fits;
    };
    const name_case cases[] = {
        {0, 150, true}, {140, 150, true}, {141, 150, false}, {149, 150, false}, {10, 20, true}, {11, 20, false},
    };
    for (const name_case& c : cases) {
        const std::string name(c.length, 's');
        const std::string printed =
            captured_stdout([&] { EXPECT_EQ(society_name_fits(name.c_str(), c.size), c.fits); });
        // The longest name allowed is the buffer size less 10: 150 gives 140, and 20 gives 10.
        const std::string most = std::to_string(c.size - 10);
        EXPECT_EQ(printed, c.fits ? "" : "Error: society name too long: at most " + most + " characters.\n")
            << c.length << " in " << c.size;
    }
}
