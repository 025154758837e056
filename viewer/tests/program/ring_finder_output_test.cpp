// The scanner of the ring finder's output: its stop messages and the ring kinds it began and
// finished, in copies of its lines and in the output of the real ring finder.
#include "ring_finder_output.h"

#include "fixtures.h"
#include "launcher.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The real ring finder's output, read as "Create Rings" reads it.
TEST(ring_finder_output, knows_the_real_ring_finder_s_lines)
{
    struct run_case {
        const char* what;
        const society_files* files;  // null: no society file
        ring_finder_stop stop;
        kinds reached;
    };
    const run_case cases[] = {
        {"complete", &first_cousins, ring_finder_stop::none, {end::written, end::written, end::written}},
        {"path limit in A1C1", &path_limit_in_a1c1, ring_finder_stop::path_limit, {end::stopped_in}},
        {"path limit in A2C2", &path_limit_in_a2c2, ring_finder_stop::path_limit, {end::written, end::stopped_in}},
        {"cycle of descent", &own_father, ring_finder_stop::cycle, {}},
        {"no society file", nullptr, ring_finder_stop::none, {}},
    };
    for (const run_case& c : cases) {
        SCOPED_TRACE(c.what);
        temp_dir dir;
        scoped_cwd cwd(dir.path());
        if (c.files != nullptr)
            write_society(dir, *c.files);
        ring_finder_output output;
        program_end end;
        testing::internal::CaptureStderr();
        captured_stdout([&] {
            end = run_program(ring_finder_program(), {"society.txt", "marriages.txt"},
                              [&output](const char* bytes, std::size_t n) { output.feed(bytes, n); });
        });
        testing::internal::GetCapturedStderr();
        EXPECT_TRUE(end.started);
        EXPECT_EQ(output.run().stop, c.stop);
        EXPECT_EQ(output.run().kinds, c.reached);
    }
}
