// The kind of a ring vis file, by its header word.
#ifndef VISTALOOM_RING_KIND_H
#define VISTALOOM_RING_KIND_H

#include "regular_file.h"

// 0 when the file cannot be opened; 2 for "A2C2", 3 for "A3C3", else 1 (A1C1),
// an empty file included, and what is not a regular file (the reader refuses it).
// `opening`, when given, receives how the opening went: it tells a missing file from a
// system without the memory to open it. Takes no memory of its own.
int which_ring(const char* path, file_opening* opening = nullptr);

// "A1C1", "A2C2" or "A3C3" for ring kind 1, 2 or 3; any other kind counts as 1.
const char* ring_kind_name(int kind);

// 0 for an empty name, else 1.
int valid_path(const char* path);

#endif
