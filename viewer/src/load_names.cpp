#include "load_names.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char* const graph_prefix = "qxv-gml-";
const char* const rings_prefixes[] = {"a1c1-vis-", "a2c2-vis-", "a3c3-vis-"};

// The ring finder's rel and per files have names as long as its vis files, and the layout
// builder's first GML file ("gml-") a shorter one than its drawing.
std::size_t longest_prefix()
{
    std::size_t longest = std::strlen(graph_prefix);
    for (const char* prefix : rings_prefixes)
        longest = std::max(longest, std::strlen(prefix));
    return longest;
}

}  // namespace

bool society_name_fits(const char* society, size_t size)
{
    const std::size_t most = size - 1 - longest_prefix();
    if (std::strlen(society) <= most)
        return true;
    std::printf("Error: society name too long: at most %zu characters.\n", most);
    return false;
}

bool load_names(const char* society, int curr_string, char* graph_name, char* rings_name, size_t size)
{
    if (!society_name_fits(society, size))
        return false;
    const std::string graph = std::string(graph_prefix) + society;
    const std::string rings = std::string(rings_prefixes[chosen_kind(curr_string) - 1]) + society;
    std::memcpy(graph_name, graph.c_str(), graph.size() + 1);
    std::memcpy(rings_name, rings.c_str(), rings.size() + 1);
    return true;
}

int chosen_kind(int curr_string)
{
    return (curr_string >= 1 && curr_string <= 2) ? curr_string + 1 : 1;
}
