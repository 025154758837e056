/*
 * Stops the program through fail_check when a vertex or path position lies out of range, with a
 * message naming the operation, the value and its bound.
 */
#include "argument_checks.h"

#include "program_stops.h"

#include <string>

void check_vertex_arguments(std::initializer_list<int> vertices, int n, const char* operation)
{
    // Stops at the first bad vertex; with n = 5, vertex 5 fails because positions run from 0 to 4.
    for (int v : vertices)
        if (v < 0 || v >= n)
            fail_check("0 <= v && v < n",
                       std::string(operation) + ": vertex " + std::to_string(v) + " of " + std::to_string(n));
}

void check_path_argument(const PATHS* paths, int i, const char* operation)
{
    if (i < 0 || i >= paths->num_paths)
        fail_check("0 <= i && i < num_paths",
                   std::string(operation) + ": path " + std::to_string(i) + " of " + std::to_string(paths->num_paths));
}
