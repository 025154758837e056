// stratoplot on a society file it cannot use: its lines and statuses, with
// the place of a number that names nobody and the system's reason why a file
// cannot be read.
#include "stratoplot_child.h"
#include "stratoplot_run.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

const std::string failed = "stratoplot: check failed: ";
// Every case that names nobody fails at record 3; each case adds which parent and number failed.
const std::string unknown_check = failed + "-1 != find_id (g, id) (file \"s.txt\", record 3: ";

struct input_case {
    const char* name;
    std::function<void(const scratch_folder&)> prepare;
    std::string society;
    std::string out;
    std::string err;
};

void PrintTo(const input_case& c, std::ostream* os)
{
    *os << c.name;
}

// Returns a prepare step that writes the given text as s.txt.
std::function<void(const scratch_folder&)> society_text(const std::string& text)
{
    return [text](const scratch_folder& folder) { folder.write("s.txt", text); };
}

// The count is 3 but only two records follow, so each case appends its own third record.
const std::string two_fine = "3\n1 m 0 0 a b 0 0\n2 f 1 0 a b 0 0\n";

class unusable_input : public ::testing::TestWithParam<input_case> {};

// The status must be exactly 1, both streams must match exactly, and the first GML file must not
// exist.
TEST_P(unusable_input, keeps_its_lines_and_status_and_says_why)
{
    const input_case& c = GetParam();
    scratch_folder folder;
    c.prepare(folder);
    const run_result result = folder.run(c.society);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
    EXPECT_FALSE(folder.exists("gml-" + c.society));
}

// The line on standard output gives the child's vertex 2, then the father and the mother: -1 for a
// number naming nobody, -2 for a parent of 0, and the vertex otherwise. A directory opens, but
// reading its count fails with the system's reason.
INSTANTIATE_TEST_SUITE_P(
    inputs, unusable_input,
    ::testing::Values(
        input_case{"father_names_nobody", society_text(two_fine + "3 m 9 0 a b 0 0\n"), "s.txt",
                   creating_first("s.txt") + "2 -1 -2 ERRO na montagem do Grafo.\n",
                   unknown_check + "father 9 names no individual)\n"},
        input_case{"mother_names_nobody", society_text(two_fine + "3 m 1 -4 a b 0 0\n"), "s.txt",
                   creating_first("s.txt") + "2 0 -1 ERRO na montagem do Grafo.\n",
                   unknown_check + "mother -4 names no individual)\n"},
        input_case{"both_parents_name_nobody", society_text(two_fine + "3 m 7 8 a b 0 0\n"), "s.txt",
                   creating_first("s.txt") + "2 -1 -1 ERRO na montagem do Grafo.\n",
                   unknown_check + "father 7 names no individual, mother 8 names no individual)\n"},
        input_case{"file_missing", [](const scratch_folder&) {}, "absent.txt", creating_first("absent.txt"),
                   failed + "arq != NULL (file \"absent.txt\": No such file or directory)\n"},
        input_case{"directory", [](const scratch_folder& f) { std::filesystem::create_directory(f.path("d")); }, "d",
                   creating_first("d"), failed + "fscanf (arq, \"%d \", &n) == 1 (file \"d\": Is a directory)\n"}),
    [](const ::testing::TestParamInfo<input_case>& info) { return info.param.name; });

TEST(unreadable_input, a_file_without_read_permission_is_named_with_the_reason)
{
    scratch_folder folder;
    folder.write("s.txt", two_fine);
    // With every permission removed, only a process that may read any file could still open it.
    chmod(folder.path("s.txt").c_str(), 0);
    stratoplot_child child(folder, "s.txt", give_up_permission_override);
    const child_end end = child.wait();
    // The run can only show the refusal when the child gave up the capabilities to read any file;
    // where it could not, the test is skipped.
    if (end.status == permission_override_kept)
        GTEST_SKIP() << "the capabilities to read any file cannot be given up here";
    EXPECT_EQ(end.status, 1);
    EXPECT_EQ(end.out, creating_first("s.txt"));
    EXPECT_EQ(end.err, failed + "arq != NULL (file \"s.txt\": Permission denied)\n");
}

}  // namespace
