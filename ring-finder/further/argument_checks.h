#ifndef CYCLOR_ARGUMENT_CHECKS_H
#define CYCLOR_ARGUMENT_CHECKS_H

#include "paths.h"

#include <initializer_list>

// Positions handed to the inspection routines and to the searches outside the program's flow:
// one out of range is an orderly stop, never an index.

// Stops unless every vertex lies in 0 to n-1, naming the operation that received it.
void check_vertex_arguments(std::initializer_list<int> vertices, int n, const char* operation);
// Stops unless paths holds a path i.
void check_path_argument(const PATHS* paths, int i, const char* operation);

#endif
