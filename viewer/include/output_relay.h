// The way by which a child's standard output reaches the viewer's own through the viewer.
#ifndef VISTALOOM_OUTPUT_RELAY_H
#define VISTALOOM_OUTPUT_RELAY_H

#include <cstddef>
#include <functional>
#include <memory>

// Sees each piece of the child's output once the viewer has copied it to its own.
using output_watch = std::function<void(const char* bytes, std::size_t n)>;

class output_relay {
public:
    output_relay() = default;
    ~output_relay();
    output_relay(const output_relay&) = delete;
    output_relay& operator=(const output_relay&) = delete;

    // A pseudo-terminal when the viewer's standard output is a terminal, so that the child
    // buffers its output as it does on a terminal; otherwise, or when none can be had, a pipe.
    // False, with errno set, when neither can be opened. Also makes the room that copy uses, so
    // that nothing is allocated once the child runs: memory running out throws std::bad_alloc.
    bool open();
    // The end that becomes the child's standard output.
    int child_end() const { return write_fd_; }
    // Once the child is started: the viewer keeps only its own end.
    void close_child_end();
    // Copies every byte the child writes, unchanged and as it arrives, to the viewer's standard
    // output and hands it to `watch`, until the child and its own children have closed their end.
    void copy(const output_watch& watch);

private:
    bool open_terminal();
    void close_all();

    int read_fd_ = -1;
    int write_fd_ = -1;
    std::unique_ptr<char[]> buffer_;  // what copy reads into
};

#endif
