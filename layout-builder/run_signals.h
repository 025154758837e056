// Signals during a run: a stop by the user or the system leaves no cut file
// under a result's name, and a file-size limit or an allocation that the graph
// library cannot get ends in an orderly stop rather than in a signal death.
#ifndef STRATOPLOT_RUN_SIGNALS_H
#define STRATOPLOT_RUN_SIGNALS_H

#include <string>

// SIGINT, SIGTERM and SIGHUP remove the file being written, say so on standard
// error and end the program by the same signal; a signal ignored at the start
// stays ignored. SIGXFSZ is ignored, so that a write beyond the file-size
// limit fails as a write to a full disk does.
void install_run_signal_handlers();

// Names the file being written to the handlers: from its construction, before
// the file is created, to its destruction, after the file is closed. An
// exception that leaves the writing removes the file.
class file_being_written {
public:
    explicit file_being_written(const std::string& name);
    ~file_being_written();
    file_being_written(const file_being_written&) = delete;
    file_being_written& operator=(const file_being_written&) = delete;

private:
    std::string name_;
    int exceptions_before_;
};

// While one lives, the segmentation fault of the graph library's pool
// allocator, which writes through the null pointer it gets when the address
// space is exhausted, removes the file being written and ends the program
// with the message of exhausted memory and status 1. Any other segmentation
// fault stays one.
class library_memory_guard {
public:
    library_memory_guard();
    ~library_memory_guard();
    library_memory_guard(const library_memory_guard&) = delete;
    library_memory_guard& operator=(const library_memory_guard&) = delete;
};

#endif
