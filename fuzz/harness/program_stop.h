#ifndef FUZZ_PROGRAM_STOP_H
#define FUZZ_PROGRAM_STOP_H

// Thrown by the fuzz build's end_program in place of ending the process, so
// that a stop of a console program's reader returns to the fuzz target.
struct program_stop {
    int status;
};

#endif
