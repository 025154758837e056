// The file part of a Load: drawing and ring vis file into the shared state.
#include "load_files.h"

#include "fixtures.h"
#include "ring_kind.h"
#include "status_texts.h"
#include "viewer_state.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <string>

namespace {

// The ring vis file of the A1C1 worked example.
const char* const example_a1c1 =
    "A1C1\n5 - 6\ns1 1 u 5 v 6\n0005 0003 0001 0004 0006 \n"
    "5 - 6\ns1 2 u 5 v 6\n0005 0003 0002 0004 0006 \n";

// Each test gets a temporary folder from viewer_test, whose TearDown empties the shared state, so
// a test can run several Loads and check the state each one leaves.
class load_files_test : public viewer_test {
protected:
    // Runs a Load of the two named files of the folder and returns what it printed; `report`
    // receives what the Load found.
    std::string load(const std::string& graph, const std::string& rings, last_run_files from_last_run = {})
    {
        std::string graph_name = dir.file(graph);
        // The drawing name is passed through data() of a local string, which gives a writable
        // buffer that lives across the call.
        return captured_stdout([&] { report = load_files(graph_name.data(), dir.file(rings).c_str(), from_last_run); });
    }

    void expect_report(drawing_file drawing, ring_file rings, int ring_count)
    {
        EXPECT_EQ(report.drawing, drawing);
        EXPECT_EQ(report.rings, rings);
        EXPECT_EQ(report.ring_count, ring_count);
    }

    load_report report;

    // The worked example's six-node drawing, written under the drawing name that every test uses.
    void write_example_drawing() { dir.write("qxv-gml-s", drawing_gml(example_nodes(), example_edges())); }

    // Loads the worked example's drawing and A1C1 rings, then loads them again as `from_last_run`
    // tells: what the second Load printed.
    std::string reload_example(last_run_files from_last_run)
    {
        write_example_drawing();
        dir.write("a1c1-vis-s", example_a1c1);
        load("qxv-gml-s", "a1c1-vis-s");
        EXPECT_NE(VR_draw, nullptr);
        return load("qxv-gml-s", "a1c1-vis-s", from_last_run);
    }
};

// The walk of one ring as node positions. The file's numbers 1..6 map to positions 0..5, and -1
// marks a number missing from the drawing.
std::vector<int> walk_of(int ring)
{
    return *(*VR_draw)[ring]->path;
}

}  // namespace

TEST_F(load_files_test, worked_example_gives_two_rings_over_the_drawing)
{
    write_example_drawing();
    dir.write("a1c1-vis-s", example_a1c1);
    EXPECT_EQ(load("qxv-gml-s", "a1c1-vis-s"), "");
    expect_report(drawing_file::read, ring_file::read, 2);
    EXPECT_EQ(report.kind_read, 1);
    EXPECT_EQ(G_draw.num_nodes, 6);
    EXPECT_EQ(axcx, 1);
    ASSERT_NE(VR_draw, nullptr);
    ASSERT_EQ(VR_draw->size(), 2u);
    // The file's walk 0005 0003 0001 0004 0006 becomes positions 4 2 0 3 5, each number minus one,
    // because the drawing holds 1..6 at positions 0..5.
    EXPECT_EQ(walk_of(0), (std::vector<int>{4, 2, 0, 3, 5}));
    EXPECT_EQ(walk_of(1), (std::vector<int>{4, 2, 1, 3, 5}));
}

TEST_F(load_files_test, the_header_word_decides_the_kind)
{
    write_example_drawing();
    // The file is named for A1C1 but its header reads A2C2, and the Load follows the header: axcx
    // is 2, and s_xy is 1 from the s1/s2 junction line.
    dir.write("a1c1-vis-s", "A2C2\n5 - 4 6 - 3\ns1 1 u 5 v 6 s2 2 x 3 y 4\n0005 0001 0006 0003 0002 0004 \n");
    EXPECT_EQ(load("qxv-gml-s", "a1c1-vis-s"), "");
    EXPECT_EQ(axcx, 2);
    EXPECT_EQ(report.kind_read, 2);
    ASSERT_NE(VR_draw, nullptr);
    EXPECT_EQ((*VR_draw)[0]->s_xy, 1);
}

TEST_F(load_files_test, messages_of_a_missing_or_empty_ring_file)
{
    write_example_drawing();
    // With no ring file at all, the drawing still loads and axcx stays 0.
    EXPECT_EQ(load("qxv-gml-s", "a1c1-vis-s"), "Error axcx == 0\n");
    expect_report(drawing_file::read, ring_file::missing, 0);
    EXPECT_EQ(axcx, 0);
    EXPECT_EQ(G_draw.num_nodes, 6);
    dir.write("a1c1-vis-s", "A1C1\n");
    // With a header and no rings, A1C1 prints "null", while A2C2 prints nothing and leaves VR_draw
    // null.
    EXPECT_EQ(load("qxv-gml-s", "a1c1-vis-s"), "null\n");
    expect_report(drawing_file::read, ring_file::read, 0);
    dir.write("a2c2-vis-s", "A2C2\n");
    EXPECT_EQ(load("qxv-gml-s", "a2c2-vis-s"), "");
    expect_report(drawing_file::read, ring_file::read, 0);
    EXPECT_EQ(VR_draw, nullptr);
    // Empty: not even the header word.
    dir.write("a2c2-vis-s", "");
    EXPECT_EQ(load("qxv-gml-s", "a2c2-vis-s"),
              "Error reading " + dir.file("a2c2-vis-s") + ": the file is empty\nnull\n");
    expect_report(drawing_file::read, ring_file::damaged, 0);
}

