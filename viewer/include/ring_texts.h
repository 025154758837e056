// The walk of a ring as text: member labels and kin-type letters.
#ifndef VISTALOOM_RING_TEXTS_H
#define VISTALOOM_RING_TEXTS_H

#include "ring_gml.h"

#include <cstddef>

constexpr size_t RING_TEXT_SIZE = 200;  // "PATHS: " and "RELATIVES: " lines, terminating zero included

// Label of node position m of G_draw; "?" for a member missing from the drawing.
const char* member_label(int m);

// True when the walk of R starts at the junction of its first chain.
bool starts_at_junction(const ring_gml& R);

// Kin-type letter of the step onto member m: H/W onto a chain end reached by a marriage,
// F/M on the way up to a junction, S/D on the way down; updates `decreasing`.
// A member missing from the drawing gets '?' and leaves `decreasing` unchanged.
char kin_letter(const ring_gml& R, int m, bool& decreasing);

// Builds the "PATHS: " and "RELATIVES: " lines of R into two buffers of `size` bytes;
// a line that would not fit is cut at the buffer's end.
void build_ring_texts(const ring_gml& R, char* percurse, char* relative, size_t size);

#endif
