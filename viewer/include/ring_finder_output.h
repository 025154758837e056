// What the ring finder's standard output tells of how its run stopped.
#pragma once

#include <cstddef>
#include <string>

enum class ring_finder_stop {
    none,
    path_limit,  // more than 10 descent paths between one junction and one individual
    cycle,       // a cycle of descent
};

// Recognises, in the output read piece by piece, the path limit message and the first line of
// the cycle report, each as a whole line.
class ring_finder_output {
public:
    void feed(const char* bytes, std::size_t n);
    ring_finder_stop stop() const { return stop_; }

private:
    void end_line();

    std::string line_;  // the current line while it may still be one of the messages
    bool long_line_ = false;
    ring_finder_stop stop_ = ring_finder_stop::none;
};
