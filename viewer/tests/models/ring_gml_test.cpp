/*
 * Checks that ring_gml reads ring vis files of one, two and three chains (A1C1, A2C2, A3C3)
 * against a graph_gml drawing. Every number in a file is a label, turned into the position of the
 * first node carrying it, or -1 when no node does. Each reading returns a vector of ring_gml
 * pointers that delete_rings frees, or null when no ring was kept. A ring_reading records how
 * reading ended and how many rings were kept. read_ring_file takes a block size, and several tests
 * require the same outcome at every block size. A damaged file keeps the whole rings before the
 * damage and prints one message naming the first bad ring.
 */
#include "ring_gml.h"

#include "drawing_text.h"
#include "ring_gml_reader.h"
#include "scratch_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

using ring_list = std::unique_ptr<std::vector<ring_gml*>, decltype(&delete_rings)>;

enum class kind { A1C1, A2C2, A3C3 };

// Reads a ring vis file against G; `printed` receives what the reader wrote.
ring_list read_rings(kind k, const std::string& name, graph_gml& G, std::string& printed,
                     ring_reading* reading = nullptr)
{
    ring_gml R;
    CaptureStdout();
    // The file kind picks the reading method. All three write their messages to stdout, which is
    // captured here.
    std::vector<ring_gml*>* rings = k == kind::A1C1   ? R.read_A1C1(name, &G, reading)
                                    : k == kind::A2C2 ? R.read_A2C2(name, &G, reading)
                                                      : R.read_A3C3(name, &G, reading);
    printed = GetCapturedStdout();
    // The unique_ptr runs delete_rings when the list goes out of scope, and skips it for a null
    // result.
    return ring_list(rings, &delete_rings);
}

int chain_count(kind k)
{
    return k == kind::A1C1 ? 1 : k == kind::A2C2 ? 2 : 3;
}

// What a reading gave: its message, how it ended, and every field of every ring.
std::string reading_outcome(kind k, const std::string& name, graph_gml& G, std::size_t block)
{
    // Turns a whole reading into one string: the message, the ending's enum value, the ring count,
    // and then every field and walk member of every ring. Two readings can then be compared with a
    // single EXPECT_EQ.
    ring_reading reading;
    CaptureStdout();
    ring_list rings(read_ring_file(name, G, chain_count(k), reading, block), &delete_rings);
    std::string outcome = GetCapturedStdout() + std::to_string(static_cast<int>(reading.ending)) + " "
                          + std::to_string(reading.rings) + "\n";
    if (rings != nullptr)
        for (const ring_gml* r : *rings) {
            for (int field : {r->w[0], r->w[1], r->w[2], r->w[3], r->w[4], r->w[5], r->pair_u, r->pair_v, r->s_uv,
                              r->pair_x, r->pair_y, r->s_xy, r->pair_w, r->pair_z, r->s_wz})
                outcome += std::to_string(field) + " ";
            outcome += "|";
            for (int member : *r->path)
                outcome += " " + std::to_string(member);
            outcome += "\n";
        }
    return outcome;
}

// The file reads the same whichever the size of the blocks it is read in, down to one more byte
// than the longest word: the ends of the blocks fall inside every word and line.
void expect_same_in_any_blocks(kind k, const std::string& name, graph_gml& G)
{
    // A block of 1 MiB holds each test file whole. Words may be at most 11 characters, so blocks
    // of 12 bytes and up end inside every kind of word and line.
    const std::string whole = reading_outcome(k, name, G, std::size_t{1} << 20);
    for (std::size_t block = 12; block <= 40; ++block)
        EXPECT_EQ(reading_outcome(k, name, G, block), whole) << "in blocks of " << block;
}

// Expected ring contents, all as node positions: the six spouses in w, each chain's two ends and
// junction, and the walk.
struct chains {
    std::vector<int> w;
    int u, v, s1, x, y, s2, wz_w, z, s3;
    std::vector<int> walk;
};

void expect_ring(const ring_gml& r, const chains& c)
{
    EXPECT_EQ(std::vector<int>(r.w, r.w + 6), c.w);
    EXPECT_EQ(r.pair_u, c.u);
    EXPECT_EQ(r.pair_v, c.v);
    EXPECT_EQ(r.s_uv, c.s1);
    EXPECT_EQ(r.pair_x, c.x);
    EXPECT_EQ(r.pair_y, c.y);
    EXPECT_EQ(r.s_xy, c.s2);
    EXPECT_EQ(r.pair_w, c.wz_w);
    EXPECT_EQ(r.pair_z, c.z);
    EXPECT_EQ(r.s_wz, c.s3);
    ASSERT_NE(r.path, nullptr);
    EXPECT_EQ(*r.path, c.walk);
}

