// stratoplot on bad input and failing output: a message naming the failed
// condition and place, a non-zero status, and no output presented as a result.
#include "stratoplot_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A society of one individual with no parents or children, reused by the folder and device cases
// so that reading succeeds and only the writing of an output file can fail.
const std::string one_individual = "1\n1 m 0 0 a b 0 0\n";
// The failed record check as it is expected on standard error; cases that refuse a record match it
// alongside a separate part naming the file and record number.
const std::string record_check =
    "fscanf (arq, \"%d %c %d %d %s %s %d %d \", &individuo, &sexo, &pai, &mae, cla, subcla, &nasc, "
    "&morte) == 8";

// One run of the program: prepare builds files in the scratch folder before the run, while
// arguments and environment are passed to it. Standard output must equal out exactly, but each of
// err_parts is only searched for on standard error, so the rest of that wording may vary.
struct fault_case {
    std::string name;
    std::function<void(const scratch_folder&)> prepare;
    std::string arguments;
    std::string environment;
    std::string out;                     // exact standard output
    std::vector<std::string> err_parts;  // each must appear on standard error
    std::vector<std::string> absent;     // files that must not exist afterwards
};

// Writes a society file into the scratch folder; a name with a folder part needs that folder to
// exist already, so folder cases create it first in prepare.
void society(const scratch_folder& folder, const std::string& name, const std::string& text)
{
    folder.write(name, text);
}

std::vector<fault_case> fault_cases()
{
    // Each case expects a non-zero status, an exact standard output, the listed fragments on
    // standard error, and the listed output paths to be absent afterwards.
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
             // 99999999999 wraps to 1215752191 when read as a 32-bit int, which is the first
             // individual's number, so wrapping would merge the two into one node. The reader must
             // refuse record 2 instead.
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
             // Only the society's own folder exists, so gml-d/s.txt cannot be opened, and nothing
             // may be created under the drawing folder.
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
             // d and gml-d exist but qxv-gml-d does not, so the first GML file is written and the
             // failure comes only when the drawing file is opened. This case requires no path to
             // be absent.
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
             // All three folders but the last exist; the link routes writes of the first GML file
             // to /dev/full.
             fs::create_directory(f.path("d"));
             fs::create_directory(f.path("gml-d"));
             society(f, "d/s.txt", one_individual);
             // Opening through the link succeeds but writing to /dev/full fails for lack of space,
             // so the failure shows up at the check ending "(arq) == 0". Because the path must not
             // exist afterwards, the link itself must be removed.
             fs::create_symlink("/dev/full", f.path("gml-d/s.txt"));
         },
         "d/s.txt",
         "",
         creating_first("d/s.txt"),
         {"(arq) == 0", "\"gml-d/s.txt\""},
         {"gml-d/s.txt"}},
        {"drawing_disk_full",
         [](const scratch_folder& f) {
             // With all three folders in place, only the drawing file's writes, routed to
             // /dev/full, can fail.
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
             // The count 99999999 is far beyond the four records that follow, and record 1 already
             // fails to match its layout. The refusal must therefore name record 1, before the
             // count can be acted on.
             society(f, "s.txt", " 99999999 4\n1 1900  a /b 0 0\n2 m 1 0 a b 0 0\n3 m 2 0 a b 00 0\n4 f 1 3 a b 0 0\n");
         },
         "s.txt",
         "",
         creating_first("s.txt"),
         {record_check, "\"s.txt\", record 1"},
         {"gml-s.txt"}},
        {"first_gml_not_read_back",
         [](const scratch_folder& f) {
             // The society reads fine and the first GML file is written.
             society(f, "s.txt", one_individual);
             // Through this link the first GML file is written into /dev/null and read back empty,
             // so loading it must fail and no drawing file may appear.
             fs::create_symlink("/dev/null", f.path("gml-s.txt"));
         },
         "s.txt",
         "",
         creating_first("s.txt") + "The first gml format file (gml-s.txt) has been created.\n",
         {"Could not load gml-s.txt extension gml\n"},
         {"qxv-gml-s.txt"}},
    };
}

// Lets googletest print a parameter as its case name instead of as raw bytes.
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
    // The run gets only the case's arguments and environment; the folder's path is not added to
    // them.
    const run_result result = folder.run(c.arguments, c.environment);
    // Any non-zero status is accepted here; the exact status 1 is checked by other tests.
    EXPECT_NE(result.status, 0);
    EXPECT_EQ(result.out, c.out);
    for (const std::string& part : c.err_parts)
        EXPECT_NE(result.err.find(part), std::string::npos) << result.err;
    for (const std::string& file : c.absent)
        EXPECT_FALSE(folder.exists(file)) << file;
}