TEST_F(load_files_test, a_ring_file_from_before_the_last_run_is_left_unread)
{
    // As the reports below show, {true, false} marks only the ring file as coming from before the
    // last run, and {false, true} marks only the drawing.
    EXPECT_EQ(reload_example({true, false}), "");
    expect_report(drawing_file::read, ring_file::before_last_run, 0);
    EXPECT_EQ(report.kind_read, 0);
    EXPECT_EQ(axcx, 0);
    EXPECT_EQ(VR_draw, nullptr);
    EXPECT_EQ(G_draw.num_nodes, 6);
    // Missing is missing, whichever run it would have come from.
    std::remove(dir.file("a1c1-vis-s").c_str());
    // An absent file is reported as missing, not as stale, even when it is flagged.
    EXPECT_EQ(load("qxv-gml-s", "a1c1-vis-s", {true, false}), "Error axcx == 0\n");
    expect_report(drawing_file::read, ring_file::missing, 0);
}

TEST_F(load_files_test, a_drawing_from_before_the_last_run_leaves_nothing_loaded)
{
    EXPECT_EQ(reload_example({false, true}), "");
    expect_report(drawing_file::not_from_last_run, ring_file::not_read, 0);
    EXPECT_EQ(axcx, 0);
    EXPECT_EQ(VR_draw, nullptr);
    EXPECT_EQ(G_draw.num_nodes, 0);
    // A missing drawing is missing, as without a run.
    std::remove(dir.file("qxv-gml-s").c_str());
    // With the drawing missing, its flag no longer matters, and the rings are read with every
    // member missing, as in a Load without a run.
    EXPECT_EQ(load("qxv-gml-s", "a1c1-vis-s", {false, true}), "Error opening " + dir.file("qxv-gml-s") + "\n");
    expect_report(drawing_file::missing, ring_file::read, 2);
}

TEST_F(load_files_test, a_damaged_ring_file_keeps_the_rings_before_the_damage)
{
    write_example_drawing();
    // Adds a third ring whose junction line stops after "u 5". The two rings before it stay, and
    // the error names ring 3.
    dir.write("a1c1-vis-s", std::string(example_a1c1) + "5 - 6\ns1 1 u 5\n");
    EXPECT_EQ(load("qxv-gml-s", "a1c1-vis-s"),
              "Error reading " + dir.file("a1c1-vis-s") + ": ring 3: its junction line ends early\n");
    expect_report(drawing_file::read, ring_file::damaged, 2);
    ASSERT_NE(VR_draw, nullptr);
    EXPECT_EQ(VR_draw->size(), 2u);
}

TEST_F(load_files_test, rings_read_without_a_drawing_have_every_member_missing)
{
    dir.write("a1c1-vis-s", example_a1c1);
    const std::string out = load("qxv-gml-s", "a1c1-vis-s");
    EXPECT_EQ(out, "Error opening " + dir.file("qxv-gml-s") + "\n");
    expect_report(drawing_file::missing, ring_file::read, 2);
    EXPECT_EQ(G_draw.num_nodes, 0);
    ASSERT_NE(VR_draw, nullptr);
    // Without a drawing no number maps to a position, so each of the five walk entries is -1.
    EXPECT_EQ(walk_of(1), (std::vector<int>(5, -1)));
}

TEST_F(load_files_test, a_rejected_drawing_abandons_the_load_and_drops_earlier_rings)
{
    write_example_drawing();
    dir.write("a1c1-vis-s", example_a1c1);
    load("qxv-gml-s", "a1c1-vis-s");
    ASSERT_NE(VR_draw, nullptr);

    std::vector<edge_spec> edges = example_edges();
    // Twenty-one bend points on one edge make the drawing reader refuse the file. The refused
    // drawing clears G_draw and also drops the rings of the previous Load.
    for (int p = 0; p < 21; ++p)
        edges[0].points.push_back({100.0, 20.0 + p});
    dir.write("qxv-gml-s", drawing_gml(example_nodes(), edges));
    EXPECT_EQ(load("qxv-gml-s", "a1c1-vis-s"), "Error: const MAX_POINTS_EDGES isn't enought.\n");
    expect_report(drawing_file::damaged, ring_file::not_read, 0);
    EXPECT_EQ(G_draw.num_nodes, 0);
    EXPECT_TRUE(G_draw.node_x.empty());
    EXPECT_EQ(VR_draw, nullptr);

    // A graph with no nodes is refused with some message too, and no rings are kept.
    dir.write("qxv-gml-s", "Creator \"x\"\ngraph [\n  directed 1\n]\n");
    EXPECT_NE(load("qxv-gml-s", "a1c1-vis-s"), "");
    EXPECT_EQ(VR_draw, nullptr);
}