class RingReader : public testing::Test {
protected:
    void SetUp() override
    {
        // The family fixture is read with its output swallowed. The ASSERT stops a test whose
        // drawing failed to load.
        CaptureStdout();
        family.read_gml(fixture_path("qxv-gml-family.txt").data());
        GetCapturedStdout();
        ASSERT_EQ(family.num_nodes, 6);
    }
    // Individuals 1..6 at node positions 0..5.
    graph_gml family;
    std::string printed;
};

// Two rings differ only in the junction and the walk's middle member. Spouses 5 and 6 are
// positions 4 and 5.
const char* const worked_example =
    "A1C1\n5 - 6\ns1 1 u 5 v 6\n0005 0003 0001 0004 0006 \n"
    "5 - 6\ns1 2 u 5 v 6\n0005 0003 0002 0004 0006 \n";

}  // namespace

TEST_F(RingReader, WorkedExampleAgainstItsDrawing)
{
    // reading starts as damaged so the test sees the reader overwrite it with whole.
    ring_reading reading{ring_reading::end::damaged, 0};
    ring_list rings = read_rings(kind::A1C1, fixture_path("a1c1-vis-family.txt"), family, printed, &reading);
    EXPECT_EQ(printed, "");
    EXPECT_EQ(reading.ending, ring_reading::end::whole);
    ASSERT_NE(rings, nullptr);
    ASSERT_EQ(rings->size(), 2u);
    // Label n is position n - 1 here. So "s1 1 u 5 v 6" gives junction 0 with ends 4 and 5, and
    // the walk 5 3 1 4 6 gives 4 2 0 3 5. Unused slots are -1.
    expect_ring(*(*rings)[0], {{4, 5, -1, -1, -1, -1}, 4, 5, 0, -1, -1, -1, -1, -1, -1, {4, 2, 0, 3, 5}});
    expect_ring(*(*rings)[1], {{4, 5, -1, -1, -1, -1}, 4, 5, 1, -1, -1, -1, -1, -1, -1, {4, 2, 1, 3, 5}});
}

TEST_F(RingReader, TwoAndThreeChains)
{
    // individuals 1..9 at positions 0..8
    graph_gml nine;
    CaptureStdout();
    nine.read_gml(scratch_file(labelled_drawing({"1", "2", "3", "4", "5", "6", "7", "8", "9"})).data());
    GetCapturedStdout();

    // Marriages 1-6 and 2-4 give w {0, 5, 1, 3}. Junction 3 joins u 1 and v 2, giving 2, 0 and 1.
    // Junction 5 joins x 4 and y 6, giving 4, 3 and 5.
    std::string a2c2 = "A2C2\n1 - 6 2 - 4\ns1 3 u 1 v 2 s2 5 x 4 y 6\n0001 0003 0002 0004 0005 0006 \n";
    ring_list two = read_rings(kind::A2C2, scratch_file(a2c2), nine, printed);
    ASSERT_NE(two, nullptr);
    ASSERT_EQ(two->size(), 1u);
    expect_ring(*(*two)[0], {{0, 5, 1, 3, -1, -1}, 0, 1, 2, 3, 5, 4, -1, -1, -1, {0, 2, 1, 3, 4, 5}});

    // Three chains need three marriages, three junction triples, and a walk that ends with the
    // first marriage's second spouse, 8.
    std::string a3c3 =
        "A3C3\n1 - 8 2 - 4 5 - 7\ns1 3 u 1 v 2 s2 6 x 4 y 5 s3 9 w 7 z 8\n"
        "0001 0003 0002 0004 0006 0005 0007 0009 0008 \n";
    ring_list three = read_rings(kind::A3C3, scratch_file(a3c3), nine, printed);
    ASSERT_NE(three, nullptr);
    ASSERT_EQ(three->size(), 1u);
    expect_ring(*(*three)[0], {{0, 7, 1, 3, 4, 6}, 0, 1, 2, 3, 4, 5, 6, 7, 8, {0, 2, 1, 3, 5, 4, 6, 8, 7}});
}

