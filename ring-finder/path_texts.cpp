/*
 * Caches the descent paths between two vertices, keyed by their ends, together with the texts
 * chains take from them. On a miss it runs PATHS and copies each path's vertices and four texts
 * into one block of memory_, and the path records into another. The returned ranges point into
 * memory_, so they stay valid only until trim() releases it.
 */
#include "path_texts.h"

#include <algorithm>

path_texts::path_list path_texts::paths(const GRAPH* graph, int s, int t)
{
    // The paths to one end are found together.
    const std::uint64_t key =
        static_cast<std::uint64_t>(static_cast<std::uint32_t>(t)) << 32 | static_cast<std::uint32_t>(s);
    if (const path_list* kept = kept_.find(key))
        return *kept;
    sought_.alloc_paths();
    sought_.all_simple_paths(graph, s, t);
    // keep reads sought_.paths and num_paths, so it must run straight after the search that filled
    // them.
    const path_list kept = keep(graph);
    kept_.insert(key, kept);
    return kept;
}

path_texts::path_list path_texts::keep(const GRAPH* graph)
{
    const auto n = static_cast<std::size_t>(sought_.num_paths);
    // Every key is charged, and an empty result is inserted too, so a pair without paths is not
    // searched again.
    kept_size_ += key_table<path_list>::bytes_per_key;
    if (n == 0)
        return {};
    path* kept = static_cast<path*>(memory_.allocate(n * sizeof(path), alignof(path)));
    for (std::size_t i = 0; i < n; ++i) {
        const std::vector<int>& vertices = sought_.paths[i];
        text_.clear();
        append_members_up(text_, graph, vertices);
        const std::size_t up_size = text_.size();
        append_members_down(text_, graph, vertices);
        // The letter texts are not measured, because each has size - 1 letters. A three-vertex
        // path has three up members, two down members, and two letters each way.
        const std::size_t down_size = text_.size() - up_size;
        append_letters_up(text_, graph, vertices);
        append_letters_down(text_, graph, vertices);
        // The vertices and then the texts, in one piece of memory.
        const std::size_t bytes = vertices.size() * sizeof(int) + text_.size();
        int* copied = static_cast<int*>(memory_.allocate(bytes, alignof(int)));
        std::copy(vertices.begin(), vertices.end(), copied);
        // The texts start right after the vertices, where path::text() looks for them.
        std::copy(text_.view().begin(), text_.view().end(), reinterpret_cast<char*>(copied + vertices.size()));
        kept[i] = {copied, static_cast<std::uint32_t>(vertices.size()), static_cast<std::uint32_t>(up_size),
                   static_cast<std::uint32_t>(down_size)};
        kept_size_ += sizeof(path) + bytes;
    }
    return {kept, kept + n};
}

void path_texts::trim()
{
    // Below the bound nothing is freed. Above it every range handed out so far points into
    // released memory.
    if (kept_size_ <= bound_)
        return;
    kept_.clear();
    memory_.release();
    kept_size_ = 0;
}
