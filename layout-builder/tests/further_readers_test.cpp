// The readers of the four-field society file, of individuals with parent and
// child pairs, and of the adjacency matrix file.
#include "call_in_child.h"
#include "digraph_arcs.h"
#include "further_digraph.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// The prefix shared by every check failure on standard error.
const std::string failed_prefix = "stratoplot: check failed: ";

// Builds the closing place part of a message, for example (file "…/s.txt", record 2). An empty
// item leaves out the comma and the item.
std::string place(const scratch_folder& folder, const std::string& name, const std::string& item = "")
{
    return "(file \"" + folder.path(name) + "\"" + (item.empty() ? "" : ", " + item) + ")\n";
}

// The failed-open message, ending with the system's reason for a file that does not exist.
std::string not_opened(const std::string& path)
{
    return failed_prefix + "arq != NULL (file \"" + path + "\": No such file or directory)\n";
}

// The message for a parent or child number that matches no individual; item_and_numbers names the
// record or pair and the numbers.
std::string names_nobody(const scratch_folder& folder, const std::string& name, const std::string& item_and_numbers)
{
    return failed_prefix + "-1 != find_id (g, id) " + place(folder, name, item_and_numbers);
}

// This reader reads a count and then records of number, father, mother and sex, linking each
// parent to the child.
TEST(digraph_create, reads_four_fields_twice_with_the_rules_of_the_society_reader)
{
    scratch_folder folder;
    // 3 lists its parents later; 4 names 3 as both parents; the second 3 gives
    // its parents to the first 3 and names itself as mother.
    folder.write("s.txt", "5\n3 1 2 m\n1 0 0 m\n2 0 0\tf\r\n4 3 3 f\n3 2 3 M\n");
    // A lookup of 3 finds the first vertex with that number. Record 4 adds 3 to 4 once, although 3
    // is named as both parents. The last record adds 2 to 3 again, which counts once, and 3 as its
    // own mother adds no arc, so 3 arcs remain.
    digraph* g = DIGRAPHcreate(folder.path("s.txt"));
    ASSERT_EQ(g->num_vertices, 5);
    // Numbers stay in file order, the repeated 3 included, each with its own vertex.
    EXPECT_EQ(std::vector<int>(g->vertex_id, g->vertex_id + 5), (std::vector<int>{3, 1, 2, 4, 3}));
    // The sex is stored as the character read, so an upper-case M stays upper-case. The tab and
    // the carriage return before it are skipped as blanks by the format.
    EXPECT_EQ(std::string(g->vertex_sexo, 5), "mmffM");
    EXPECT_EQ(arcs_of(g), (std::vector<std::pair<int, int>>{{0, 3}, {1, 0}, {2, 0}}));
    EXPECT_EQ(g->num_arcs, 3);
    // Records of this reader carry no codes or dates, so every vertex has empty codes and zero
    // dates.
    for (int v = 0; v < 5; ++v) {
        EXPECT_EQ(g->vertex_cla[v] + g->vertex_subcla[v], "");
        EXPECT_EQ(g->vertex_nasc[v], 0);
        EXPECT_EQ(g->vertex_morte[v], 0);
    }
    DIGRAPHdestroy(g);
}

TEST(digraph_create, failures_end_the_program)
{
    scratch_folder folder;
    // Record 2 names 9 as its mother. The line on standard output gives the child's vertex 1, the
    // father's vertex 0 and -1 for the mother.
    folder.write("parent.txt", "2\n1 0 0 m\n2 1 9 f\n");
    folder.write("count.txt", "two\n");
    folder.write("record.txt", "3\n1 0 0 m\n2 1\n");
    // The count promises two billion records but only one follows; the refusal must come at the
    // read of record 2.
    folder.write("far.txt", "2000000000\n1 0 0 m\n");
    // Returns a closure that runs the reader on the named file, so each stop case runs it fresh.
    const auto create = [&folder](const char* name) { return [&folder, name] { DIGRAPHcreate(folder.path(name)); }; };
    expect_stops({
        {"parent names no individual", create("parent.txt"), "1 0 -1 ERRO na montagem do Grafo.\n",
         names_nobody(folder, "parent.txt", "record 2: mother 9 names no individual")},
        {"file not opened", create("absent.txt"), "", not_opened(folder.path("absent.txt"))},
        {"count unreadable", create("count.txt"), "",
         failed_prefix + "fscanf (arq, \"%d \", &n) == 1 " + place(folder, "count.txt")},
        {"record ends early", create("record.txt"), "",
         failed_prefix + "fscanf (arq, \"%d %d %d %c \", &individuo, &pai, &mae, &sexo) == 4 "
             + place(folder, "record.txt", "record 2")},
        // Found by fuzzing: the count alone sized the matrix, before any record was read.
        {"count far beyond the records", create("far.txt"), "",
         failed_prefix + "fscanf (arq, \"%d %d %d %c \", &individuo, &pai, &mae, &sexo) == 4 "
             + place(folder, "far.txt", "record 2")},
    });
}

