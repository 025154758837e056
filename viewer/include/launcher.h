// Runs another program of the suite as a child process and waits for it.
#pragma once

#include <string>
#include <vector>

// Starts `program` with `args` as its arguments, each one argument exactly as given, without a
// command interpreter. A bare name is looked up in the working directory first, then along PATH.
// Flushes standard output first and waits for the child to end; its exit status is not examined.
// Returns false, after a message on standard output, when the program cannot be started.
bool run_program(const std::string& program, const std::vector<std::string>& args);

// "Create Rings": the layout builder `stratoplot` with the society name, then the ring finder
// `cyclor` with the society and marriages names, one after the other.
void run_layout_and_rings(const char* society, const char* marriages);
