// stratoplot under a small address space and stop signals: an orderly end,
// and no cut file under a result's name. A file-size limit: output_failures_test.cpp.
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

const rlim_t quarter_mebibyte = rlim_t{1} << 18;

// A line of descent in a scratch folder, with the GML files of a run without limits.
class line_under_limits {
public:
    explicit line_under_limits(int individuals)
    {
        folder_.write("s.txt", line_of_descent(individuals));
        EXPECT_EQ(folder_.run("s.txt").status, 0);
        first_ = folder_.read("gml-s.txt");
        drawing_ = folder_.read("qxv-gml-s.txt");
    }

    child_end run_within(rlim_t bytes) const
    {
        std::remove(folder_.path("gml-s.txt").c_str());
        std::remove(folder_.path("qxv-gml-s.txt").c_str());
        return run_with_limit(folder_, "s.txt", RLIMIT_AS, bytes);
    }

    // Lower, the libraries find no room to load and start before stratoplot's code runs.
    bool starts_within(rlim_t bytes) const
    {
        const child_end start = run_with_limit(folder_, "missing.txt", RLIMIT_AS, bytes);
        return start.status == 1 && start.err.find("No such file or directory") != std::string::npos;
    }

    // Runs within the limit: either to the end, or to a stop for lack of memory
    // that says so and leaves each GML file complete or absent. Whether it stopped.
    bool ends_in_order_within(rlim_t bytes) const
    {
        const child_end end = run_within(bytes);
        EXPECT_EQ(end.signal, 0);
        if (end.status != 0) {
            EXPECT_EQ(end.status, 1);
            EXPECT_NE(end.err.find("memory exhausted"), std::string::npos) << end.err;
        }
        if (folder_.exists("gml-s.txt")) {
            EXPECT_TRUE(folder_.read("gml-s.txt") == first_);
        }
        if (folder_.exists("qxv-gml-s.txt")) {
            EXPECT_TRUE(folder_.read("qxv-gml-s.txt") == drawing_);
        }
        return end.status != 0;
    }

private:
    scratch_folder folder_;
    std::string first_;
    std::string drawing_;
};

// Below the least address space in which a line of descent of 3000 is laid out, the library's
// pool allocator writes through the null pointer that malloc hands it at some levels; every level
// at which the program starts must end in order.
TEST(address_space_limit, every_level_ends_in_order_and_leaves_no_cut_file)
{
    if (!address_space_limit_works)
        GTEST_SKIP() << "no address-space limit in a sanitizer build";
    const line_under_limits line(3000);
    rlim_t low = 4, high = 4096;  // 1 MiB to 1 GiB
    while (high - low > 1) {
        const rlim_t middle = (low + high) / 2;
        const child_end end = line.run_within(middle * quarter_mebibyte);
        (end.signal == 0 && end.status == 0 ? high : low) = middle;
    }
    int stops = 0;
    for (rlim_t quarters = high - 1; quarters + 40 > high; --quarters) {
        SCOPED_TRACE(std::to_string(quarters) + " quarter MiB");
        if (!line.starts_within(quarters * quarter_mebibyte))
            break;
        stops += line.ends_in_order_within(quarters * quarter_mebibyte);
    }
    EXPECT_GT(stops, 0);
}

// A line of 50,000 within 29 to 32 MiB: most levels stop while the digraph is
// allocated, the others in the reading before it.
TEST(address_space_limit, the_digraph_beyond_memory_says_memory_is_exhausted)
{
    if (!address_space_limit_works)
        GTEST_SKIP() << "no address-space limit in a sanitizer build";
    const line_under_limits line(50000);
    int stops = 0;
    for (rlim_t eighths = 29 * 8; eighths <= 32 * 8; ++eighths) {
        SCOPED_TRACE(std::to_string(eighths) + " eighth MiB");
        const rlim_t bytes = eighths * (quarter_mebibyte / 2);
        if (line.starts_within(bytes))
            stops += line.ends_in_order_within(bytes);
    }
    EXPECT_GT(stops, 0);
}

}  // namespace