// This reader reads individuals with codes and dates, then a count of parent and child pairs, each
// given as parent then child.
TEST(multi_parents, reads_individuals_then_pairs_with_0_as_an_ordinary_number)
{
    scratch_folder folder;
    // Pairs: 10 of 11; 0 of 11 twice; 11 of itself; 10 of itself, where the
    // second 10 is the first one's vertex again.
    folder.write("m.txt",
                 "4\n10 m A1 s1 1900 1950\n0 f B s2 1901 -3\n11 M C-LONGER-THAN-NINE s 1920 0\n10 f D d 1 2\n"
                 "5\n10 11\n0 11\n11 11\n0 11\n10 10\n");
    // Unlike the society reader, 0 here is an ordinary individual number and can be a parent.
    digraph* g = DIGRAPHcreate_with_cla_multi_parents(folder.path("m.txt"));
    ASSERT_EQ(g->num_vertices, 4);
    EXPECT_EQ(std::vector<int>(g->vertex_id, g->vertex_id + 4), (std::vector<int>{10, 0, 11, 10}));
    EXPECT_EQ(std::string(g->vertex_sexo, 4), "mfMf");
    // A code longer than nine characters is kept whole.
    EXPECT_EQ(g->vertex_cla[2], "C-LONGER-THAN-NINE");
    EXPECT_EQ(g->vertex_subcla[0], "s1");
    EXPECT_EQ(g->vertex_nasc[1], 1901);
    // Dates may be negative.
    EXPECT_EQ(g->vertex_morte[1], -3);
    EXPECT_EQ(arcs_of(g), (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}}));
    EXPECT_EQ(g->num_arcs, 2);
    DIGRAPHdestroy(g);
}

TEST(multi_parents, failures_end_the_program)
{
    scratch_folder folder;
    const std::string two = "2\n1 m a b 0 0\n2 f a b 0 0\n";
    // The pair 1 7 names 7 as the child, and 7 names nobody; standard output gives -1 for the
    // child, then the parent's vertex 0.
    folder.write("child.txt", two + "1\n1 7\n");
    // 0 is the parent here, and no individual has the number 0.
    folder.write("parent.txt", "1\n5 m a b 0 0\n1\n0 5\n");
    folder.write("count.txt", "\n");
    folder.write("record.txt", "2\n1 m a b 0 0\n2 f a b zero 0\n");
    folder.write("pairs.txt", two);
    // The pair count is 2, but the second pair has only one number.
    folder.write("pair.txt", two + "2\n1 2\n1\n");
    folder.write("quote.txt", "1\n1 m a\"x b 0 0\n0\n");
    folder.write("far.txt", "2000000000\n1 m a b 0 0\n");
    // A 200-character class alone makes the template longer than 198 characters.
    folder.write("long.txt", "1\n1 m " + std::string(200, 'c') + " b 0 0\n0\n");
    const auto create = [&folder](const char* name) {
        return [&folder, name] { DIGRAPHcreate_with_cla_multi_parents(folder.path(name)); };
    };
    expect_stops({
        {"child names no individual", create("child.txt"), "-1 0 ERRO na montagem do Grafo.\n",
         names_nobody(folder, "child.txt", "pair 1: child 7 names no individual")},
        {"parent 0 names no individual", create("parent.txt"), "0 -1 ERRO na montagem do Grafo.\n",
         names_nobody(folder, "parent.txt", "pair 1: parent 0 names no individual")},
        {"file not opened", create("absent.txt"), "", not_opened(folder.path("absent.txt"))},
        {"count unreadable", create("count.txt"), "",
         failed_prefix + "fscanf (arq, \"%d \", &n) == 1 " + place(folder, "count.txt")},
        {"record of the wrong form", create("record.txt"), "",
         failed_prefix + "fscanf (arq, \"%d %c %s %s %d %d \", &individuo, &sexo, cla, subcla, &nasc, &morte) == 6 "
             + place(folder, "record.txt", "record 2")},
        {"pair count missing", create("pairs.txt"), "",
         failed_prefix + "fscanf (arq, \"%d \", &m) == 1 " + place(folder, "pairs.txt")},
        {"pair ends early", create("pair.txt"), "",
         failed_prefix + "fscanf (arq, \"%d %d \", &pai, &individuo) == 2 " + place(folder, "pair.txt", "pair 2")},
        {"double quote in a code", create("quote.txt"), "",
         failed_prefix + "strchr (cla, '\"') == NULL && strchr (subcla, '\"') == NULL "
             + place(folder, "quote.txt", "record 1")},
        {"count far beyond the records", create("far.txt"), "",
         failed_prefix + "fscanf (arq, \"%d %c %s %s %d %d \", &individuo, &sexo, cla, subcla, &nasc, &morte) == 6 "
             + place(folder, "far.txt", "record 2")},
        {"codes too long for a GML line", create("long.txt"), "",
         failed_prefix + "template \"CLA SUBCLA NASC MORTE\" at most 198 characters "
             + place(folder, "long.txt", "record 1: class and subclass codes too long")},
    });
}

