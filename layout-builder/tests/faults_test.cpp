// stratoplot on bad input and failing output: a message naming the failed
// condition and place, a non-zero status, and no output presented as a result.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "stratoplot_run.h"

namespace {

namespace fs = std::filesystem;

const std::string one_individual = "1\n1 m 0 0 a b 0 0\n";
const std::string record_check =
    "fscanf (arq, \"%d %c %d %d %s %s %d %d \", &individuo, &sexo, &pai, &mae, cla, subcla, &nasc, "
    "&morte) == 8";

std::string creating_first(const std::string& society)
{
    return "Creating the first gml format file: gml-" + society + ".\n";
}

std::string up_to_layout(const std::string& society)
{
    return creating_first(society) + "The first gml format file (gml-" + society + ") has been created.\n"
           + "Creating the second gml format file (for drawing): qxv-gml-" + society + "\n";
}

struct fault_case {
    std::string name;
    std::function<void(const scratch_folder&)> prepare;
    std::string arguments;
    std::string environment;
    std::string out;                     // exact standard output
    std::vector<std::string> err_parts;  // each must appear on standard error
    std::vector<std::string> absent;     // files that must not exist afterwards
};

void society(const scratch_folder& folder, const std::string& name, const std::string& text)
{
    folder.write(name, text);
}

std::vector<fault_case> fault_cases()
{
    return {
        {"missing_argument", [](const scratch_folder&) {}, "", "", "", {"usage: stratoplot SOCIETY_FILE"}, {}},
        {"society_not_opened",
         [](const scratch_folder&) {},
         "absent.txt",
         "",
         creating_first("absent.txt"),
         {"arq != NULL", "\"absent.txt\""},
         {"gml-absent.txt"}},
        {"count_unreadable",
         [](const scratch_folder& f) { society(f, "s.txt", "many\n"); },
         "s.txt",
         "",
         creating_first("s.txt"),
         {"fscanf (arq, \"%d \", &n) == 1", "\"s.txt\""},
         {"gml-s.txt"}},
        {"fewer_records_than_count",
         [](const scratch_folder& f) { society(f, "s.txt", "3\n1 m 0 0 a b 0 0\n"); },
         "s.txt",
         "",
         creating_first("s.txt"),
         {record_check, "\"s.txt\", record 2"},
         {"gml-s.txt"}},
        {"field_of_wrong_form",
         [](const scratch_folder& f) { society(f, "s.txt", "1\n1 m none 0 a b 0 0\n"); },
         "s.txt",
         "",
         creating_first("s.txt"),
         {record_check, "record 1"},
         {"gml-s.txt"}},
        {"double_quote_in_code",
         [](const scratch_folder& f) { society(f, "s.txt", "2\n1 m 0 0 a b 0 0\n2 f 1 0 c d\"e 0 0\n"); },
         "s.txt",
         "",
         creating_first("s.txt"),
         {"'\"'", "\"s.txt\", record 2"},
         {"gml-s.txt"}},
        // Read with "%d", the second number became the first and the two one node.
        {"individual_number_beyond_int",
         [](const scratch_folder& f) {
             society(f, "s.txt", "2\n1215752191 m 0 0 a b 0 0\n99999999999 f 0 0 a b 0 0\n");
         },
         "s.txt",
         "",
         creating_first("s.txt"),
         {record_check, "\"s.txt\", record 2"},
         {"gml-s.txt"}},
        {"parent_names_no_individual",
         [](const scratch_folder& f) { society(f, "s.txt", "3\n1 m 0 0 a b 0 0\n2 f 1 0 a b 0 0\n3 m 9 0 a b 0 0\n"); },
         "s.txt",
         "",
         creating_first("s.txt") + "2 -1 -2 ERRO na montagem do Grafo.\n",
         {},
         {"gml-s.txt", "qxv-gml-s.txt"}},
        {"first_gml_folder_missing",
         [](const scratch_folder& f) {
             fs::create_directory(f.path("d"));
             society(f, "d/s.txt", one_individual);
         },
         "d/s.txt",
         "",
         creating_first("d/s.txt"),
         {"arq != NULL", "\"gml-d/s.txt\""},
         {"qxv-gml-d"}},
        {"drawing_folder_missing",
         [](const scratch_folder& f) {
             fs::create_directory(f.path("d"));
             fs::create_directory(f.path("gml-d"));
             society(f, "d/s.txt", one_individual);
         },
         "d/s.txt",
         "",
         up_to_layout("d/s.txt"),
         {"arq != NULL", "\"qxv-gml-d/s.txt\""},
         {}},
        {"first_gml_disk_full",
         [](const scratch_folder& f) {
             fs::create_directory(f.path("d"));
             fs::create_directory(f.path("gml-d"));
             society(f, "d/s.txt", one_individual);
             fs::create_symlink("/dev/full", f.path("gml-d/s.txt"));
         },
         "d/s.txt",
         "",
         creating_first("d/s.txt"),
         {"(arq) == 0", "\"gml-d/s.txt\""},
         {"gml-d/s.txt"}},
        {"drawing_disk_full",
         [](const scratch_folder& f) {
             for (const char* folder : {"d", "gml-d", "qxv-gml-d"})
                 fs::create_directory(f.path(folder));
             society(f, "d/s.txt", one_individual);
             fs::create_symlink("/dev/full", f.path("qxv-gml-d/s.txt"));
         },
         "d/s.txt",
         "",
         up_to_layout("d/s.txt"),
         {"(arq) == 0", "\"qxv-gml-d/s.txt\""},
         {"qxv-gml-d/s.txt"}},
        // Found by fuzzing: the count alone sized the matrix, before any record was read.
        {"count_far_beyond_records",
         [](const scratch_folder& f) {
             society(f, "s.txt", " 99999999 4\n1 1900  a /b 0 0\n2 m 1 0 a b 0 0\n3 m 2 0 a b 00 0\n4 f 1 3 a b 0 0\n");
         },
         "s.txt",
         "",
         creating_first("s.txt"),
         {record_check, "\"s.txt\", record 1"},
         {"gml-s.txt"}},
        {"first_gml_not_read_back",
         [](const scratch_folder& f) {
             society(f, "s.txt", one_individual);
             fs::create_symlink("/dev/null", f.path("gml-s.txt"));
         },
         "s.txt",
         "",
         creating_first("s.txt") + "The first gml format file (gml-s.txt) has been created.\n",
         {"Could not load gml-s.txt extension gml\n"},
         {"qxv-gml-s.txt"}},
    };
}

void PrintTo(const fault_case& c, std::ostream* os)
{
    *os << c.name;
}

class fault : public ::testing::TestWithParam<fault_case> {};

TEST_P(fault, is_reported_and_ends_with_failure)
{
    const fault_case& c = GetParam();
    scratch_folder folder;
    c.prepare(folder);
    const run_result result = folder.run(c.arguments, c.environment);
    EXPECT_NE(result.status, 0);
    EXPECT_EQ(result.out, c.out);
    for (const std::string& part : c.err_parts)
        EXPECT_NE(result.err.find(part), std::string::npos) << result.err;
    for (const std::string& file : c.absent)
        EXPECT_FALSE(folder.exists(file)) << file;
}

INSTANTIATE_TEST_SUITE_P(faults, fault, ::testing::ValuesIn(fault_cases()),
                         [](const ::testing::TestParamInfo<fault_case>& info) { return info.param.name; });

TEST(names, directory_parts_and_long_names_work)
{
    scratch_folder folder;
    for (const char* name : {"d", "gml-d", "qxv-gml-d"})
        fs::create_directory(folder.path(name));
    folder.write("d/s.txt", one_individual);
    const std::string long_name(200, 'n');
    folder.write(long_name, one_individual);
    ASSERT_EQ(folder.run("d/s.txt").status, 0);
    EXPECT_TRUE(folder.exists("gml-d/s.txt"));
    EXPECT_TRUE(folder.exists("qxv-gml-d/s.txt"));
    ASSERT_EQ(folder.run(long_name + " ignored-second-argument").status, 0);
    EXPECT_TRUE(folder.exists("qxv-gml-" + long_name));
}

// The template line of a node block carries the codes with the birth and
// death values; the graph library's GML reader takes lines of at most 254
// characters. With the widest numbers the line holds 36 characters beside the
// codes, so codes of 218 characters together fill it.
TEST(limits, codes_up_to_the_gml_line_limit_run_through_and_one_more_is_refused)
{
    const auto society_with_subclass_of = [](int length) {
        return "2\n1 m 0 0 a b 0 0\n2 f 1 0 " + std::string(109, 'c') + " " + std::string(length, 's')
               + " -2147483648 -2147483648\n";
    };
    scratch_folder folder;
    folder.write("fits.txt", society_with_subclass_of(109));
    folder.write("long.txt", society_with_subclass_of(110));

    const run_result fits = folder.run("fits.txt");
    EXPECT_EQ(fits.status, 0);
    EXPECT_EQ(fits.err, "");
    const std::string first = folder.read("gml-fits.txt");
    const std::string line =
        "template \"" + std::string(109, 'c') + " " + std::string(109, 's') + " -2147483648 -2147483648\"\n";
    EXPECT_EQ(line.size(), 254u + 1);
    EXPECT_NE(first.find("\n" + line), std::string::npos);
    EXPECT_EQ(parse_drawing(folder.read("qxv-gml-fits.txt")).nodes.size(), 2u);

    const run_result refused = folder.run("long.txt");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, creating_first("long.txt"));
    EXPECT_EQ(refused.err,
              "stratoplot: check failed: template line of the first GML file at most 254 characters (file "
              "\"long.txt\", record 2: class and subclass codes too long)\n");
    EXPECT_FALSE(folder.exists("gml-long.txt"));
    EXPECT_FALSE(folder.exists("qxv-gml-long.txt"));
}

}  // namespace
