// What the ring finder's standard output tells of how its run went.
#ifndef VISTALOOM_RING_FINDER_OUTPUT_H
#define VISTALOOM_RING_FINDER_OUTPUT_H

#include <array>
#include <cstddef>
#include <string_view>

enum class ring_finder_stop {
    none,
    path_limit,  // more than 10 descent paths between one junction and one individual
    cycle,       // a cycle of descent
};

// How far one run of the ring finder got with the files of one ring kind.
enum class ring_kind_end {
    never_reached,  // the run ended before it began them
    stopped_in,     // begun and never finished: what they hold is incomplete
    written,        // finished
};

// How one run of the ring finder went, as its output told it.
struct ring_finder_run {
    ring_finder_stop stop = ring_finder_stop::none;
    std::array<ring_kind_end, 3> kinds{};  // A1C1, A2C2, A3C3

    // The end of ring kind 1 (A1C1), 2 (A2C2) or 3 (A3C3).
    ring_kind_end kind_end(int kind) const { return kinds[kind - 1]; }
};

// Recognises, in the output read piece by piece, each as a whole line: the path limit message,
// the first line of the cycle report, and the lines that begin and finish the files of a kind.
class ring_finder_output {
public:
    // The longest line recognised, the first line of the cycle report.
    static constexpr std::size_t longest_line = 62;

    void feed(const char* bytes, std::size_t n);
    const ring_finder_run& run() const { return run_; }

private:
    void end_line();
    void recognise(std::string_view line);

    // The current line while it may still be one of the known lines: a buffer of its own, so
    // that reading the output of a running child allocates nothing.
    char line_[longest_line];
    std::size_t length_ = 0;
    bool long_line_ = false;
    ring_finder_run run_;
};

#endif
