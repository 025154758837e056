// Output text files that are either complete or absent.
#ifndef STRATOPLOT_OUTPUT_FILE_H
#define STRATOPLOT_OUTPUT_FILE_H

#include <cstdio>
#include <string>

// Closes the file; on any write or close error removes it and stops the
// program, naming the system's reason.
void close_output_or_stop(FILE* arq, const std::string& name);

#endif
