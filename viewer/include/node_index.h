#ifndef VISTALOOM_NODE_INDEX_H
#define VISTALOOM_NODE_INDEX_H

#include <cstddef>
#include <string>
#include <vector>

// Individual numbers to node positions of one drawing: for each number, the
// first node in file order whose label reads as it. Any int is a number.
class node_index {
public:
    // Indexes the labels, each read as leading_int reads it; replaces what was held.
    void build(const std::vector<std::string>& labels);
    void clear();
    // Position of the first node whose label reads as `number`; -1 when none.
    int find(int number) const;

private:
    struct slot {
        int number;    // the individual number
        int position;  // its first node; -1 for a free slot
    };

    std::size_t home(int number) const;

    // Open addressing with linear probing; a power-of-two size, at most half full.
    std::vector<slot> slots_;
    int shift_ = 32;  // 32 minus the bits of the size: the hash keeps the top bits
};

#endif
