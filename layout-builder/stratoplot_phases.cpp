// stratoplot_phases: runs the layout builder on one society file and prints
// on standard error the seconds each step takes, for the benchmark. The steps
// of the graph library (read-back and layout) are told apart from the
// program's own.
#include "program_flow.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using clock_type = std::chrono::steady_clock;

clock_type::time_point last_mark;

void print_step_time(const char* step, bool in_library)
{
    const clock_type::time_point now = clock_type::now();
    std::fprintf(stderr, "%s %s %.6f\n", step, in_library ? "library" : "program",
                 std::chrono::duration<double>(now - last_mark).count());
    last_mark = now;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: stratoplot_phases SOCIETY_FILE\n");
        return EXIT_FAILURE;
    }
    last_mark = clock_type::now();
    return run_layout_builder(argv[1], print_step_time);
}
