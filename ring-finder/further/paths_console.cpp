/*
 * Writes paths and chains to standard output. The chain writers check both path indices and hand
 * on to the FILE* versions. The single-path writers list one path as vertex positions or as
 * individual numbers.
 */
#include "argument_checks.h"
#include "paths.h"

#include <cstdio>

namespace {

void check_chain(const PATHS* first, int i, const PATHS* second, int j, const char* operation)
{
    check_path_argument(first, i, operation);
    check_path_argument(second, j, operation);
}

}  // namespace

void PATHS::print_paths(const GRAPH* graph, int i, const PATHS* other, int j) const
{
    // The check stops the program before any output.
    check_chain(this, i, other, j, "print_paths");
    print_paths(stdout, graph, i, other, j);
}

void PATHS::print_paths_relatives(const GRAPH* graph, int i, const PATHS* other, int j) const
{
    check_chain(this, i, other, j, "print_paths_relatives");
    print_paths_relatives(stdout, graph, i, other, j);
}

void PATHS::print_paths_relatives_with_afim(const GRAPH* graph, int i, const PATHS* other, int j) const
{
    check_chain(this, i, other, j, "print_paths_relatives_with_afim");
    print_paths_relatives_with_afim(stdout, graph, i, other, j);
}

void PATHS::print_paths() const
{
    std::printf("Paths from %d to %d:\n", s, t);
    // Each path goes through print_paths(i), so its check runs once per path.
    for (int i = 0; i < num_paths; ++i)
        print_paths(i);
}

void PATHS::print_paths(int i) const
{
    check_path_argument(this, i, "print_paths");
    // Raw vertex positions, four wide.
    for (int v : paths[i])
        std::printf("%4d", v);
    std::printf("\n");
}

void PATHS::print_paths(const GRAPH* graph, int i) const
{
    check_path_argument(this, i, "print_paths");
    // Individual numbers through graph->ind, six wide.
    for (int v : paths[i])
        std::printf("%6d", graph->ind[v]);
    std::printf("\n");
}