// Runs readers with a scratch folder as working directory, where the
// adjacency reader finds its file.
class in_scratch_directory : public ::testing::Test {
protected:
    // Saves the working directory and moves into the scratch folder. A failed assertion here means
    // the test body does not run.
    void SetUp() override
    {
        // A path longer than the 4096-byte buffer makes getcwd fail, which fails the test here.
        ASSERT_NE(getcwd(previous_, sizeof previous_), nullptr);
        ASSERT_EQ(chdir(folder_.path("").c_str()), 0);
    }
    // Restores the saved directory so that later tests run where they started.
    void TearDown() override { ASSERT_EQ(chdir(previous_), 0); }
    // The default name is the file the adjacency reader opens in the working directory.
    void write(const std::string& text, const std::string& name = "grafo_adjacencia.in") const
    {
        folder_.write(name, text);
    }

private:
    scratch_folder folder_;
    // Holds the directory that TearDown returns to.
    char previous_[4096] = {};
};

class cosang_reader : public in_scratch_directory {};

TEST_F(cosang_reader, takes_every_1_off_the_diagonal_as_an_arc)
{
    // Row 0 holds 1 only toward vertex 1, and its 2 adds no arc. Row 1's 1 on the diagonal is
    // skipped. Row 2 points to 1, which gives the three arcs (0,1), (1,0) and (2,1).
    write("3\n5 m 6 f 7 x\n0 1 2\n1 1 0\n0 1 0\n");
    digraph* g = DIGRAPHcosangcreate();
    ASSERT_EQ(g->num_vertices, 3);
    EXPECT_EQ(std::vector<int>(g->vertex_id, g->vertex_id + 3), (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(std::string(g->vertex_sexo, 3), "mfx");
    EXPECT_EQ(arcs_of(g), (std::vector<std::pair<int, int>>{{0, 1}, {1, 0}, {2, 1}}));
    EXPECT_EQ(g->num_arcs, 3);
    EXPECT_EQ(g->vertex_cla[1] + g->vertex_subcla[1], "");
    EXPECT_EQ(g->vertex_nasc[2] + g->vertex_morte[2], 0);
    DIGRAPHdestroy(g);
}

TEST_F(cosang_reader, counts_of_zero_or_less_read_nothing_more)
{
    // After a count of 0 or less nothing more is read, so the stray record after -2 is no error.
    for (const char* text : {"0\n", "-2\n1 m\n"}) {
        write(text);
        digraph* g = DIGRAPHcosangcreate();
        EXPECT_LE(g->num_vertices, 0) << text;
        EXPECT_EQ(g->num_arcs, 0) << text;
        DIGRAPHdestroy(g);
    }
}

TEST_F(cosang_reader, read_failures_are_reported_on_standard_error)
{
    // Empty text writes no file, so the open fails. The other failures come as plain lines, not
    // checks, and a failure in the matrix names "grafo.in.".
    const auto create_from = [this](std::string text) {
        return [this, text] {
            if (!text.empty())
                write(text);
            DIGRAPHcosangcreate();
        };
    };
    expect_stops({
        {"file not opened", create_from(""), "", not_opened("grafo_adjacencia.in")},
        {"count unreadable", create_from("three\n"), "", "Erro na leitura do arquivo grafo.\n"},
        {"individuals end early", create_from("2\n5 m\n"), "", "Erro na leitura do arquivo grafo.\n"},
        {"count far beyond the individuals", create_from("2000000000\n5 m\n"), "",
         "Erro na leitura do arquivo grafo.\n"},
        {"matrix ends early", create_from("2\n5 m 6 f\n0 1\n1\n"), "", "Erro na leitura do arquivo grafo.in.\n"},
    });
}

// Numbers beyond int, which "%d" would wrap into other numbers (99999999999
// into 1215752191, 4294967297 into 1): the record is refused as one that does
// not match its layout.
class every_reader : public in_scratch_directory {};

// 4294967297 wraps to 1, which would name individual 1 as a parent or turn a matrix entry into an
// arc. -2147483649 and 3000000000 fall just outside int at either end.
TEST_F(every_reader, refuses_numbers_beyond_int)
{
    const std::string with_cla = failed_prefix
                                 + "fscanf (arq, \"%d %c %d %d %s %s %d %d \", &individuo, &sexo, &pai, &mae, cla, "
                                   "subcla, &nasc, &morte) == 8 (file \"s.txt\", record ";
    const std::string multi = failed_prefix
                              + "fscanf (arq, \"%d %c %s %s %d %d \", &individuo, &sexo, cla, subcla, &nasc, &morte) "
                                "== 6 (file \"s.txt\", record ";
    struct number_case {
        const char* name;
        digraph* (*read)();
        std::string text;
        std::string err;
    };
    const auto society = [] { return DIGRAPHcreate_with_cla("s.txt"); };
    const auto four_fields = [] { return DIGRAPHcreate("s.txt"); };
    const auto pairs = [] { return DIGRAPHcreate_with_cla_multi_parents("s.txt"); };
    const std::vector<number_case> cases{
        {"individual", society, "2\n1215752191 m 0 0 a b 0 0\n99999999999 f 0 0 a b 0 0\n", with_cla + "2)\n"},
        {"father", society, "2\n1 m 0 0 a b 0 0\n2 f 4294967297 0 a b 0 0\n", with_cla + "2)\n"},
        {"mother below int", society, "1\n1 m 0 -2147483649 a b 0 0\n", with_cla + "1)\n"},
        {"birth", society, "1\n1 m 0 0 a b 3000000000 0\n", with_cla + "1)\n"},
        {"count", society, "99999999999\n1 m 0 0 a b 0 0\n",
         failed_prefix + "fscanf (arq, \"%d \", &n) == 1 (file \"s.txt\")\n"},
        {"four fields, mother", four_fields, "1\n1 0 4294967297 m\n",
         failed_prefix
             + "fscanf (arq, \"%d %d %d %c \", &individuo, &pai, &mae, &sexo) == 4 (file \"s.txt\", record 1)\n"},
        {"pairs file, individual", pairs, "1\n99999999999 m a b 0 0\n0\n", multi + "1)\n"},
        {"pairs file, parent", pairs, "2\n1 m a b 0 0\n2 f a b 0 0\n1\n4294967297 2\n",
         failed_prefix + "fscanf (arq, \"%d %d \", &pai, &individuo) == 2 (file \"s.txt\", pair 1)\n"},
        {"matrix file, individual", DIGRAPHcosangcreate, "1\n4294967301 m\n0\n", "Erro na leitura do arquivo grafo.\n"},
        {"matrix file, entry", DIGRAPHcosangcreate, "2\n5 m 6 f\n0 4294967297\n0 0\n",
         "Erro na leitura do arquivo grafo.in.\n"},
    };
    std::vector<stop_case> stops;
    for (const number_case& c : cases) {
        // The adjacency reader opens only its fixed file. The other readers are lambdas without
        // captures, turned into function pointers that never equal it, so they get s.txt.
        const std::string file = c.read == DIGRAPHcosangcreate ? "grafo_adjacencia.in" : "s.txt";
        // Copies taken here let each stop closure carry its own text and reader, independent of
        // the case vector.
        const std::string text = c.text;
        const auto read = c.read;
        stops.push_back({c.name,
                         [this, file, text, read] {
                             write(text, file);
                             read();
                         },
                         "", c.err});
    }
    expect_stops(stops);
}

TEST_F(every_reader, takes_the_ends_of_the_int_range)
{
    // Both ends of int are accepted, including a leading plus sign. The second individual's father
    // 2147483647 names the first individual, which gives the arc (0,1).
    write("2\n2147483647 m 0 0 a b -2147483648 +2147483647\n-2147483648 f 2147483647 0 a b 0 0\n", "s.txt");
    digraph* g = DIGRAPHcreate_with_cla("s.txt");
    EXPECT_EQ(std::vector<int>(g->vertex_id, g->vertex_id + 2), (std::vector<int>{2147483647, -2147483648}));
    EXPECT_EQ(g->vertex_nasc[0], -2147483648);
    EXPECT_EQ(g->vertex_morte[0], 2147483647);
    EXPECT_EQ(arcs_of(g), (std::vector<std::pair<int, int>>{{0, 1}}));
    DIGRAPHdestroy(g);
}

}  // namespace
