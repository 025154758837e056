// Starting the layout builder and the ring finder as child processes.
#include "launcher.h"

#include "fixtures.h"
#include "status_texts.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace {

const char* const cycle_report = "A cycle has been found!!! It is not allowed. Please remove it.\n7 <- 7\n";

// Makes `target` the file behind descriptor `fd` until the end of the scope.
class scoped_redirect {
public:
    // A duplicate of `fd` is saved first so that the destructor can put the old file back. stdout
    // is flushed before each switch so that text still in the buffer lands in the file it was
    // written for.
    scoped_redirect(int fd, int target) : fd_(fd), saved_(dup(fd))
    {
        std::fflush(stdout);
        dup2(target, fd);
    }
    ~scoped_redirect()
    {
        std::fflush(stdout);
        dup2(saved_, fd_);
        close(saved_);
    }
    scoped_redirect(const scoped_redirect&) = delete;
    scoped_redirect& operator=(const scoped_redirect&) = delete;

private:
    int fd_;
    int saved_;
};

// A pseudo-terminal: `master` is the side of whoever sits at it, `terminal` the side that programs
// read and write; -1 when it cannot be had.
struct pseudo_terminal {
    // Opens a master, grants and unlocks it, then opens the slave by its name. O_NOCTTY keeps
    // either side from becoming the test process's controlling terminal. If any step fails,
    // terminal stays -1, which the tests assert on.
    pseudo_terminal()
    {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0)
            terminal = open(ptsname(master), O_RDWR | O_NOCTTY);
    }
    ~pseudo_terminal()
    {
        // Closes only the descriptors that were actually opened.
        for (int fd : {terminal, master})
            if (fd >= 0)
                close(fd);
    }
    pseudo_terminal(const pseudo_terminal&) = delete;
    pseudo_terminal& operator=(const pseudo_terminal&) = delete;

    int master = -1;
    int terminal = -1;
};

// Reads from `fd` until the text ends with `end`, the writers are gone, or nothing came for 60 s
// (a copy held back until the child ends would otherwise wait for ever).
std::string read_until(int fd, const std::string& end)
{
    std::string text;
    char buffer[4096];
    pollfd p{fd, POLLIN, 0};
    // The size check comes first so that compare never starts before the beginning of the text. A
    // poll that times out after 60 s or fails ends the loop with what was read so far.
    while ((text.size() < end.size() || text.compare(text.size() - end.size(), end.size(), end) != 0)
           && poll(&p, 1, 60000) == 1) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        // 0 or -1 from read ends the loop, as when every writer has closed its side.
        if (got <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

std::string described(const program_end& end)
{
    if (!end.started)
        return "not started";
    if (WIFSIGNALED(end.wait_status))
        return "signal " + std::to_string(WTERMSIG(end.wait_status));
    return "exit " + std::to_string(WEXITSTATUS(end.wait_status));
}

// Everything the watch saw, and the ring finder's stop in it.
struct watched {
    std::string bytes;
    ring_finder_output output;
    // The returned watch captures `this`, so the watched object must outlive the run it is passed
    // to. Each chunk goes both to `bytes` and to the ring finder output parser, in the order it
    // arrives.
    output_watch watch()
    {
        return [this](const char* b, std::size_t n) {
            bytes.append(b, n);
            output.feed(b, n);
        };
    }
};

// Runs each test in a fresh working folder holding the stand-ins, with PATH set to its `bin`.
class launcher_test : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(mkdir(dir.file("bin").c_str(), 0755), 0);
        const char* path = std::getenv("PATH");
        old_path = path != nullptr ? path : "";
        setenv("PATH", dir.file("bin").c_str(), 1);
    }
    // Puts the caller's PATH back, or an empty PATH when there was none before.
    void TearDown() override { setenv("PATH", old_path.c_str(), 1); }

    void program(const std::string& file, const std::string& text) { write_program(dir, file, text); }
    std::string calls() { return read_file(dir.file("calls.log")); }

    temp_dir dir;
    // Declared after `dir`, so it is destroyed first: the working folder is changed back before
    // dir's destructor removes the folder.
    scoped_cwd cwd{dir.path()};
    std::string old_path;
};

}  // namespace

