#include "load_names.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char* const graph_prefix = "qxv-gml-";
const char* const rings_prefixes[] = {"a1c1-vis-", "a2c2-vis-", "a3c3-vis-"};

}  // namespace

bool load_names(const char* society, int curr_string, char* graph_name, char* rings_name, size_t size)
{
    const char* rings_prefix = rings_prefixes[chosen_kind(curr_string) - 1];
    const std::string graph = std::string(graph_prefix) + society;
    const std::string rings = std::string(rings_prefix) + society;
    if (graph.size() >= size || rings.size() >= size) {
        std::printf("Error: society name too long: at most %zu characters.\n", size - 1 - std::strlen(rings_prefix));
        return false;
    }
    std::memcpy(graph_name, graph.c_str(), graph.size() + 1);
    std::memcpy(rings_name, rings.c_str(), rings.size() + 1);
    return true;
}

int chosen_kind(int curr_string)
{
    return (curr_string >= 1 && curr_string <= 2) ? curr_string + 1 : 1;
}