// Words are separated by the C locale's white space only; a number may carry a
// sign and leading zeros, within the range of int.
TEST_F(RingReader, WhiteSpaceAndNumberForms)
{
    // Expected in every well-formed case below: the first ring of the worked example.
    const chains first = {{4, 5, -1, -1, -1, -1}, 4, 5, 0, -1, -1, -1, -1, -1, -1, {4, 2, 0, 3, 5}};
    struct Case {
        const char* what;
        std::string text;
        chains ring;
    };
    const std::vector<Case> cases = {
        {"every white-space character within a line, CR LF line ends",
         "A1C1\t\v\f\r\n5\t-\v6\f\r\n \ts1\r1 u 5 v 6\r\n0005 0003\t0001\v0004\f0006\r\n", first},
        {"signs and leading zeros", "A1C1\n+5 - 000000006\ns1 +0001 u 0000000005 v 6\n5 3 +1 4 0000000006\n", first},
        {"numbers no node carries",
         "A1C1\n-2147483648 - 6\ns1 -0 u 2147483647 v -7\n-2147483648 0 2147483647 -7 10000 6\n",
         {{-1, 5, -1, -1, -1, -1}, -1, -1, -1, -1, -1, -1, -1, -1, -1, {-1, -1, -1, -1, -1, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = scratch_file(c.text);
        ring_list rings = read_rings(kind::A1C1, name, family, printed);
        EXPECT_EQ(printed, "");
        ASSERT_NE(rings, nullptr);
        ASSERT_EQ(rings->size(), 1u);
        expect_ring(*(*rings)[0], c.ring);
        // Each accepted case must also read the same at every block size.
        expect_same_in_any_blocks(kind::A1C1, name, family);
    }
    // other bytes belong to a word: 0005, the byte 0xA0 and 0003 make no number, nor does 2147483648
    struct Malformed {
        const char* text;
        const char* line;
    };
    // The literal is split after \xA0 because a hex escape would otherwise swallow the digits
    // 0003. Byte 0xA0 is not C-locale white space, so "0005", 0xA0 and "0003" form one malformed
    // word.
    for (const Malformed& m : {Malformed{"A1C1\n5 - 6\ns1 1 u 5 v 6\n0005\xA0"
                                         "0003 0006\n",
                                         "path line"},
                               Malformed{"A1C1\n5 - 6\ns1 2147483648 u 5 v 6\n", "junction line"}}) {
        std::string name = scratch_file(m.text);
        EXPECT_EQ(read_rings(kind::A1C1, name, family, printed), nullptr);
        EXPECT_EQ(printed, "Error reading " + name + ": ring 1: a malformed number in its " + m.line + "\n");
    }
}

TEST_F(RingReader, NoRingGivesNull)
{
    // A header line alone is a file without rings; any other header is damage.
    struct Case {
        const char* text;
        const char* problem;  // "" for none
    };
    // A header line alone, even "ABCD" or one padded with blanks and CR, gives null with no
    // message and no damage. An empty file, a blank first line, a missing newline, or a word that
    // is not four characters is damage.
    for (const Case& c :
         {Case{"A1C1\n", ""}, Case{" A1C1 \r\n", ""}, Case{"ABCD\n", ""}, Case{"", "the file is empty"},
          Case{"\n\n", "line 1 holds no header word"}, Case{"\nA1C1\n", "line 1 holds no header word"},
          Case{"A1C1", "the header line ends without its newline"},
          Case{"A1C1 \t", "the header line ends without its newline"},
          Case{"A", "the header word is not four characters"}, Case{"A3C\n", "the header word is not four characters"},
          Case{"A1C1C1\n", "the header word is not four characters"},
          Case{"A1C1 A1C1\n", "the header line holds more than its word"}}) {
        SCOPED_TRACE(c.text);
        const std::string name = scratch_file(c.text);
        ring_reading reading;
        EXPECT_EQ(read_rings(kind::A1C1, name, family, printed, &reading), nullptr);
        const bool damaged = *c.problem != '\0';
        EXPECT_EQ(printed, damaged ? "Error reading " + name + ": " + c.problem + "\n" : "");
        EXPECT_EQ(reading.ending == ring_reading::end::damaged, damaged);
    }
    // A missing file prints the "Error: open file" message but ends as whole, not damaged. reading
    // is preset to damaged to prove it is overwritten.
    std::string missing = testing::TempDir() + "no-such-rings.txt";
    ring_reading reading{ring_reading::end::damaged, 0};
    EXPECT_EQ(read_rings(kind::A2C2, missing, family, printed, &reading), nullptr);
    EXPECT_EQ(printed, "Error: open file " + missing + "\n");
    EXPECT_EQ(reading.ending, ring_reading::end::whole);

    // A folder or a pipe is refused at once, with or without a writer.
    const std::string pipe = testing::TempDir() + "rings-pipe";
    std::remove(pipe.c_str());
    // Opening a pipe for reading would wait for a writer, so the reader has to refuse it before
    // opening it.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& name : {pipe, testing::TempDir()}) {
        EXPECT_EQ(read_rings(kind::A1C1, name, family, printed, &reading), nullptr);
        EXPECT_EQ(printed, "Error reading " + name + ": not a regular file\n");
        EXPECT_EQ(reading.ending, ring_reading::end::damaged);
    }
    std::remove(pipe.c_str());
}

TEST_F(RingReader, EmptyDrawingGivesEveryRingWithEveryMemberMissing)
{
    graph_gml empty;
    // Nobody carries a label in an empty drawing, yet both rings are still read, with every
    // spouse, end, junction and walk member at -1.
    ring_list rings = read_rings(kind::A1C1, scratch_file(worked_example), empty, printed);
    EXPECT_EQ(printed, "");
    ASSERT_NE(rings, nullptr);
    ASSERT_EQ(rings->size(), 2u);
    for (const ring_gml* r : *rings)
        expect_ring(*r, {std::vector<int>(6, -1), -1, -1, -1, -1, -1, -1, -1, -1, -1, std::vector<int>(5, -1)});
}

TEST_F(RingReader, NumbersAtAndBeyondTheLookupRange)
{
    // 0 at position 0, 9999 at 1, 10000 at 2, -1 at 3
    graph_gml G;
    CaptureStdout();
    G.read_gml(scratch_file(labelled_drawing({"0", "9999", "10000", "-1"})).data());
    GetCapturedStdout();

    // Ring 1: 0-10000 gives w {0, 2}, junction 9999 gives 1, and the walk gives 0 1 3 2. Ring 2:
    // -1-9999 gives w {3, 1}, and neither junction 10001 nor walk members -7 and 10001 is carried,
    // so each gives -1.
    std::string text =
        "A1C1\n"
        "0 - 10000\ns1 9999 u 0 v 10000\n0000 9999 -001 10000 \n"
        "-1 - 9999\ns1 10001 u -1 v 9999\n-001 -007 10001 0000 10000 9999 \n";
    const std::string name = scratch_file(text);
    expect_same_in_any_blocks(kind::A1C1, name, G);
    ring_list rings = read_rings(kind::A1C1, name, G, printed);
    EXPECT_EQ(printed, "");
    ASSERT_NE(rings, nullptr);
    ASSERT_EQ(rings->size(), 2u);
    expect_ring(*(*rings)[0], {{0, 2, -1, -1, -1, -1}, 0, 2, 1, -1, -1, -1, -1, -1, -1, {0, 1, 3, 2}});
    expect_ring(*(*rings)[1], {{3, 1, -1, -1, -1, -1}, 3, 1, -1, -1, -1, -1, -1, -1, -1, {3, -1, -1, 0, 2, 1}});
}

// A damaged file keeps the complete rings before the damage, with a message that names the first
// ring that breaks the layout of a ring vis file, and how.
TEST_F(RingReader, DamagedFilesKeepTheCompleteRings)
{
    const std::string first_ring = "5 - 6\ns1 1 u 5 v 6\n0005 0003 0001 0004 0006 \n";
    const std::string head = "5 - 6\ns1 1 u 5 v 6\n";  // of a ring whose walk comes next
    struct Case {
        const char* what;
        std::string text;
        std::size_t rings_kept;  // the damaged ring is the next one
        std::string problem;
    };
    const std::vector<Case> cases = {
        // cut off
        {"cut after a marriages line", first_ring + "5 - 6\n", 1, "ring 2 is cut off in its junction line"},
        {"cut inside a marriage", first_ring + "5 -", 1, "ring 2 is cut off in its marriages line"},
        {"cut before a path line's newline", first_ring + head + "0005 0003 0001 0004 0006 ", 1,
         "ring 2 ends without its newline"},
        {"cut after a path line's last number", first_ring + head + "0005 0003 0001 0004 0006", 1,
         "ring 2 ends without its newline"},
        {"cut inside a walk number that reads as the stop value", head + "0005 0003 006", 0,
         "ring 1 ends without its newline"},
        // lines
        {"junction line ends early", "5 - 6\ns1 1 u 5 v\n", 0, "ring 1: its junction line ends early"},
        {"path line without its stop value at the end", head + "0005 0003 0001 0004 \n", 0,
         "ring 1: its path line ends before its stop value 6"},
        {"path line without its stop value before a ring", head + "0005 0003 0001 0004 \n" + first_ring, 0,
         "ring 1: its path line ends before its stop value 6"},
        {"walk line without its stop value, then more numbers",
         first_ring + head + "0005 0003\n0001 0004 0006 \n" + first_ring, 1,
         "ring 2: its path line ends before its stop value 6"},
        {"path line goes on after its stop value", head + "0005 0003 0001 0004 0006 0002\n", 0,
         "ring 1: its path line goes on after its stop value 6"},
        {"marriages line holds more", "5 - 6 7\n", 0, "ring 1: its marriages line holds more than 2 numbers"},
        {"junction line holds more", "5 - 6\ns1 1 u 5 v 6 x\n", 0,
         "ring 1: its junction line holds more than 3 numbers"},
        {"an empty line between rings", first_ring + "\n" + first_ring, 1, "ring 2: its marriages line is empty"},
        {"an empty line after the last ring", first_ring + "\n", 1, "ring 2: its marriages line is empty"},
        {"an empty line inside a ring", "5 - 6\n\ns1 1 u 5 v 6\n", 0, "ring 1: its junction line is empty"},
        // words
        {"word in a path line", first_ring + first_ring + head + "0005 x 0006 \n", 2,
         "ring 3: a malformed number in its path line"},
        {"number beyond int", "99999999999 - 6\n", 0, "ring 1: a malformed number in its marriages line"},
        {"word for a spouse", "five - 6\n", 0, "ring 1: a malformed number in its marriages line"},
        {"a word longer than any int", first_ring + head + "0005 0000000000006 \n", 1,
         "ring 2: a word of more than 11 characters in its path line"},
        {"a run of NUL bytes", first_ring + head + "0005 " + std::string(100, '\0'), 1,
         "ring 2: a word of more than 11 characters in its path line"},
        {"no dash between spouses", "5 + 6\n", 0, "ring 1: no \"-\" between the spouses of marriage 1"},
        {"a label of three characters", "5 - 6\ns11 1 u 5 v 6\n", 0,
         "ring 1: a label of more than two characters in its junction line"},
        // the walk and the junction line
        {"walk that does not begin with u", head + "0003 0005 0001 0004 0006\n", 0,
         "ring 1: its path line begins with 3, not with 5"},
        {"junction not on the walk", first_ring + "5 - 6\ns1 2 u 5 v 6\n0005 0003 0001 0004 0006\n", 1,
         "ring 2: junction 2 is not on its walk"},
        {"chain end not on the walk", "5 - 6\ns1 1 u 5 v 2\n0005 0003 0001 0004 0006\n", 0,
         "ring 1: chain end 2 is not on its walk"},
        {"first chain end not on the walk", "5 - 6\ns1 1 u 4 v 6\n0005 0003 0001 0006\n", 0,
         "ring 1: chain end 4 is not on its walk"},
        {"walk of one member", "5 - 5\ns1 5 u 5 v 5\n0005\n", 0, "ring 1: its walk has 1 member, fewer than 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string name = scratch_file("A1C1\n" + c.text);
        ring_reading reading;
        ring_list rings = read_rings(kind::A1C1, name, family, printed, &reading);
        EXPECT_EQ(printed, "Error reading " + name + ": " + c.problem + "\n");
        EXPECT_EQ(reading.ending, ring_reading::end::damaged);
        EXPECT_EQ(reading.rings, static_cast<int>(c.rings_kept));
        // When no ring survives, the result is null rather than an empty vector, while
        // reading.rings still reports 0.
        if (c.rings_kept == 0) {
            EXPECT_EQ(rings, nullptr);
        }
        expect_same_in_any_blocks(kind::A1C1, name, family);
        if (c.rings_kept == 0)
            continue;
        ASSERT_NE(rings, nullptr);
        ASSERT_EQ(rings->size(), c.rings_kept);
        // Every kept ring in these cases is a copy of first_ring, whose walk is 4 2 0 3 5.
        for (const ring_gml* r : *rings)
            EXPECT_EQ(*r->path, (std::vector<int>{4, 2, 0, 3, 5}));
    }
}

// The rings of two and three chains are held to their kinds' lines: their numbers, the length of
// the walk and every junction and chain end on it, found in any order.
TEST_F(RingReader, DamagedRingsOfTwoAndThreeChains)
{
    struct Case {
        kind k;
        const char* text;
        const char* problem;  // "" for a whole ring
    };
    // The first whole case lists its junctions out of walk order. The check only requires each
    // junction and chain end to be found on the walk.
    const Case cases[] = {
        {kind::A3C3, "A3C3\n1 - 6 2 - 3 4 - 5\ns1 1 u 1 v 2 s2 3 x 3 y 4\n", "ring 1: its junction line ends early"},
        {kind::A3C3, "A3C3\n1 - 6 2 - 3\n", "ring 1: its marriages line ends early"},
        {kind::A2C2, "A2C2\n1 - 4 2 - 3\ns1 1 u 1 v 2 s2 3 x 3 y 4\n1 2 4\n",
         "ring 1: its walk has 3 members, fewer than 4"},
        {kind::A2C2, "A2C2\n1 - 4 2 - 3\ns1 1 u 1 v 2 s2 5 x 3 y 4\n1 2 3 4\n",
         "ring 1: junction 5 is not on its walk"},
        {kind::A2C2, "A2C2\n1 - 4 2 - 3\ns1 3 u 1 v 4 s2 1 x 3 y 2\n1 2 3 4\n", ""},
        {kind::A3C3, "A3C3\n1 - 6 2 - 3 4 - 5\ns1 1 u 1 v 2 s2 3 x 3 y 4 s3 5 w 5 z 6\n1 2 3 4 5 6\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string name = scratch_file(c.text);
        ring_list rings = read_rings(c.k, name, family, printed);
        const bool damaged = *c.problem != '\0';
        EXPECT_EQ(printed, damaged ? "Error reading " + name + ": " + c.problem + "\n" : "");
        EXPECT_EQ(rings == nullptr, damaged);
        expect_same_in_any_blocks(c.k, name, family);
    }
}

TEST_F(RingReader, PrintA1C1Ring)
{
    ring_list rings = read_rings(kind::A1C1, fixture_path("a1c1-vis-family.txt"), family, printed);
    ASSERT_NE(rings, nullptr);
    CaptureStdout();
    (*rings)[1]->print_A1C1_rings(&family);
    EXPECT_EQ(GetCapturedStdout(), "   5 -    6\ns1    2 u    5 v    6\n    4    2    1    3    5\n");

    // members missing from the drawing print as "?"
    graph_gml empty;
    CaptureStdout();
    (*rings)[1]->print_A1C1_rings(&empty);
    EXPECT_EQ(GetCapturedStdout(), "   ? -    ?\ns1    ? u    ? v    ?\n    4    2    1    3    5\n");
}

TEST(Ring, ClearEmptiesOnlyTheWalk)
{
    ring_gml r;
    EXPECT_EQ(r.path, nullptr);
    // clear_gml must cope with a ring whose path is still null.
    r.clear_gml();  // no walk yet
    r.path = new std::vector<int>{3, 4};
    r.pair_u = 3;
    // Only the walk is emptied. pair_u and the path vector itself stay, so the test still owns the
    // vector and deletes it.
    r.clear_gml();
    EXPECT_TRUE(r.path->empty());
    EXPECT_EQ(r.pair_u, 3);
    delete r.path;
}

TEST(Treat, RemovesTheFirstThreeCharacters)
{
    struct Case {
        std::string text, rest;
    };
    for (const Case& c : std::vector<Case>{{"s1 17", "17"}, {"abc", ""}, {"ab", ""}, {"", ""}}) {
        std::string text = c.text;
        // treat shifts the text left by three characters in place. Text of three characters or
        // fewer becomes empty.
        treat(text.data());
        EXPECT_STREQ(text.c_str(), c.rest.c_str()) << c.text;
    }
}