TEST_F(load_files_test, an_a1c1_chain_end_missing_from_the_drawing_abandons_the_load)
{
    write_example_drawing();
    // Adds a third ring whose chain end 7 is not in the drawing. Unlike other missing members,
    // this abandons the whole Load and clears the drawing as well.
    dir.write("a1c1-vis-s", std::string(example_a1c1) + "7 - 6\ns1 1 u 7 v 6\n0007 0001 0006 \n");
    EXPECT_EQ(load("qxv-gml-s", "a1c1-vis-s"), "Erro no create_glui_A1C1\n.");
    expect_report(drawing_file::read, ring_file::outside_drawing, 0);
    EXPECT_EQ(G_draw.num_nodes, 0);
    EXPECT_TRUE(G_draw.node_label.empty());
    EXPECT_EQ(VR_draw, nullptr);
}

TEST_F(load_files_test, other_missing_members_keep_the_load)
{
    write_example_drawing();
    // 0007 inside the walk is not in the drawing, so it becomes -1 and the Load goes on.
    dir.write("a1c1-vis-s", "A1C1\n5 - 6\ns1 1 u 5 v 6\n0005 0007 0001 0004 0006 \n");
    EXPECT_EQ(load("qxv-gml-s", "a1c1-vis-s"), "");
    ASSERT_NE(VR_draw, nullptr);
    EXPECT_EQ(walk_of(0), (std::vector<int>{4, -1, 0, 3, 5}));

    // In A2C2 the missing 7 of the second junction leaves pair_x at -1, and the drawing is kept.
    dir.write("a2c2-vis-s", "A2C2\n5 - 9 6 - 7\ns1 1 u 5 v 6 s2 8 x 7 y 9\n0005 0003 0001 0004 0006 0007 0008 0009 \n");
    EXPECT_EQ(load("qxv-gml-s", "a2c2-vis-s"), "");
    ASSERT_NE(VR_draw, nullptr);
    EXPECT_EQ((*VR_draw)[0]->pair_x, -1);
    EXPECT_EQ(G_draw.num_nodes, 6);
}

namespace {

// From now on, opening a file fails as when the system has no memory for it.
bool opening_finds_no_memory()
{
    // The filter loads the syscall number, returns ENOMEM for openat and allows every other call.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOMEM),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program = {sizeof filter / sizeof filter[0], filter};
    // PR_SET_NO_NEW_PRIVS must be set first for a process without privileges to install the
    // filter.
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

}  // namespace

// A file that cannot be opened for lack of memory is not a missing file: the Load says memory.
TEST_F(load_files_test, opening_without_memory_is_not_a_missing_file)
{
    write_example_drawing();
    dir.write("a2c2-vis-s", "A2C2\n");
    int report_pipe[2];
    ASSERT_EQ(pipe(report_pipe), 0);
    // An installed filter cannot be removed, so it goes into a child process, and the results come
    // back through the pipe as text.
    const pid_t pid = fork();
    if (pid == 0) {
        close(report_pipe[0]);
        dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);  // what the Load prints
        // Exit status 2 tells the parent that seccomp is not available here, and the parent then
        // skips the test.
        if (!opening_finds_no_memory())
            _exit(2);
        std::string told;
        auto load_as = [&](const std::string& graph, last_run_files from_last_run) {
            std::string graph_name = graph;
            report = load_files(graph_name.data(), dir.file("a2c2-vis-s").c_str(), from_last_run);
            told += load_status(report, 2, std::nullopt) + "\n";
        };
        file_opening opening = file_opening::opened;
        // which_ring reports why the opening failed through its out parameter; the expected "0
        // memory" means kind 0 with lack of memory as the reason.
        const int kind = which_ring(dir.file("a2c2-vis-s").c_str(), &opening);
        told += std::to_string(kind) + (opening == file_opening::out_of_memory ? " memory\n" : " not memory\n");
        load_as(dir.file("qxv-gml-s"), {});
        load_as(dir.file("qxv-gml-s"), {false, true});
        // The last expected line shows the drawing counted as missing while the rings fail for
        // lack of memory.
        load_as("", {});  // no drawing to open: the ring file is opened
        // The child exits 0 only if the whole report was written; a short write gives 3.
        _exit(write(report_pipe[1], told.data(), told.size()) == static_cast<ssize_t>(told.size()) ? 0 : 3);
    }
    close(report_pipe[1]);
    // Reading through /proc/self/fd goes on until the child's side closes at exit, which needs the
    // parent's write side closed first. Reading before waitpid keeps a full pipe from blocking the
    // child.
    const std::string told = read_file("/proc/self/fd/" + std::to_string(report_pipe[0]));
    close(report_pipe[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 2)
        GTEST_SKIP() << "no seccomp filter here";
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(told,
              "0 memory\n"
              "not enough memory to load the drawing: nothing loaded\n"
              "not enough memory to load the drawing: nothing loaded\n"
              "drawing file missing; not enough memory to load the A2C2 rings (0 read): nothing loaded\n");
}
