// The reader behind ring_gml::read_A1C1, read_A2C2 and read_A3C3.
#ifndef VISTALOOM_RING_GML_READER_H
#define VISTALOOM_RING_GML_READER_H

#include "ring_gml.h"

#include <cstddef>
#include <string>
#include <vector>

// Reads a ring vis file of a kind with `chains` marriages and chains, as the readers of ring_gml
// do, `block` bytes of the file at a time (more than 11).
std::vector<ring_gml*>* read_ring_file(const std::string& file_name, graph_gml& G, int chains, ring_reading& reading,
                                       std::size_t block = std::size_t{1} << 20);

#endif
