// The panel's commands under every limit of address space, from one that leaves no room to one
// in which the command ends well: each ends in order at every level.
#include "fixtures.h"
#include "frame_allocation.h"
#include "launcher.h"
#include "load_command.h"
#include "panel_fixture.h"
#include "status_texts.h"
#include "window_gml.h"

#include <GL/glui.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// A limit counts only when the heap holds little free memory, which any allocation could take:
// each test runs in a process of its own, as ctest runs it.
#if defined(__SANITIZE_ADDRESS__)
#define SKIP_UNLESS_LIMITS_COUNT() GTEST_SKIP() << "a sanitizer build reserves its shadow memory up front"
#else
#define SKIP_UNLESS_LIMITS_COUNT()         \
    if (mallinfo2().fordblks > (64 << 10)) \
    GTEST_SKIP() << "the heap holds memory that an earlier test freed: run this test in a process of its own"
#endif

constexpr int individuals = 3000;
constexpr int rings = 40000;

// A drawing of `individuals` nodes numbered 1000 and up, and an A3C3 ring file over them.
void write_files(const temp_dir& dir)
{
    std::vector<node_spec> nodes;
    for (int k = 0; k < individuals; ++k)
        nodes.push_back({1000 + k, k % 2 == 0, "KL", 40.0 * (k % 100), 50.0 * (k / 100)});
    std::vector<edge_spec> edges;
    for (int k = 100; k < individuals; ++k)
        edges.push_back({k - 100, k, {}});
    dir.write("qxv-gml-s", drawing_gml(nodes, edges));

    std::string text = "A3C3\n";
    auto number = [](int k) { return std::to_string(1000 + k % individuals); };
    for (int r = 0; r < rings; ++r) {
        const int m[6] = {r, r + 7, r + 13, r + 19, r + 29, r + 31};
        text += number(m[0]) + " - " + number(m[1]) + " " + number(m[2]) + " - " + number(m[3]) + " " + number(m[4])
                + " - " + number(m[5]) + "\n";
        text += "s1 " + number(r + 3) + " u " + number(m[0]) + " v " + number(m[2]) + " s2 " + number(r + 17) + " x "
                + number(m[3]) + " y " + number(m[4]) + " s3 " + number(r + 23) + " w " + number(m[5]) + " z "
                + number(m[1]) + "\n";
        for (int k : {m[0], r + 3, m[2], m[3], r + 17, m[4], m[5], r + 23, m[1]})
            text += number(k) + " ";
        text += "\n";
    }
    dir.write("a3c3-vis-s", text);
}

