/*
 * Tests whether both paths of a chain stay within the class code, or the subclass code, of their
 * own path set's start. mesmo_cla and mesmo_subcla share one helper and differ only in the member
 * pointer to the GRAPH table it reads.
 */
#include "chain_filters.h"

#include "argument_checks.h"

#include <string>
#include <vector>

namespace {

using code_table = std::vector<std::string> GRAPH::*;

// Every member of path i of `paths` carries the code of the path set's start.
bool same_code_as_start(const GRAPH* graph, code_table codes, const PATHS* paths, int i)
{
    const std::vector<std::string>& code = graph->*codes;
    // The start itself is skipped, so a path holding only s passes.
    for (int v : paths->paths[i])
        if (v != paths->s && code[v] != code[paths->s])
            return false;
    return true;
}

bool same_code(const GRAPH* graph, code_table codes, const PATHS* first, int i, const PATHS* second, int j,
               const char* operation)
{
    // Both indices are checked before either path is read. The && then skips the second path once
    // the first one fails.
    check_path_argument(first, i, operation);
    check_path_argument(second, j, operation);
    return same_code_as_start(graph, codes, first, i) && same_code_as_start(graph, codes, second, j);
}

}  // namespace

bool mesmo_cla(const GRAPH* graph, const PATHS* first, int i, const PATHS* second, int j)
{
    return same_code(graph, &GRAPH::cla, first, i, second, j, "mesmo_cla");
}

bool mesmo_subcla(const GRAPH* graph, const PATHS* first, int i, const PATHS* second, int j)
{
    return same_code(graph, &GRAPH::subcla, first, i, second, j, "mesmo_subcla");
}
