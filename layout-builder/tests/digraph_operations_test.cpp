// Start values, arc removal and the console dump of the digraph.
#include "call_in_child.h"
#include "digraph_arcs.h"
#include "further_digraph.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(digraph, init_gives_numbers_0_and_empty_codes)
{
    // DIGRAPHinit has to set every per-vertex field, not only the arcs: numbers, vertex_nasc and
    // vertex_morte to 0 and both codes to empty strings.
    digraph* g = DIGRAPHinit(2);
    for (int v = 0; v < 2; ++v) {
        EXPECT_EQ(g->vertex_id[v], 0);
        EXPECT_EQ(g->vertex_cla[v], "");
        EXPECT_EQ(g->vertex_subcla[v], "");
        EXPECT_EQ(g->vertex_nasc[v], 0);
        EXPECT_EQ(g->vertex_morte[v], 0);
    }
    DIGRAPHdestroy(g);
}

TEST(digraph, remove_takes_out_an_arc_that_is_there_and_nothing_else)
{
    digraph* g = DIGRAPHinit(3);
    DIGRAPHinsertA(g, 0, 1);
    DIGRAPHinsertA(g, 1, 2);
    // Removing 0 -> 1 from the two arcs leaves only 1 -> 2 and brings num_arcs from 2 to 1.
    DIGRAPHremoveA(g, 0, 1);
    EXPECT_EQ(arcs_of(g), (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_EQ(g->num_arcs, 1);
    // An arc already removed, an arc only present the other way round and a loop that was never
    // inserted change neither the arcs nor num_arcs.
    DIGRAPHremoveA(g, 0, 1);
    DIGRAPHremoveA(g, 2, 1);
    DIGRAPHremoveA(g, 2, 2);
    EXPECT_EQ(g->num_arcs, 1);
    EXPECT_EQ(arcs_of(g), (std::vector<std::pair<int, int>>{{1, 2}}));
    DIGRAPHdestroy(g);
}

TEST(digraph, show_writes_each_number_and_its_successors_in_five_columns)
{
    digraph* g = DIGRAPHinit(4);
    // A negative, a six-digit and a zero number test the five-column width: 123456 is wider and is
    // written in full, with no padding, both as a vertex and as a successor.
    const int ids[] = {7, -12, 123456, 0};
    for (int v = 0; v < 4; ++v)
        g->vertex_id[v] = ids[v];
    // The arcs from 0 go in to 3 and then to 1, yet the dump lists -12 before 0: successors come
    // out in the reverse order of insertion.
    DIGRAPHinsertA(g, 0, 3);
    DIGRAPHinsertA(g, 0, 1);
    DIGRAPHinsertA(g, 2, 0);
    DIGRAPHinsertA(g, 3, 2);
    // The dump goes to standard output, so it runs in a child that captures it; the lambda holds
    // only the pointer, and the parent destroys the digraph afterwards.
    const run_result shown = call_in_child([g] { DIGRAPHshow(g); });
    EXPECT_EQ(shown.status, 0);
    EXPECT_EQ(shown.out,
              "DIGRAFO:\n"
              "    7:  -12    0\n"
              "  -12:\n"
              "123456:    7\n"
              "    0:123456\n");
    EXPECT_EQ(shown.err, "");
    DIGRAPHdestroy(g);

    digraph* empty = DIGRAPHinit(0);
    // A digraph without vertices prints only the heading line.
    EXPECT_EQ(call_in_child([empty] { DIGRAPHshow(empty); }).out, "DIGRAFO:\n");
    DIGRAPHdestroy(empty);
}

TEST(digraph, a_digraph_beyond_memory_is_an_orderly_stop)
{
    if (!address_space_limit_works)
        GTEST_SKIP() << "no address-space limit in a sanitizer build";
    // Two thousand million vertices within a gigabyte of address space.
    const run_result result = call_in_child([] { DIGRAPHinit(2000000000); }, std::size_t{1} << 30);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err,
              "stratoplot: check failed: memory obtained (digraph of 2000000000 individuals: memory exhausted)\n");
}

TEST(digraph, an_arc_naming_no_vertex_is_an_orderly_stop)
{
    // The shared prefix is the whole range condition; each case adds the call, the arc and the
    // vertex count. Even 0 -> 0 stops in a digraph of 0 vertices.
    const std::string failed = "stratoplot: check failed: 0 <= v && v < num_vertices && 0 <= w && w < num_vertices (";
    expect_stops({
        {"remove beyond the last vertex", [] { DIGRAPHremoveA(DIGRAPHinit(2), 0, 2); }, "",
         failed + "DIGRAPHremoveA of the arc 0 -> 2 in a digraph of 2 vertices)\n"},
        {"remove from a negative vertex", [] { DIGRAPHremoveA(DIGRAPHinit(2), -1, 1); }, "",
         failed + "DIGRAPHremoveA of the arc -1 -> 1 in a digraph of 2 vertices)\n"},
        {"remove in a digraph without vertices", [] { DIGRAPHremoveA(DIGRAPHinit(0), 0, 0); }, "",
         failed + "DIGRAPHremoveA of the arc 0 -> 0 in a digraph of 0 vertices)\n"},
        {"insert beyond the last vertex", [] { DIGRAPHinsertA(DIGRAPHinit(1), 1, 0); }, "",
         failed + "DIGRAPHinsertA of the arc 1 -> 0 in a digraph of 1 vertices)\n"},
    });
}

}  // namespace
