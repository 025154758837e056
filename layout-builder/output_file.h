// Output text files that are either complete or absent.
#ifndef STRATOPLOT_OUTPUT_FILE_H
#define STRATOPLOT_OUTPUT_FILE_H

#include <cstdio>
#include <string>

// Creates (or truncates) the file; stops the program, naming the system's
// reason, when it cannot.
FILE* create_output_or_stop(const std::string& name);
// Closes the file; on any write or close error removes it and stops the
// program, naming the system's reason.
void close_output_or_stop(FILE* arq, const std::string& name);

#endif
