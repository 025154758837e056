#ifndef CYCLOR_PATH_TEXTS_H
#define CYCLOR_PATH_TEXTS_H

#include "descent_marks.h"
#include "graph.h"
#include "key_table.h"
#include "paths.h"
#include "range.h"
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
    using path_list = range<path>;

    static constexpr std::size_t default_bound = std::size_t{8} << 20;
    explicit path_texts(std::size_t bound = default_bound) : bound_(bound) { sought_.marks = &marks_; }
    path_texts(const path_texts&) = delete;
    path_texts& operator=(const path_texts&) = delete;

    // The paths from s to t in enumeration order. When they are not kept they are sought with a
    // PATHS, which may stop the run on the path limit. They last until trim().
    path_list paths(const GRAPH* graph, int s, int t);
    // Lets go of the kept paths once they pass the bound.
    void trim();
    // Whether seeking the paths from s to t would stop the run on the path limit (descent_marks).
    bool too_many_paths(const GRAPH* graph, int s, int t) { return marks_.too_many_paths(graph, s, t); }
    // Whether too_many_paths(graph, s, t) holds for some s.
    bool too_many_paths_to(const GRAPH* graph, int t) { return marks_.too_many_paths_to(graph, t); }

private:
    path_list keep(const GRAPH* graph);

    key_table<path_list> kept_;  // by t << 32 | s
    std::pmr::monotonic_buffer_resource memory_;
    std::size_t kept_size_ = 0;
    std::size_t bound_;
    descent_marks marks_;  // of the ends that paths were sought to last
    PATHS sought_;
    text_buffer text_;
};

#endif
