#ifndef CYCLOR_NUMBER_WRITER_H
#define CYCLOR_NUMBER_WRITER_H

#include <string>

// Appends value as printf's "%0<width>d" (pad '0') or "%<width>d" (pad ' ') would, without
// parsing a format for every number of the ring files.
void append_number(std::string& out, long long value, int width, char pad);

// A member of a ring's walk as the ring files show it: "%04d ".
void append_member(std::string& out, int number);

#endif