// The files are made by a child process, so that the memory that made them is not left free in
// this one: a Load under a limit finds no more room than the limit gives.
void write_society_files(const temp_dir& dir)
{
    const pid_t pid = fork();
    if (pid == 0) {
        write_files(dir);
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// What the address space of this process takes now, in bytes.
rlim_t address_space()
{
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    return pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

// One run under a limit of address space, in a child process.
struct limited_run {
    std::function<void()> prepare;        // before the limit is set
    std::function<void()> run;            // under the limit
    std::function<std::string()> report;  // once it is lifted: what the parent gets back
};

// Runs `r` in a child process whose address space may grow by `room` bytes beyond what it holds
// once prepared, with its standard output in the file `printed` and the allocator set as the
// viewer sets it at start-up. The child must end normally; what its report told, or "" when it
// did not.
std::string run_with_room(const limited_run& r, rlim_t room, const std::string& printed)
{
    int report[2];
    if (pipe(report) != 0)
        std::abort();
    const pid_t pid = fork();
    if (pid == 0) {
        close(report[0]);
        dup2(open(printed.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600), STDOUT_FILENO);
        keep_large_blocks_for_frames();
        r.prepare();
        rlimit limit = {address_space() + room, RLIM_INFINITY};
        setrlimit(RLIMIT_AS, &limit);
        r.run();
        limit.rlim_cur = RLIM_INFINITY;
        setrlimit(RLIMIT_AS, &limit);
        const std::string told = r.report();
        std::fflush(stdout);
        _exit(write(report[1], told.data(), told.size()) == static_cast<ssize_t>(told.size()) ? 0 : 3);
    }
    close(report[1]);
    std::string told;
    char buffer[4096];
    for (ssize_t got; (got = read(report[0], buffer, sizeof buffer)) > 0;)
        told.append(buffer, static_cast<std::size_t>(got));
    close(report[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << room << " bytes: status " << status;
    return told;
}

// The shared state holds every ring of the file over the drawing, or nothing at all.
bool whole_or_nothing()
{
    if (VR_draw == nullptr)
        return G_draw.num_nodes == 0 && G_draw.node_id.empty() && G_arrays.node_first.empty() && size_list == 0
               && axcx == 0 && wedding == 0;
    return static_cast<int>(VR_draw->size()) == rings && G_draw.num_nodes == individuals && size_list == rings
           && axcx == 3 && wedding == 0 && static_cast<int>(G_arrays.node_first.size()) == individuals;
}

// How a Load under a limit went.
struct level {
    std::string limited;  // the status line after the Load under the limit
    bool whole = false;   // the shared state after it: the whole Load, or nothing loaded
    std::string later;    // the status line after a Load with the limit lifted
    std::string printed;  // what both Loads printed
};

// The Load of the panel's "3-ring" with `room` bytes to grow by, then once more without a limit.
level load_with_room(const temp_dir& dir, rlim_t room)
{
    GLUI* g = nullptr;
    char society[NAME_SIZE] = "s", graph[NAME_SIZE] = {}, rings_name[NAME_SIZE] = {};
    const limited_run load = {
        [&] {
            g = new GLUI;
            make_panel(*g);
            path_society = society;
            path_graph = graph;
            path_rings = rings_name;
            curr_string = 2;
            window_width = 1280;
            window_height = 1024;
            wedding = -1;
            if (chdir(dir.path().c_str()) != 0)
                _exit(2);
        },
        [] { run_load(); },
        [] {
            std::string told = status_line->get_text() + "\n" + (whole_or_nothing() ? "whole" : "half") + "\n";
            run_load();
            return told + status_line->get_text() + "\n";
        },
    };
    const std::string printed = dir.file("printed");
    const std::vector<std::string> told = lines_of(run_with_room(load, room, printed));
    level l;
    if (told.size() != 3)
        return l;
    l.limited = told[0];
    l.whole = told[1] == "whole";
    l.later = told[2];
    l.printed = read_file(printed);
    return l;
}

bool starts_with(const std::string& text, const std::string& start)
{
    return text.compare(0, start.size(), start) == 0;
}

bool ends_with(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

TEST(memory_limit, every_limit_ends_a_load_in_order_and_a_later_load_loads)
{
    SKIP_UNLESS_LIMITS_COUNT();
    temp_dir dir;
    write_society_files(dir);
    const std::string loaded = std::to_string(rings) + " A3C3 rings loaded";

    // The least room in which the Load is whole, to within 64 KiB.
    rlim_t low = 0, high = rlim_t{1} << 30;
    ASSERT_EQ(load_with_room(dir, high).limited, loaded);
    while (high - low > (64 << 10)) {
        const rlim_t middle = (low + high) / 2;
        (load_with_room(dir, middle).limited == loaded ? high : low) = middle;
    }

    // Below it, memory runs out in each stage of the Load: the drawing, the rings, their list.
    bool drawing = false, ring_file = false, ring_list = false;
    const rlim_t step = std::max<rlim_t>(high / 48, 64 << 10);
    for (rlim_t room = 0; room < high + step; room += step) {
        SCOPED_TRACE(std::to_string(room) + " bytes");
        const level l = load_with_room(dir, room);
        EXPECT_TRUE(l.whole);
        EXPECT_EQ(l.later, loaded);
        if (l.limited == loaded)
            continue;
        if (l.limited == "not enough memory to load the drawing: nothing loaded") {
            drawing = true;
            continue;
        }
        EXPECT_TRUE(starts_with(l.limited, "not enough memory to load the A3C3 rings (")) << l.limited;
        EXPECT_TRUE(ends_with(l.limited, " read): nothing loaded")) << l.limited;
        (l.printed.find("Error: not enough memory for the list of") != std::string::npos ? ring_list : ring_file) =
            true;
    }
    EXPECT_TRUE(drawing);
    EXPECT_TRUE(ring_file);
    EXPECT_TRUE(ring_list);
}

// "Create Rings" under a tight limit: each program is started and waited for, or reported as one
// that cannot be started; the viewer goes on.
TEST(memory_limit, create_rings_starts_each_program_or_says_it_cannot)
{
    SKIP_UNLESS_LIMITS_COUNT();
    temp_dir dir;
    for (const char* program : {"stratoplot", "cyclor"})
        write_program(dir, program, "#!/bin/sh\necho 'A1C1 files created.'\n");
    create_rings_run ran;
    const limited_run create_rings = {
        [&] {
            if (chdir(dir.path().c_str()) != 0)
                _exit(2);
        },
        [&] { ran = run_layout_and_rings("s", "m"); },
        [&] {
            const bool all_waited_for = waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD;
            return create_rings_status(ran) + "\n" + (all_waited_for ? "waited" : "not waited") + "\n";
        },
    };
    bool refused = false;
    for (rlim_t room = 0; room <= (256 << 10); room += 8 << 10) {
        SCOPED_TRACE(std::to_string(room) + " bytes");
        const std::vector<std::string> told = lines_of(run_with_room(create_rings, room, dir.file("printed")));
        ASSERT_EQ(told.size(), 2u);
        EXPECT_EQ(told[1], "waited");
        if (told[0] == "stratoplot and cyclor ended well")
            continue;
        EXPECT_EQ(told[0], "cannot start cyclor");
        EXPECT_NE(read_file(dir.file("printed")).find("Error: cannot start cyclor: Cannot allocate memory\n"),
                  std::string::npos);
        refused = true;
    }
    EXPECT_TRUE(refused);
}
