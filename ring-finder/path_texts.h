#ifndef CYCLOR_PATH_TEXTS_H
#define CYCLOR_PATH_TEXTS_H

#include "graph.h"
#include "key_table.h"
#include "paths.h"
#include "text_buffer.h"

#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <string_view>

// The descent paths from a vertex s to a vertex t with the texts that chains take from them, kept
// for the chains that need them again, within a bound of memory.
class path_texts {
public:
    // One descent path: its vertices, s first and t last, and right after them its texts.
    struct path {
        const int* vertices;
        std::uint32_t size;
        std::uint32_t up_size;  // of up_members()
        std::uint32_t down_size;

        // The members from t up to s, and from below s down to t, each as "%04d ".
        std::string_view up_members() const { return {text(), up_size}; }
        std::string_view down_members() const { return {text() + up_size, down_size}; }
        // F or M for each step up from t to s; S or D for each step down from s to t.
        std::string_view up_letters() const { return {text() + up_size + down_size, size - 1}; }
        std::string_view down_letters() const { return {text() + up_size + down_size + size - 1, size - 1}; }

    private:
        const char* text() const { return reinterpret_cast<const char*>(vertices + size); }
    };
    struct path_list {
        const path* first = nullptr;
        const path* last = nullptr;
        const path* begin() const { return first; }
        const path* end() const { return last; }
    };

    static constexpr std::size_t default_bound = std::size_t{8} << 20;
    explicit path_texts(std::size_t bound = default_bound) : bound_(bound) {}

    // The paths from s to t in enumeration order. When they are not kept they are sought with a
    // PATHS, which may stop the run on the path limit. They last until trim().
    path_list paths(const GRAPH* graph, int s, int t);
    // Lets go of the kept paths once they pass the bound.
    void trim();

private:
    path_list keep(const GRAPH* graph);

    key_table<path_list> kept_;  // by t << 32 | s
    std::pmr::monotonic_buffer_resource memory_;
    std::size_t kept_size_ = 0;
    std::size_t bound_;
    PATHS sought_;
    text_buffer text_;
};

#endif
