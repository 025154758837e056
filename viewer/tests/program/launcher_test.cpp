// Starting the layout builder and the ring finder as child processes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "fixtures.h"
#include "launcher.h"

namespace {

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
    void TearDown() override { setenv("PATH", old_path.c_str(), 1); }

    void program(const std::string& file, const std::string& text) { write_program(dir, file, text); }
    std::string calls() { return read_file(dir.file("calls.log")); }

    temp_dir dir;
    scoped_cwd cwd{dir.path()};
    std::string old_path;
};

}  // namespace

TEST_F(launcher_test, create_rings_runs_stratoplot_then_cyclor_with_names_as_typed)
{
    program("stratoplot", logging_script("stratoplot"));
    program("cyclor", logging_script("cyclor"));
    const char* society = "my \"soc\"; rm -rf * 'x' $HOME.txt";
    EXPECT_EQ(captured_stdout([&] { run_layout_and_rings(society, ""); }), "");
    EXPECT_EQ(calls(), std::string("stratoplot 1\n[") + society + "]\ncyclor 2\n[" + society + "]\n[]\n");
}

TEST_F(launcher_test, the_working_folder_comes_before_path)
{
    program("stratoplot", logging_script("stratoplot"));
    program("bin/stratoplot", logging_script("path-stratoplot"));
    program("bin/cyclor", logging_script("path-cyclor"));
    run_layout_and_rings("s.txt", "m.txt");
    EXPECT_EQ(calls(), "stratoplot 1\n[s.txt]\npath-cyclor 2\n[s.txt]\n[m.txt]\n");
}

TEST_F(launcher_test, a_program_that_cannot_start_is_reported_and_the_next_one_runs)
{
    program("cyclor", logging_script("cyclor"));
    dir.write("bin/stratoplot", "not executable");
    EXPECT_EQ(captured_stdout([] { run_layout_and_rings("s", "m"); }),
              "Error: cannot start stratoplot: No such file or directory\n");
    EXPECT_EQ(calls(), "cyclor 2\n[s]\n[m]\n");
}

TEST_F(launcher_test, no_command_interpreter_runs_a_file_without_interpreter_line)
{
    program("stratoplot", "touch ran-by-a-shell\n");
    EXPECT_EQ(captured_stdout([] { EXPECT_FALSE(run_program("stratoplot", {"s"})); }),
              "Error: cannot start stratoplot: Exec format error\n");
    EXPECT_NE(access("ran-by-a-shell", F_OK), 0);
}

TEST_F(launcher_test, output_written_before_the_child_comes_first)
{
    program("stratoplot", "#!/bin/sh\nprintf 'child'\n");
    EXPECT_EQ(captured_stdout([] {
                  std::printf("viewer ");
                  EXPECT_TRUE(run_program("stratoplot", {}));
                  std::printf(" again");
              }),
              "viewer child again");
}