// Names each test instance after its case, so case names must be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(faults, fault, ::testing::ValuesIn(fault_cases()),
                         [](const ::testing::TestParamInfo<fault_case>& info) { return info.param.name; });

// A society path with a folder part gets its output prefixes on that folder (d/s.txt gives
// gml-d/s.txt and qxv-gml-d/s.txt). A second argument is ignored.
TEST(names, directory_parts_and_long_names_work)
{
    scratch_folder folder;
    for (const char* name : {"d", "gml-d", "qxv-gml-d"})
        fs::create_directory(folder.path(name));
    folder.write("d/s.txt", one_individual);
    // A 200-character name makes a 208-character drawing name, "qxv-gml-" plus the name, which is
    // within the usual 255-byte limit on file names.
    const std::string long_name(200, 'n');
    folder.write(long_name, one_individual);
    ASSERT_EQ(folder.run("d/s.txt").status, 0);
    EXPECT_TRUE(folder.exists("gml-d/s.txt"));
    EXPECT_TRUE(folder.exists("qxv-gml-d/s.txt"));
    ASSERT_EQ(folder.run(long_name + " ignored-second-argument").status, 0);
    EXPECT_TRUE(folder.exists("qxv-gml-" + long_name));
}

// The template carries the codes with the birth and death values; the
// drawing GML file breaks a string whose opening quote and characters count
// 200, which the viewer cannot read, so a template may count 198 at most, a
// backslash counting twice. Beside the codes, the widest numbers and the three
// blanks take 25 characters.
struct code_limit_case {
    // Names the test instance.
    const char* name;
    // The template is the 100-character class, a blank, this subclass and the two dates of 11
    // characters each. With the three blanks the fixed part is 125 characters, so a subclass may
    // count 73 at most.
    std::string subclass;  // beside a class code of 100 characters
    // Whether the template fits the 198-character limit, which decides if the run must succeed.
    bool fits;
};

void PrintTo(const code_limit_case& c, std::ostream* out)
{
    *out << c.name;
}

class code_limit : public ::testing::TestWithParam<code_limit_case> {};

TEST_P(code_limit, templates_up_to_one_drawing_line_run_through_and_longer_ones_are_refused)
{
    // The class code is fixed at 100 characters, so the subclass alone decides whether the
    // template fits.
    const std::string cla(100, 'c');
    const std::string& subcla = GetParam().subclass;
    scratch_folder folder;
    // The widest int value, -2147483648, is used for both dates so the fixed part of the template
    // is as long as it can be.
    folder.write("s.txt", "2\n1 m 0 0 a b 0 0\n2 f 1 0 " + cla + " " + subcla + " -2147483648 -2147483648\n");
    const run_result result = folder.run("s.txt");
    if (GetParam().fits) {
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, "");
        // Each backslash is doubled in the written template, which is why it counts twice toward
        // the limit.
        const std::string written_subclass = std::regex_replace(subcla, std::regex(R"(\\)"), R"(\\)");
        EXPECT_NE(folder.read("qxv-gml-s.txt")
                      .find("template \"" + cla + " " + written_subclass + " -2147483648 -2147483648\"\n"),
                  std::string::npos);
        return;
    }
    // A refused template must end with status 1 exactly and this exact message, with neither
    // output file left behind.
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, creating_first("s.txt"));
    EXPECT_EQ(result.err,
              "stratoplot: check failed: template \"CLA SUBCLA NASC MORTE\" at most 198 characters (file "
              "\"s.txt\", record 2: class and subclass codes too long)\n");
    EXPECT_FALSE(folder.exists("gml-s.txt"));
    EXPECT_FALSE(folder.exists("qxv-gml-s.txt"));
}

// 100 + 73 + 25 = 198 fits, while 74 gives 199. With a backslash, 71 characters plus one backslash
// counted twice give 73 and fit, but 72 give 74 and do not.
INSTANTIATE_TEST_SUITE_P(limits, code_limit,
                         ::testing::Values(code_limit_case{"longest", std::string(73, 's'), true},
                                           code_limit_case{"one_more", std::string(74, 's'), false},
                                           code_limit_case{"longest_with_backslash", std::string(71, 's') + "\\", true},
                                           code_limit_case{"backslash_counts_twice", std::string(72, 's') + "\\",
                                                           false}),
                         [](const ::testing::TestParamInfo<code_limit_case>& info) { return info.param.name; });

}  // namespace
