#include "ring_finder_output.h"

namespace {

// Copies of the ring finder's lines: the path limit is written in ring-finder/paths.cpp
// (PATHS::s_t_dag_paths), the cycle report in ring-finder/arborescence.cpp (report_cycle), the
// lines of the ring kinds in ring-finder/cyclor.cpp (write_ring_files). The test
// ring_finder_output.knows_the_real_ring_finder_s_lines runs the real ring finder against them.
constexpr std::string_view path_limit_line = "Aumente a constante max_paths_by_vertex_pair.";
constexpr std::string_view cycle_line = "A cycle has been found!!! It is not allowed. Please remove it.";
static_assert(cycle_line.size() == ring_finder_output::longest_line && path_limit_line.size() < cycle_line.size());

// The lines that begin and finish the files of each ring kind, A1C1 first.
constexpr std::string_view begun_lines[] = {"Creating A1C1 files.", "Creating A2C2 files.", "Creating A3C3 files."};
constexpr std::string_view finished_lines[] = {"A1C1 files created.", "A2C2 files created.", "A3C3 files created."};

}  // namespace

void ring_finder_output::feed(const char* bytes, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        if (bytes[i] == '\n')
            end_line();
        else if (length_ < longest_line)
            line_[length_++] = bytes[i];
        else
            long_line_ = true;
    }
}

void ring_finder_output::end_line()
{
    if (!long_line_)
        recognise(std::string_view(line_, length_));
    length_ = 0;
    long_line_ = false;
}

void ring_finder_output::recognise(std::string_view line)
{
    if (line == path_limit_line)
        run_.stop = ring_finder_stop::path_limit;
    else if (line == cycle_line)
        run_.stop = ring_finder_stop::cycle;
    for (std::size_t k = 0; k < run_.kinds.size(); ++k)
        if (line == begun_lines[k])
            run_.kinds[k] = ring_kind_end::stopped_in;
        else if (line == finished_lines[k])
            run_.kinds[k] = ring_kind_end::written;
}
