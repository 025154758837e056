// The layout builder's run, from the society file to the drawing GML file.
#ifndef STRATOPLOT_PROGRAM_FLOW_H
#define STRATOPLOT_PROGRAM_FLOW_H

#include <string>

// Told after each step of the run its name and whether the graph library did
// the step's work.
using step_observer = void (*)(const char* step, bool in_library);

// Reads the society file, writes the first GML file, reads it back, lays it
// out and writes the drawing GML file, with the progress messages on standard
// output. Returns the exit status; failed checks end the program on the spot.
int run_layout_builder(const std::string& society_name, step_observer after_step = nullptr);

#endif
