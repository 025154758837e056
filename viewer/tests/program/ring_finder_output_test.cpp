// The scanner of the ring finder's output: its stop messages and the ring kinds it began and
// finished, in copies of its lines and in the output of the real ring finder on the societies of
// ring-finder-runs/.
#include "ring_finder_output.h"

#include "fixtures.h"
#include "launcher.h"
#include "status_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using end = ring_kind_end;
using kinds = std::array<ring_kind_end, 3>;

ring_finder_run scanned(const std::string& text, std::size_t piece)
{
    ring_finder_output output;
    for (std::size_t i = 0; i < text.size(); i += piece)
        output.feed(text.data() + i, std::min(piece, text.size() - i));
    return output.run();
}

}  // namespace

TEST(ring_finder_output, knows_each_stop_message_as_a_whole_line_in_any_pieces)
{
    struct output_case {
        std::string text;
        ring_finder_stop stop;
    };
    const std::string limit = "Aumente a constante max_paths_by_vertex_pair.\n";
    const std::string cycle = "A cycle has been found!!! It is not allowed. Please remove it.\n";
    const output_case cases[] = {
        {"", ring_finder_stop::none},
        {"Creating A1C1 files.\n" + limit, ring_finder_stop::path_limit},
        {cycle + "30 <- 20 <- 10 <- 30\nPress Enter to continue . . .", ring_finder_stop::cycle},
        {"x" + limit, ring_finder_stop::none},
        {limit.substr(0, limit.size() - 1) + " and more\n", ring_finder_stop::none},
        {std::string(5000, 'a') + limit.substr(0, limit.size() - 1) + "\n", ring_finder_stop::none},
        {limit.substr(0, limit.size() - 1), ring_finder_stop::none},  // the line never ends
        {std::string(100, '\n') + std::string(300, 'b') + "\n" + limit + "FINISHED\n", ring_finder_stop::path_limit},
    };
    for (const output_case& c : cases)
        for (std::size_t piece : {c.text.size() + 1, std::size_t{1}, std::size_t{7}})
            EXPECT_EQ(scanned(c.text, piece).stop, c.stop) << c.text.substr(0, 80) << " in pieces of " << piece;
}

TEST(ring_finder_output, knows_how_far_each_ring_kind_got_as_whole_lines_in_any_pieces)
{
    struct output_case {
        std::string text;
        kinds reached;
    };
    const output_case cases[] = {
        {"", {}},
        {"Creating A1C1 files.\n", {end::stopped_in}},
        {"Creating A1C1 files.\nA1C1 files created.\n\nCreating A2C2 files.\nAumente a constante "
         "max_paths_by_vertex_pair.\n",
         {end::written, end::stopped_in}},
        {"Creating A1C1 files.\nA1C1 files created.\n\nCreating A2C2 files.\nA2C2 files created.\n\n"
         "Creating A3C3 files.\nA3C3 files created.\n\nFINISHED\n\n",
         {end::written, end::written, end::written}},
        // Only whole lines count.
        {"Creating A1C1 files.\nA1C1 files created. \nCreating A2C2 files.", {end::stopped_in}},
        {"xCreating A1C1 files.\n" + std::string(300, 'A') + "A1C1 files created.\n", {}},
    };
    for (const output_case& c : cases)
        for (std::size_t piece : {c.text.size() + 1, std::size_t{1}, std::size_t{7}})
            EXPECT_EQ(scanned(c.text, piece).kinds, c.reached) << c.text << " in pieces of " << piece;
}

// The real ring finder's output, read as "Create Rings" reads it, and the status line it gives.
// This ties the viewer's copies of the ring finder's lines (ring_finder_output.cpp) to the texts
// that cyclor writes: "Creating %s files." and "%s files created." in cyclor.cpp, the cycle report
// in arborescence.cpp, the path limit in paths.cpp. The path limit never stops a run in A3C3: A2C2
// has already sought the descent paths of every pair of spouses that an A3C3 ring can join.
TEST(ring_finder_output, knows_the_real_ring_finder_s_lines)
{
    struct run_case {
        const char* what;
        const society_files* files;  // null: no society file
        const char* blocked;         // a folder put in place of this ring file, or null
        ring_finder_stop stop;
        kinds reached;
        std::string shown;  // the status line after "Create Rings", stratoplot having ended well
    };
    const std::string path_limit =
        "cyclor stopped: more than 10 descent paths between one junction and one individual; "
        "the ring files are incomplete";
    const run_case cases[] = {
        {"complete",
         &first_cousins,
         nullptr,
         ring_finder_stop::none,
         {end::written, end::written, end::written},
         "stratoplot and cyclor ended well"},
        {"path limit in A1C1",
         &path_limit_in_a1c1,
         nullptr,
         ring_finder_stop::path_limit,
         {end::stopped_in},
         path_limit},
        {"path limit in A2C2",
         &path_limit_in_a2c2,
         nullptr,
         ring_finder_stop::path_limit,
         {end::written, end::stopped_in},
         path_limit},
        {"cycle of descent",
         &own_father,
         nullptr,
         ring_finder_stop::cycle,
         {},
         "cyclor stopped: a cycle of descent; no new ring files"},
        {"no society file", nullptr, nullptr, ring_finder_stop::none, {}, "cyclor ended with status 1"},
        {"an A2C2 ring file that cannot be created",
         &first_cousins,
         "a2c2-vis-society.txt",
         ring_finder_stop::none,
         {end::written, end::stopped_in},
         "cyclor ended with status 1"},
    };
    for (const run_case& c : cases) {
        SCOPED_TRACE(c.what);
        temp_dir dir;
        scoped_cwd cwd(dir.path());
        if (c.files != nullptr)
            write_society(dir, *c.files);
        if (c.blocked != nullptr) {
            ASSERT_TRUE(std::filesystem::create_directory(dir.file(c.blocked)));
        }
        ring_finder_output output;
        create_rings_run run;
        run.layout = {true, 0};
        testing::internal::CaptureStderr();
        captured_stdout([&] {
            run.rings = run_program(ring_finder_program(), {"society.txt", "marriages.txt"},
                                    [&output](const char* bytes, std::size_t n) { output.feed(bytes, n); });
        });
        testing::internal::GetCapturedStderr();
        run.ring_run = output.run();
        EXPECT_TRUE(run.rings.started);
        EXPECT_EQ(run.ring_run.stop, c.stop);
        EXPECT_EQ(run.ring_run.kinds, c.reached);
        EXPECT_EQ(create_rings_status(run), c.shown);
    }
}