// The society name holds quotes, a semicolon, a glob and $HOME. The log must show it unchanged as
// one bracketed argument to each program. An empty marriages name still counts as cyclor's second
// argument, logged as "[]".
TEST_F(launcher_test, create_rings_runs_stratoplot_then_cyclor_with_names_as_typed)
{
    program("stratoplot", logging_script("stratoplot"));
    program("cyclor", logging_script("cyclor"));
    const char* society = "my \"soc\"; rm -rf * 'x' $HOME.txt";
    EXPECT_EQ(captured_stdout([&] { run_layout_and_rings(society, ""); }), "");
    EXPECT_EQ(calls(), std::string("stratoplot 1\n[") + society + "]\ncyclor 2\n[" + society + "]\n[]\n");
}

// stratoplot exists both in the working folder and in bin, and the log shows that the working
// folder's copy ran. cyclor exists only in bin, so it comes from PATH.
TEST_F(launcher_test, the_working_folder_comes_before_path)
{
    program("stratoplot", logging_script("stratoplot"));
    program("bin/stratoplot", logging_script("path-stratoplot"));
    program("bin/cyclor", logging_script("path-cyclor"));
    run_layout_and_rings("s.txt", "m.txt");
    EXPECT_EQ(calls(), "stratoplot 1\n[s.txt]\npath-cyclor 2\n[s.txt]\n[m.txt]\n");
}

// dir.write gives no execute bit, so this stratoplot is reported with the "No such file or
// directory" text, and cyclor still runs with both names.
TEST_F(launcher_test, a_program_that_cannot_start_is_reported_and_the_next_one_runs)
{
    program("cyclor", logging_script("cyclor"));
    dir.write("bin/stratoplot", "not executable");
    EXPECT_EQ(captured_stdout([] { run_layout_and_rings("s", "m"); }),
              "Error: cannot start stratoplot: No such file or directory\n");
    EXPECT_EQ(calls(), "cyclor 2\n[s]\n[m]\n");
}

// The file has the execute bit but no #! line, so starting it fails with ENOEXEC. The missing
// marker file shows the launcher did not fall back to running it with a shell.
TEST_F(launcher_test, no_command_interpreter_runs_a_file_without_interpreter_line)
{
    program("stratoplot", "touch ran-by-a-shell\n");
    EXPECT_EQ(captured_stdout([] { EXPECT_FALSE(run_program("stratoplot", {"s"}).started); }),
              "Error: cannot start stratoplot: Exec format error\n");
    EXPECT_NE(access("ran-by-a-shell", F_OK), 0);
}

// Text still in the viewer's stdio buffer must reach the console before the child's bytes, and
// later output must come after them; the expected string fixes that order.
TEST_F(launcher_test, output_written_before_the_child_comes_first)
{
    program("stratoplot", "#!/bin/sh\nprintf 'child'\n");
    EXPECT_EQ(captured_stdout([] {
                  std::printf("viewer ");
                  EXPECT_TRUE(run_program("stratoplot", {}).started);
                  std::printf(" again");
              }),
              "viewer child again");
}

