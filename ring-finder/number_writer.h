#ifndef CYCLOR_NUMBER_WRITER_H
#define CYCLOR_NUMBER_WRITER_H

#include <cstdio>

// Writes value as printf's "%0<width>d" (pad '0') or "%<width>d" (pad ' ') would, without
// parsing a format for every number of the ring files.
void write_number(std::FILE* out, long long value, int width, char pad);

// A member of a ring's walk as the ring files show it: "%04d ".
void write_member(std::FILE* out, int number);

#endif
