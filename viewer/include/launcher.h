// Runs another program of the suite as a child process and waits for it.
#ifndef VISTALOOM_LAUNCHER_H
#define VISTALOOM_LAUNCHER_H

#include "output_relay.h"
#include "ring_finder_output.h"

#include <string>
#include <vector>

// How a program that the viewer set out to start has ended.
struct program_end {
    bool started = false;  // false when it could not be started
    int wait_status = 0;   // as waitpid reports it, once started
};

// True when the program was started and ended with status 0.
bool ended_well(const program_end& end);

// True when the program did not run: it could not be started, or its process ended with status
// 127, the system's "could not run this program" (as when the dynamic loader cannot load the
// program's libraries under a small memory limit).
bool could_not_start(const program_end& end);

// Starts `program` with `args` as its arguments, each one argument exactly as given, without a
// command interpreter. A bare name is looked up in the working directory first, then along PATH.
// Flushes standard output first and waits for the child to end. A program that cannot be started
// is reported on standard output. The child's standard input is empty (/dev/null), so that it
// never waits for a key behind the window. It inherits the viewer's standard error; its standard
// output too, unless `watch` is given: then it goes through an output_relay, which copies it to
// the viewer's own and hands it to `watch`.
program_end run_program(const std::string& program, const std::vector<std::string>& args,
                        const output_watch& watch = nullptr);

// What "Create Rings" saw of the two programs.
struct create_rings_run {
    program_end layout;        // stratoplot
    program_end rings;         // cyclor
    ring_finder_run ring_run;  // what cyclor's output told
};

// "Create Rings": the layout builder `stratoplot` with the society name, then the ring finder
// `cyclor` with the society and marriages names, one after the other; the ring finder's output
// is watched for the messages of an early stop and for the ring kinds it began and finished.
create_rings_run run_layout_and_rings(const char* society, const char* marriages);

#endif
