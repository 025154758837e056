// The society reader: vertices, codes and arcs of the descent digraph.
#include "call_in_child.h"
#include "digraph_arcs.h"
#include "first_gml.h"
#include "further_digraph.h"
#include "stratoplot_run.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Path of a fixture society under STRATOPLOT_FIXTURES; the reader tests open fixtures in place,
// without copying them into a scratch folder.
std::string fixture(const std::string& name)
{
    return std::string(STRATOPLOT_FIXTURES) + "/" + name;
}

TEST(society_reader, reads_fields_across_blanks_tabs_and_crlf_with_parents_listed_later)
{
    // Ids come back in the order of the records, not sorted; arcs_of pairs vertex indices, not
    // ids, since 2 is no id here yet appears in the arcs.
    digraph* g = DIGRAPHcreate_with_cla(fixture("family.txt"));
    ASSERT_EQ(g->num_vertices, 4);
    EXPECT_EQ(std::vector<int>(g->vertex_id, g->vertex_id + 4), (std::vector<int>{3, 1, -2, 4}));
    EXPECT_EQ(std::string(g->vertex_sexo, 4), "mmMf");
    EXPECT_EQ(g->vertex_cla[0], "A\\1");
    EXPECT_EQ(g->vertex_subcla[3], "sd");
    EXPECT_EQ(g->vertex_nasc[1], 1900);
    EXPECT_EQ(g->vertex_morte[3], 123456);
    EXPECT_EQ(arcs_of(g), (std::vector<std::pair<int, int>>{{0, 3}, {1, 0}, {2, 0}}));
    EXPECT_EQ(g->num_arcs, 3);
    DIGRAPHdestroy(g);
}

TEST(society_reader, repeated_numbers_self_parents_and_one_parent_twice)
{
    // Four vertices although 5 appears twice: find_id gives the index of the first 5, and -1 for
    // 8.
    digraph* g = DIGRAPHcreate_with_cla(fixture("quirks.txt"));
    ASSERT_EQ(g->num_vertices, 4);
    // 5 names 6 as both parents: one arc. 6 names itself: none. The second 5
    // gives its mother 6 to the first 5, and 7's mother is the first 5.
    EXPECT_EQ(arcs_of(g), (std::vector<std::pair<int, int>>{{0, 3}, {1, 0}}));
    EXPECT_EQ(g->num_arcs, 2);
    EXPECT_EQ(find_id(g, 5), 0);
    EXPECT_EQ(find_id(g, 8), -1);
    DIGRAPHdestroy(g);
}

TEST(society_reader, codes_of_any_length_are_read_whole)
{
    digraph* g = DIGRAPHcreate_with_cla(fixture("single.txt"));
    ASSERT_EQ(g->num_vertices, 1);
    EXPECT_EQ(g->vertex_cla[0], "CLASS-CODE-OF-MORE-THAN-TEN");
    EXPECT_EQ(g->vertex_subcla[0], "SUBCLASS-LONGER-THAN-NINE");
    EXPECT_EQ(g->vertex_nasc[0], -5);
    EXPECT_EQ(g->vertex_morte[0], 7);
    DIGRAPHdestroy(g);
}

TEST(society_reader, counts_of_zero_or_less_and_records_beyond_the_count)
{
    scratch_folder folder;
    folder.write("negative.txt", "-3\n1 m 0 0 a b 0 0\n");
    // short.txt announces one individual but holds two; the second names 1 as a parent and would
    // add an arc if read, so zero arcs shows that reading stops at the count.
    folder.write("short.txt", "1\n1 m 0 0 a b 0 0\n2 f 1 0 a b 0 0\n");
    digraph* negative = DIGRAPHcreate_with_cla(folder.path("negative.txt"));
    // A negative count only has to yield no vertices; the test leaves open whether num_vertices is
    // 0 or the negative count itself.
    EXPECT_LE(negative->num_vertices, 0);
    EXPECT_EQ(negative->num_arcs, 0);
    DIGRAPHdestroy(negative);
    digraph* one = DIGRAPHcreate_with_cla(folder.path("short.txt"));
    EXPECT_EQ(one->num_vertices, 1);
    EXPECT_EQ(one->num_arcs, 0);
    DIGRAPHdestroy(one);
}

