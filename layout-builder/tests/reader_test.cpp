// The society reader: vertices, codes and arcs of the descent digraph.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "digraph_arcs.h"
#include "ed_with_cla.h"
#include "first_gml.h"
#include "stratoplot_run.h"

namespace {

std::string fixture(const std::string& name)
{
    return std::string(STRATOPLOT_FIXTURES) + "/" + name;
}

TEST(society_reader, reads_fields_across_blanks_tabs_and_crlf_with_parents_listed_later)
{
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
    folder.write("short.txt", "1\n1 m 0 0 a b 0 0\n2 f 1 0 a b 0 0\n");
    digraph* negative = DIGRAPHcreate_with_cla(folder.path("negative.txt"));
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
    DIGRAPHinsertA(g, 0, 1);
    DIGRAPHinsertA(g, 0, 1);
    DIGRAPHinsertA(g, 2, 2);
    EXPECT_EQ(g->num_arcs, 1);
    EXPECT_EQ(g->adj[0][1], 1);
    EXPECT_EQ(g->adj[2][2], 0);
    DIGRAPHdestroy(g);
}

TEST(first_gml, writes_the_digraph_as_worked_out_by_hand)
{
    scratch_folder folder;
    for (const std::string society : {"empty.txt", "family.txt", "quirks.txt"}) {
        digraph* g = DIGRAPHcreate_with_cla(fixture(society));
        parse_and_file(g, folder.path("gml-" + society));
        DIGRAPHdestroy(g);
        EXPECT_EQ(folder.read("gml-" + society), expected_text("gml-" + society)) << society;
    }
}

}  // namespace
