// The first GML file: the descent digraph as GML text for the library's reader.
#ifndef FIRST_GML_H
#define FIRST_GML_H

#include <string>

#include "ed_with_cla.h"

// Writes g under name; stops the program when the file cannot be created or written.
int parse_and_file(const digraph* g, const std::string& name);

#endif