TEST(digraph, insert_skips_loops_and_parallel_arcs)
{
    digraph* g = DIGRAPHinit(3);
    // The same arc inserted twice and a loop from 2 to 2 leave one arc, so num_arcs counts
    // distinct non-loop arcs.
    DIGRAPHinsertA(g, 0, 1);
    DIGRAPHinsertA(g, 0, 1);
    DIGRAPHinsertA(g, 2, 2);
    EXPECT_EQ(g->num_arcs, 1);
    EXPECT_EQ(arcs_of(g), (std::vector<std::pair<int, int>>{{0, 1}}));
    DIGRAPHdestroy(g);
}

TEST(first_gml, writes_the_digraph_as_worked_out_by_hand)
{
    scratch_folder folder;
    // Each society's GML output is compared whole with the expected file of the same name.
    for (const std::string society : {"empty.txt", "family.txt", "quirks.txt"}) {
        digraph* g = DIGRAPHcreate_with_cla(fixture(society));
        parse_and_file(g, folder.path("gml-" + society));
        DIGRAPHdestroy(g);
        EXPECT_EQ(folder.read("gml-" + society), expected_text("gml-" + society)) << society;
    }
}

// Sixty thousand individuals, each the child of the two numbered just before
// it: the n-by-n matrix would take 14 GB, the digraph a few MB.
TEST(first_gml, a_large_sparse_society_is_read_and_written_in_bounded_memory)
{
    const int n = 60000;
    std::string society = std::to_string(n) + "\n";
    for (int i = 1; i <= n; ++i) {
        // Records 1 and 2 have no parents (0); from 3 on, i has father i - 2 and mother i - 1, so
        // 5 has father 3 and mother 4.
        const int father = i > 2 ? i - 2 : 0;
        const int mother = i > 2 ? i - 1 : 0;
        society += std::to_string(i) + (i % 2 ? " m " : " f ") + std::to_string(father) + " " + std::to_string(mother)
                   + " c s 1900 1980\n";
    }
    scratch_folder folder;
    folder.write("large.txt", society);
    const auto read_and_write = [&folder] {
        digraph* g = DIGRAPHcreate_with_cla(folder.path("large.txt"));
        parse_and_file(g, folder.path("gml-large.txt"));
        DIGRAPHdestroy(g);
    };
    const std::size_t quarter_gigabyte = std::size_t{1} << 28;
    const run_result result = call_in_child(read_and_write, address_space_limit_works ? quarter_gigabyte : 0);
    ASSERT_EQ(result.status, 0) << result.err;

    // Node blocks in file order; edges by parent, then child.
    std::vector<std::pair<int, int>> expected_edges;
    // Parent p has children p + 1 (as mother) and p + 2 (as father), kept only from 3 to n: p = 1
    // yields only (1, 3), p = 2 yields (2, 3) and (2, 4).
    for (int p = 1; p <= n; ++p) {
        for (const int c : {p + 1, p + 2}) {
            if (c >= 3 && c <= n)
                expected_edges.emplace_back(p, c);
        }
    }
    std::istringstream gml(folder.read("gml-large.txt"));
    std::string key;
    int value = 0;
    int nodes = 0;
    std::vector<std::pair<int, int>> edges;
    // Each id value must equal the running count, so ids run 1, 2, ... in order; a source word
    // opens an edge and the following target completes it.
    while (gml >> key) {
        if (key == "id" && gml >> value)
            EXPECT_EQ(value, ++nodes);
        else if (key == "source" && gml >> value)
            edges.emplace_back(value, 0);
        else if (key == "target" && gml >> value)
            edges.back().second = value;
    }
    EXPECT_EQ(nodes, n);
    EXPECT_EQ(edges, expected_edges);
}

}  // namespace
