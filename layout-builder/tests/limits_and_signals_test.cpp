// stratoplot under a file-size limit, a small address space and stop signals:
// an orderly end, and no cut file under a result's name.
#include "call_in_child.h"
#include "stratoplot_child.h"
#include "stratoplot_run.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <string>

namespace {

// n individuals, each the son of the one before.
std::string line_of_descent(int n)
{
    std::string society = std::to_string(n) + "\n";
    for (int k = 1; k <= n; ++k)
        society += std::to_string(k) + " m " + std::to_string(k - 1) + " 0 c s 0 0\n";
    return society;
}

struct file_size_case {
    const char* name;
    rlim_t limit;  // bytes
    std::string out;
    std::string err;
    const char* removed;
};

void PrintTo(const file_size_case& c, std::ostream* os)
{
    *os << c.name;
}

class file_size_limit : public ::testing::TestWithParam<file_size_case> {};

// The first GML file of the family takes 1107 bytes, its drawing 1789.
TEST_P(file_size_limit, a_cut_file_is_removed_and_reported)
{
    const file_size_case& c = GetParam();
    scratch_folder folder;
    folder.copy_fixture("family.txt");
    const child_end end = run_with_limit(folder, "family.txt", RLIMIT_FSIZE, c.limit);
    EXPECT_EQ(end.signal, 0);
    EXPECT_EQ(end.status, 1);
    EXPECT_EQ(end.out, c.out);
    EXPECT_EQ(end.err, c.err);
    EXPECT_FALSE(folder.exists(c.removed));
    EXPECT_FALSE(folder.exists("qxv-gml-family.txt"));
}

INSTANTIATE_TEST_SUITE_P(
    limits, file_size_limit,
    ::testing::Values(file_size_case{"first_gml", 1000, creating_first("family.txt"),
                                     "stratoplot: check failed: fclose (arq) == 0 (file \"gml-family.txt\")\n",
                                     "gml-family.txt"},
                      file_size_case{"drawing", 1500, up_to_layout("family.txt"),
                                     "stratoplot: check failed: fclose (arq) == 0 (file \"qxv-gml-family.txt\")\n",
                                     "qxv-gml-family.txt"}),
    [](const ::testing::TestParamInfo<file_size_case>& info) { return info.param.name; });

struct stop_signal_case {
    const char* name;
    int signal_number;
    const char* signal_name;
    const char* file;  // the file being written when the signal comes
};

void PrintTo(const stop_signal_case& c, std::ostream* os)
{
    *os << c.name;
}

class stop_signal : public ::testing::TestWithParam<stop_signal_case> {};

// The file being written is a named pipe, so the program is caught in the
// middle of writing it, when the test has read its first bytes.
TEST_P(stop_signal, removes_the_file_being_written_and_ends_by_the_signal)
{
    const stop_signal_case& c = GetParam();
    scratch_folder folder;
    folder.write("s.txt", line_of_descent(1000));
    ASSERT_EQ(mkfifo(folder.path(c.file).c_str(), 0644), 0);
    stratoplot_child child(folder, "s.txt");
    const int pipe = open(folder.path(c.file).c_str(), O_RDONLY);
    ASSERT_GE(pipe, 0);
    char first_bytes[64];
    ASSERT_GT(read(pipe, first_bytes, sizeof first_bytes), 0);
    child.send(c.signal_number);
    const child_end end = child.wait();
    close(pipe);
    EXPECT_EQ(end.signal, c.signal_number);
    EXPECT_EQ(end.err, std::string("stratoplot: stopped by ") + c.signal_name + " (file \"" + c.file + "\" removed)\n");
    EXPECT_FALSE(folder.exists(c.file));
    const bool first_complete = std::string(c.file) != "gml-s.txt";
    EXPECT_EQ(folder.exists("gml-s.txt"), first_complete);
    if (first_complete) {
        const std::string first = folder.read("gml-s.txt");
        EXPECT_EQ(first.substr(first.size() - 4), "]\n]\n");
    }
}

INSTANTIATE_TEST_SUITE_P(signals, stop_signal,
                         ::testing::Values(stop_signal_case{"interrupt_first_gml", SIGINT, "SIGINT", "gml-s.txt"},
                                           stop_signal_case{"terminate_first_gml", SIGTERM, "SIGTERM", "gml-s.txt"},
                                           stop_signal_case{"hang_up_drawing", SIGHUP, "SIGHUP", "qxv-gml-s.txt"},
                                           stop_signal_case{"terminate_drawing", SIGTERM, "SIGTERM", "qxv-gml-s.txt"}),
                         [](const ::testing::TestParamInfo<stop_signal_case>& info) { return info.param.name; });

// Below the least address space in which a line of descent of 3000 is laid out, the library's
// pool allocator writes through the null pointer that malloc hands it at some levels; every level
// at which the program starts must end in order.
TEST(address_space_limit, every_level_ends_in_order_and_leaves_no_cut_file)
{
    if (!address_space_limit_works)
        GTEST_SKIP() << "no address-space limit in a sanitizer build";
    scratch_folder folder;
    folder.write("s.txt", line_of_descent(3000));
    ASSERT_EQ(folder.run("s.txt").status, 0);
    const std::string first = folder.read("gml-s.txt");
    const std::string drawing = folder.read("qxv-gml-s.txt");
    const rlim_t quarter_mebibyte = rlim_t{1} << 18;
    auto run_at = [&](rlim_t quarters) {
        std::remove(folder.path("gml-s.txt").c_str());
        std::remove(folder.path("qxv-gml-s.txt").c_str());
        return run_with_limit(folder, "s.txt", RLIMIT_AS, quarters * quarter_mebibyte);
    };
    rlim_t low = 4, high = 4096;  // 1 MiB to 1 GiB
    while (high - low > 1) {
        const rlim_t middle = (low + high) / 2;
        const child_end end = run_at(middle);
        (end.signal == 0 && end.status == 0 ? high : low) = middle;
    }
    int stops = 0;
    for (rlim_t quarters = high - 1; quarters + 40 > high; --quarters) {
        SCOPED_TRACE(std::to_string(quarters) + " quarter MiB");
        // Lower, the libraries find no room to load and start before stratoplot's code runs.
        const child_end start = run_with_limit(folder, "missing.txt", RLIMIT_AS, quarters * quarter_mebibyte);
        if (start.status != 1 || start.err.find("No such file or directory") == std::string::npos)
            break;
        const child_end end = run_at(quarters);
        EXPECT_EQ(end.signal, 0);
        if (end.status != 0) {
            ++stops;
            EXPECT_EQ(end.status, 1);
            EXPECT_NE(end.err, "");
        }
        if (folder.exists("gml-s.txt")) {
            EXPECT_TRUE(folder.read("gml-s.txt") == first);
        }
        if (folder.exists("qxv-gml-s.txt")) {
            EXPECT_TRUE(folder.read("qxv-gml-s.txt") == drawing);
        }
    }
    EXPECT_GT(stops, 0);
}

}  // namespace
