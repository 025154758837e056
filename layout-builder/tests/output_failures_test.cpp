// stratoplot when a GML file cannot be created or written: the failed
// condition with the system's reason, status 1, no cut file under a result's
// name, and a first GML file that was finished stays complete.
#include "stratoplot_child.h"
#include "stratoplot_run.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string failed = "stratoplot: check failed: ";

struct output_case {
    const char* name;
    const char* fixture;  // the society, copied into the folder; none when set_up places it
    std::function<void(const scratch_folder&)> set_up;  // folders, links and modes around it
    std::function<void()> in_child;                     // limits or capabilities, just before the program starts
    std::string society;                                // the argument, the fixture's path in the folder
    std::string out;
    std::string err;
    std::vector<std::string> absent;  // files that must not exist afterwards
    std::string first_kept;           // a first GML file that must be complete afterwards, or none
};

void PrintTo(const output_case& c, std::ostream* os)
{
    *os << c.name;
}

void nothing() {}

// The fixture inside a folder d, beside the given folders.
std::function<void(const scratch_folder&)> in_folder_d(const char* fixture, std::vector<std::string> folders)
{
    return [fixture, folders](const scratch_folder& f) {
        fs::create_directory(f.path("d"));
        f.write(std::string("d/") + fixture, read_text(std::string(STRATOPLOT_FIXTURES) + "/" + fixture));
        for (const std::string& folder : folders)
            fs::create_directory(f.path(folder));
    };
}

std::function<void(const scratch_folder&)> read_only_folder(const char* fixture, std::vector<std::string> folders)
{
    return [prepare = in_folder_d(fixture, folders), folders](const scratch_folder& f) {
        prepare(f);
        chmod(f.path(folders.back()).c_str(), 0555);
    };
}

std::function<void(const scratch_folder&)> folder_named(const std::string& name)
{
    return [name](const scratch_folder& f) { fs::create_directory(f.path(name)); };
}

// Every write to it fails with "No space left on device".
std::function<void(const scratch_folder&)> full_disk_at(const std::string& name)
{
    return [name](const scratch_folder& f) { fs::create_symlink("/dev/full", f.path(name)); };
}

std::function<void()> file_size_limit(rlim_t bytes)
{
    return [bytes] {
        const rlimit bound{bytes, bytes};
        if (setrlimit(RLIMIT_FSIZE, &bound) != 0)
            _exit(96);
    };
}

std::string not_created(const std::string& file, const char* reason)
{
    return failed + "arq != NULL (file \"" + file + "\": " + reason + ")\n";
}

// The first GML file of the family takes 1107 bytes, its drawing 1789; both
// stay in the stream's buffer until the close. Those of the 300 villagers
// take 110338 and 171287 bytes, so a write fails before the close.
std::vector<output_case> output_cases()
{
    return {
        {"folder_in_place_of_first_gml",
         "family.txt",
         folder_named("gml-family.txt"),
         nothing,
         "family.txt",
         creating_first("family.txt"),
         not_created("gml-family.txt", "Is a directory"),
         {"qxv-gml-family.txt"},
         ""},
        {"folder_in_place_of_drawing",
         "family.txt",
         folder_named("qxv-gml-family.txt"),
         nothing,
         "family.txt",
         up_to_layout("family.txt"),
         not_created("qxv-gml-family.txt", "Is a directory"),
         {},
         "gml-family.txt"},
        {"read_only_folder_for_first_gml",
         nullptr,
         read_only_folder("family.txt", {"gml-d"}),
         give_up_permission_override,
         "d/family.txt",
         creating_first("d/family.txt"),
         not_created("gml-d/family.txt", "Permission denied"),
         {"gml-d/family.txt", "qxv-gml-d"},
         ""},
        {"read_only_folder_for_drawing",
         nullptr,
         read_only_folder("family.txt", {"gml-d", "qxv-gml-d"}),
         give_up_permission_override,
         "d/family.txt",
         up_to_layout("d/family.txt"),
         not_created("qxv-gml-d/family.txt", "Permission denied"),
         {"qxv-gml-d/family.txt"},
         "gml-d/family.txt"},
        {"file_size_limit_on_first_gml",
         "family.txt",
         nullptr,
         file_size_limit(1000),
         "family.txt",
         creating_first("family.txt"),
         failed + "fclose (arq) == 0 (file \"gml-family.txt\": File too large)\n",
         {"gml-family.txt", "qxv-gml-family.txt"},
         ""},
        {"file_size_limit_on_drawing",
         "family.txt",
         nullptr,
         file_size_limit(1500),
         "family.txt",
         up_to_layout("family.txt"),
         failed + "fclose (arq) == 0 (file \"qxv-gml-family.txt\": File too large)\n",
         {"qxv-gml-family.txt"},
         "gml-family.txt"},
        {"file_size_limit_midway_through_the_drawing",
         "villages_300.txt",
         nullptr,
         file_size_limit(120000),
         "villages_300.txt",
         up_to_layout("villages_300.txt"),
         failed + "ferror (arq) == 0 (file \"qxv-gml-villages_300.txt\": File too large)\n",
         {"qxv-gml-villages_300.txt"},
         "gml-villages_300.txt"},
        {"full_disk_for_first_gml",
         "family.txt",
         full_disk_at("gml-family.txt"),
         nothing,
         "family.txt",
         creating_first("family.txt"),
         failed + "fclose (arq) == 0 (file \"gml-family.txt\": No space left on device)\n",
         {"gml-family.txt", "qxv-gml-family.txt"},
         ""},
        {"full_disk_for_drawing",
         "family.txt",
         full_disk_at("qxv-gml-family.txt"),
         nothing,
         "family.txt",
         up_to_layout("family.txt"),
         failed + "fclose (arq) == 0 (file \"qxv-gml-family.txt\": No space left on device)\n",
         {"qxv-gml-family.txt"},
         "gml-family.txt"},
        {"full_disk_midway_through_the_first_gml",
         "villages_300.txt",
         full_disk_at("gml-villages_300.txt"),
         nothing,
         "villages_300.txt",
         creating_first("villages_300.txt"),
         failed + "ferror (arq) == 0 (file \"gml-villages_300.txt\": No space left on device)\n",
         {"gml-villages_300.txt", "qxv-gml-villages_300.txt"},
         ""},
    };
}

class unwritable_output : public ::testing::TestWithParam<output_case> {};

TEST_P(unwritable_output, names_the_condition_and_the_reason_and_leaves_no_cut_file)
{
    const output_case& c = GetParam();
    scratch_folder folder;
    if (c.fixture != nullptr)
        folder.copy_fixture(c.fixture);
    if (c.set_up)
        c.set_up(folder);
    stratoplot_child child(folder, c.society, c.in_child);
    const child_end end = child.wait();
    if (end.status == permission_override_kept)
        GTEST_SKIP() << "root's power to write any file cannot be given up here";
    EXPECT_EQ(end.signal, 0);
    EXPECT_EQ(end.status, 1);
    EXPECT_EQ(end.out, c.out);
    EXPECT_EQ(end.err, c.err);
    for (const std::string& file : c.absent)
        EXPECT_FALSE(folder.exists(file)) << file;
    if (!c.first_kept.empty()) {
        const std::string own_name = "gml-" + fs::path(c.society).filename().string();
        EXPECT_TRUE(same_text(folder.read(c.first_kept), expected_text(own_name)));
    }
}

INSTANTIATE_TEST_SUITE_P(outputs, unwritable_output, ::testing::ValuesIn(output_cases()),
                         [](const ::testing::TestParamInfo<output_case>& info) { return info.param.name; });

}  // namespace
