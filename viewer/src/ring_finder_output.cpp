#include "ring_finder_output.h"

#include <algorithm>

namespace {

const std::string path_limit_line = "Aumente a constante max_paths_by_vertex_pair.";
const std::string cycle_line = "A cycle has been found!!! It is not allowed. Please remove it.";
const std::size_t longest_line = std::max(path_limit_line.size(), cycle_line.size());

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
    if (!long_line_ && line_ == path_limit_line)
        stop_ = ring_finder_stop::path_limit;
    else if (!long_line_ && line_ == cycle_line)
        stop_ = ring_finder_stop::cycle;
    line_.clear();
    long_line_ = false;
}