TEST_F(launcher_test, create_rings_reports_how_each_program_ended_and_why_the_ring_finder_stopped)
{
    struct run_case {
        const char* stratoplot;  // the stand-ins' scripts after the interpreter line; null: none
        const char* cyclor;
        const char* layout_end;
        const char* rings_end;
        ring_finder_stop stop;
    };
    const run_case cases[] = {
        {"exit 0", "exit 0", "exit 0", "exit 0", ring_finder_stop::none},
        {"exit 1", "printf 'Creating A1C1 files.\\n'; exit 1", "exit 1", "exit 1", ring_finder_stop::none},
        {"kill -TERM $$", "printf 'Creating A1C1 files.\\nAumente a constante max_paths_by_vertex_pair.\\n'; exit 1",
         "signal 15", "exit 1", ring_finder_stop::path_limit},
        {nullptr, "printf 'A cycle has been found!!! It is not allowed. Please remove it.\\n7 <- 7\\n'; exit 1",
         "not started", "exit 1", ring_finder_stop::cycle},
        // The message on standard error is not the ring finder's stop.
        {"exit 0", "printf 'Aumente a constante max_paths_by_vertex_pair.\\n' >&2; exit 3", "exit 0", "exit 3",
         ring_finder_stop::none},
    };
    for (const run_case& c : cases) {
        SCOPED_TRACE(c.cyclor);
        // Removing stratoplot first lets a null row leave no program at all, which gives "not
        // started" for the layout while cyclor still runs.
        std::remove("bin/stratoplot");
        if (c.stratoplot != nullptr)
            program("bin/stratoplot", std::string("#!/bin/sh\n") + c.stratoplot + "\n");
        program("bin/cyclor", std::string("#!/bin/sh\n") + c.cyclor + "\n");
        create_rings_run run;
        captured_stdout([&] { run = run_layout_and_rings("s", "m"); });
        EXPECT_EQ(described(run.layout), c.layout_end);
        // ended_well must be true exactly for a normal exit with status 0, and false for a signal
        // or any other status.
        EXPECT_EQ(ended_well(run.layout), std::string(c.layout_end) == "exit 0");
        EXPECT_EQ(described(run.rings), c.rings_end);
        EXPECT_EQ(run.ring_run.stop, c.stop);
    }
}

TEST_F(launcher_test, a_watched_child_that_writes_a_lot_reaches_the_console_whole)
{
    // Writes 300000 lines of 11 bytes (3,300,000 bytes) and then the path-limit message, far more
    // than a pipe buffer holds, so the viewer must keep reading while the child writes. The line
    // on standard error checks that only standard output is watched and copied.
    program("cyclor",
            "#!/bin/sh\nPATH=/usr/bin:/bin\nyes 0123456789 | head -n 300000\nprintf 'Aumente a constante "
            "max_paths_by_vertex_pair.\\n'\n"
            "printf 'to the error stream' >&2\nexit 1\n");
    std::string expected;
    for (int i = 0; i < 300000; ++i)
        expected += "0123456789\n";
    expected += "Aumente a constante max_paths_by_vertex_pair.\n";
    watched seen;
    program_end end;
    testing::internal::CaptureStderr();
    const std::string console = captured_stdout([&] { end = run_program("cyclor", {"s", "m"}, seen.watch()); });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "to the error stream");
    EXPECT_TRUE(end.started);
    // EXPECT_TRUE with a size message is used instead of EXPECT_EQ so that a failure does not
    // print megabytes.
    EXPECT_TRUE(console == expected) << console.size() << " bytes instead of " << expected.size();
    EXPECT_TRUE(seen.bytes == expected);
    EXPECT_EQ(seen.output.run().stop, ring_finder_stop::path_limit);
}

TEST_F(launcher_test, the_output_is_copied_as_it_comes_while_the_child_waits)
{
    // The child reads its own input to the end first; what the viewer's input holds is not for it.
    program("cyclor", std::string("#!/bin/sh\nPATH=/usr/bin:/bin\ncat\nprintf '") + cycle_report
                          + "Press Enter to continue . . .'\nread answer < answer\nprintf '%s.\\n' \"$answer\"\n"
                            "exit 1\n");
    // The fifo holds the child at `read` until the test writes the answer. The prompt must
    // therefore reach the output pipe while the child is still running, and no copy may wait for
    // the child to end.
    ASSERT_EQ(mkfifo("answer", 0600), 0);
    int input[2], output[2];
    ASSERT_EQ(pipe(input), 0);
    ASSERT_EQ(pipe(output), 0);
    // Closing the write side after the data lets a reader reach end of file once the six bytes are
    // read.
    EXPECT_EQ(write(input[1], "typed\n", 6), 6);
    close(input[1]);
    watched seen;
    program_end end;
    std::string before_answer;
    {
        scoped_redirect in(STDIN_FILENO, input[0]);
        scoped_redirect out(STDOUT_FILENO, output[1]);
        // run_program blocks, so it runs on its own thread while this one reads the copied output.
        std::thread viewer([&] { end = run_program("cyclor", {}, seen.watch()); });
        before_answer = read_until(output[0], "Press Enter to continue . . .");
        const int answer = open("answer", O_WRONLY);
        EXPECT_EQ(write(answer, "yes\n", 4), 4);
        close(answer);
        viewer.join();
    }
    // Closed only after the redirects have restored stdout, so that the read below ends once no
    // writer is left, even if "yes.\n" never comes.
    close(output[1]);
    EXPECT_EQ(before_answer, std::string(cycle_report) + "Press Enter to continue . . .");
    EXPECT_EQ(read_until(output[0], "\n"), "yes.\n");
    close(output[0]);
    close(input[0]);
    EXPECT_EQ(seen.output.run().stop, ring_finder_stop::cycle);
    EXPECT_TRUE(WIFEXITED(end.wait_status) && WEXITSTATUS(end.wait_status) == 1);
}

