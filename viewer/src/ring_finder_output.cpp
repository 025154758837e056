#include "ring_finder_output.h"

#include "ring_kind.h"

#include <algorithm>
#include <array>

namespace {

// Copies of the ring finder's lines: the path limit is written in ring-finder/paths.cpp
// (PATHS::s_t_dag_paths), the cycle report in ring-finder/arborescence.cpp (report_cycle), the
// lines of the ring kinds in ring-finder/cyclor.cpp (write_ring_files). The test
// ring_finder_output.knows_the_real_ring_finder_s_lines runs the real ring finder against them.
const std::string path_limit_line = "Aumente a constante max_paths_by_vertex_pair.";
const std::string cycle_line = "A cycle has been found!!! It is not allowed. Please remove it.";
// The lines of the ring kinds are shorter.
const std::size_t longest_line = std::max(path_limit_line.size(), cycle_line.size());

// The lines that begin and finish the files of each ring kind, A1C1 first.
struct kind_lines {
    std::string begun;
    std::string finished;
};

const std::array<kind_lines, 3>& lines_of_kinds()
{
    static const std::array<kind_lines, 3> lines = [] {
        std::array<kind_lines, 3> of;
        for (int kind = 1; kind <= 3; ++kind)
            of[kind - 1] = {std::string("Creating ") + ring_kind_name(kind) + " files.",
                            std::string(ring_kind_name(kind)) + " files created."};
        return of;
    }();
    return lines;
}

}  // namespace

void ring_finder_output::feed(const char* bytes, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        if (bytes[i] == '\n')
            end_line();
        else if (line_.size() < longest_line)
            line_ += bytes[i];
        else
            long_line_ = true;
    }
}

void ring_finder_output::end_line()
{
    if (!long_line_)
        recognise(line_);
    line_.clear();
    long_line_ = false;
}

void ring_finder_output::recognise(const std::string& line)
{
    if (line == path_limit_line)
        run_.stop = ring_finder_stop::path_limit;
    else if (line == cycle_line)
        run_.stop = ring_finder_stop::cycle;
    for (std::size_t k = 0; k < run_.kinds.size(); ++k)
        if (line == lines_of_kinds()[k].begun)
            run_.kinds[k] = ring_kind_end::stopped_in;
        else if (line == lines_of_kinds()[k].finished)
            run_.kinds[k] = ring_kind_end::written;
}
