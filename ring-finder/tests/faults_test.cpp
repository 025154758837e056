// The real program under faults from outside: a signal, a file-size limit, too little memory. Each
// run ends in order and leaves every ring file it keeps complete: those of the kinds written before
// stay as a full run writes them, those of the kind being written are removed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const kinds[] = {"a1c1", "a2c2", "a3c3"};
const char* const parts[] = {"vis", "rel", "per"};

std::string read_file(const fs::path& name)
{
    std::ifstream in(name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string ring_file(const char* kind, const char* part)
{
    return std::string(kind) + "-" + part + "-society.txt";
}

// A folder holding the village of the fixtures, removed with the object.
class run_folder {
public:
    run_folder()
    {
        char name[] = "/tmp/cyclor-faults-XXXXXX";
        dir_ = mkdtemp(name);
        fs::copy_file(fs::path(FIXTURES_DIR) / "village-society.txt", dir_ / "society.txt");
        fs::copy_file(fs::path(FIXTURES_DIR) / "village-marriages.txt", dir_ / "marriages.txt");
    }
    ~run_folder() { fs::remove_all(dir_); }
    run_folder(const run_folder&) = delete;
    run_folder& operator=(const run_folder&) = delete;

    const fs::path& dir() const { return dir_; }
    void clear_rings() const
    {
        for (const char* kind : kinds)
            for (const char* part : parts)
                fs::remove(dir_ / ring_file(kind, part));
    }

private:
    fs::path dir_;
};

struct limit {
    int resource;
    rlim_t value;
};

// Starts cyclor on the folder's files (or, given `usage`, with no arguments), standard output and
// error to files beside them.
pid_t start_cyclor(const run_folder& folder, std::optional<limit> lim = std::nullopt, bool usage = false)
{
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    if (chdir(folder.dir().c_str()) != 0)
        _exit(120);
    const int in = open("/dev/null", O_RDONLY);
    const int out = open(".stdout", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(".stderr", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0)
        _exit(121);
    if (lim) {
        const rlimit value = {lim->value, lim->value};
        if (setrlimit(lim->resource, &value) != 0)
            _exit(122);
    }
    if (usage)
        execl(CYCLOR_PATH, "cyclor", static_cast<char*>(nullptr));
    else
        execl(CYCLOR_PATH, "cyclor", "society.txt", "marriages.txt", static_cast<char*>(nullptr));
    _exit(123);
}

int wait_for(pid_t pid)
{
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    return status;
}

// The ring files of a full run, by name.
const std::vector<std::pair<std::string, std::string>>& full_run()
{
    static const auto files = [] {
        run_folder folder;
        EXPECT_EQ(wait_for(start_cyclor(folder)), 0);
        std::vector<std::pair<std::string, std::string>> found;
        for (const char* kind : kinds)
            for (const char* part : parts)
                found.push_back({ring_file(kind, part), read_file(folder.dir() / ring_file(kind, part))});
        return found;
    }();
    return files;
}

// The kinds before `stopped` are as a full run writes them; no file of `stopped` or after is there.
void expect_kinds_before(const run_folder& folder, int stopped)
{
    for (std::size_t i = 0; i < full_run().size(); ++i) {
        const auto& [name, text] = full_run()[i];
        if (static_cast<int>(i / 3) < stopped)
            EXPECT_EQ(read_file(folder.dir() / name), text) << name;
        else
            EXPECT_FALSE(fs::exists(fs::symlink_status(folder.dir() / name))) << name;
    }
}

struct signal_case {
    int sig;
    const char* name;
};

class SignalMidRun : public testing::TestWithParam<signal_case> {};

TEST_P(SignalMidRun, RemovesTheFilesOfTheKindBeingWrittenAndEndsByTheSignal)
{
    // The A3C3 vis file is a pipe that takes the first bytes and then fills: the run is held in
    // the middle of A3C3 until the signal comes.
    run_folder folder;
    const fs::path pipe = folder.dir() / ring_file("a3c3", "vis");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const pid_t pid = start_cyclor(folder);
    pollfd ready = {reader, POLLIN, 0};
    const bool started = poll(&ready, 1, 60000) == 1;
    char first = 0;
    EXPECT_TRUE(started && read(reader, &first, 1) == 1);
    kill(pid, GetParam().sig);
    const int status = wait_for(pid);
    close(reader);

    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), GetParam().sig);
    EXPECT_EQ(read_file(folder.dir() / ".stderr"),
              std::string("cyclor: stopped by ") + GetParam().name + "; the ring files being written were removed\n");
    // Every progress line written before the signal is out.
    EXPECT_EQ(read_file(folder.dir() / ".stdout"),
              "Creating A1C1 files.\nA1C1 files created.\n\nCreating A2C2 files.\nA2C2 files created.\n\n"
              "Creating A3C3 files.\n");
    expect_kinds_before(folder, 2);
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalMidRun,
                         testing::Values(signal_case{SIGINT, "SIGINT"}, signal_case{SIGTERM, "SIGTERM"},
                                         signal_case{SIGHUP, "SIGHUP"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct file_size_case {
    rlim_t bytes;
    int stopped;  // the kind whose files pass the limit
};

class FileSizeLimit : public testing::TestWithParam<file_size_case> {};

TEST_P(FileSizeLimit, FailsAsOnAFullDiskAndRemovesTheKindsFiles)
{
    run_folder folder;
    const int status = wait_for(start_cyclor(folder, limit{RLIMIT_FSIZE, GetParam().bytes}));
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string error = read_file(folder.dir() / ".stderr");
    EXPECT_EQ(error.rfind(std::string("cyclor: write failed (") + kinds[GetParam().stopped] + "-", 0), 0u) << error;
    EXPECT_NE(error.find(": File too large)\n"), std::string::npos) << error;
    expect_kinds_before(folder, GetParam().stopped);
}

// The A1C1 files take under 1 KiB, the A2C2 vis file 14 KiB and the A3C3 vis file 223 KiB.
INSTANTIATE_TEST_SUITE_P(Limits, FileSizeLimit,
                         testing::Values(file_size_case{8 << 10, 1}, file_size_case{64 << 10, 2}));

#if defined(__SANITIZE_ADDRESS__)
#define SKIP_UNDER_SANITIZERS() GTEST_SKIP() << "a sanitizer build reserves its shadow memory up front"
#else
#define SKIP_UNDER_SANITIZERS() (void)0
#endif

// Whether cyclor gets as far as its usage message within `kib` KiB: lower, its libraries find no room.
bool starts_within(const run_folder& folder, rlim_t kib)
{
    const int status = wait_for(start_cyclor(folder, limit{RLIMIT_AS, kib << 10}, true));
    return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

TEST(MemoryLimit, EveryLevelStopsInOrderAndKeepsOnlyWholeKinds)
{
    SKIP_UNDER_SANITIZERS();
    run_folder folder;
    auto run_at = [&](rlim_t kib) {
        folder.clear_rings();
        return wait_for(start_cyclor(folder, limit{RLIMIT_AS, kib << 10}));
    };
    // The least address space in which the run ends well, to the next 16 KiB.
    rlim_t low = 1024, high = 1 << 20;
    while (high - low > 16) {
        const rlim_t middle = (low + high) / 2;
        (run_at(middle) == 0 ? high : low) = middle;
    }
    // Below it, down to where the program can no longer start, memory runs out in every stage.
    int stops = 0;
    for (rlim_t kib = high - 16; starts_within(folder, kib); kib -= 16) {
        const int status = run_at(kib);
        ASSERT_TRUE(WIFEXITED(status)) << kib << " KiB: " << status;
        if (WEXITSTATUS(status) == 0)
            continue;
        ++stops;
        EXPECT_EQ(WEXITSTATUS(status), 1) << kib << " KiB";
        EXPECT_EQ(read_file(folder.dir() / ".stderr"), "cyclor: not enough memory\n") << kib << " KiB";
        int whole = 0;
        while (whole < 3 && fs::exists(folder.dir() / ring_file(kinds[whole], "vis")))
            ++whole;
        expect_kinds_before(folder, whole);
    }
    EXPECT_GT(stops, 0);
}

}  // namespace