// The viewer started from a terminal: the real ring finder, on a cycle of descent, must not wait
// for Enter on that terminal, hidden behind the window.
TEST_F(launcher_test, the_ring_finder_never_waits_for_a_key_on_the_viewer_s_terminal)
{
    // stratoplot is an empty script, so the only real work is done by the real cyclor, reached
    // through a symlink in bin; own_father gives it a cycle of descent.
    program("bin/stratoplot", "#!/bin/sh\n");
    ASSERT_EQ(symlink(ring_finder_program().c_str(), dir.file("bin/cyclor").c_str()), 0);
    write_society(dir, own_father);
    pseudo_terminal pty;
    ASSERT_GE(pty.terminal, 0);
    create_rings_run run;
    bool waited = false;
    const std::string console = captured_stdout([&] {
        // The viewer's stdin becomes the pseudo-terminal's slave side, as when the viewer is
        // started from a terminal.
        scoped_redirect in(STDIN_FILENO, pty.terminal);
        auto viewer =
            std::async(std::launch::async, [] { return run_layout_and_rings("society.txt", "marriages.txt"); });
        // A watchdog, not a measure: a ring finder that waits gets its Enter so that the test ends.
        if (viewer.wait_for(std::chrono::minutes(5)) != std::future_status::ready) {
            waited = true;
            // A newline on the master side is what the terminal passes on as Enter. It lets a
            // waiting cyclor go on, so the test fails instead of hanging.
            EXPECT_EQ(write(pty.master, "\n", 1), 1);
        }
        run = viewer.get();
    });
    EXPECT_FALSE(waited);
    EXPECT_EQ(console.find("Press Enter"), std::string::npos) << console;
    EXPECT_EQ(create_rings_status(run), "cyclor stopped: a cycle of descent; no new ring files");
}

TEST_F(launcher_test, on_a_terminal_the_child_writes_to_a_terminal_and_its_bytes_pass_unchanged)
{
    // [ -t 1 ] tells whether standard output is a terminal. The \r\n and the tab check that the
    // bytes are passed on without being translated.
    program("cyclor",
            "#!/bin/sh\nif [ -t 1 ]; then printf 'terminal\\r\\n\\tline\\n'; else printf 'no terminal\\n'; fi\n");
    pseudo_terminal pty;
    ASSERT_GE(pty.terminal, 0);
    termios mode;
    ASSERT_EQ(tcgetattr(pty.terminal, &mode), 0);
    // Raw mode turns off output processing, so \n is not turned into \r\n on its way to the master
    // and the exact bytes can be compared.
    cfmakeraw(&mode);
    ASSERT_EQ(tcsetattr(pty.terminal, TCSANOW, &mode), 0);
    watched seen;
    {
        scoped_redirect out(STDOUT_FILENO, pty.terminal);
        run_program("cyclor", {}, seen.watch());
    }
    EXPECT_EQ(read_until(pty.master, "line\n"), "terminal\r\n\tline\n");
    EXPECT_EQ(seen.bytes, "terminal\r\n\tline\n");
}
