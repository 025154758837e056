#ifndef VISTALOOM_NODE_INDEX_H
#define VISTALOOM_NODE_INDEX_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Individual numbers to node positions of one drawing: for each number, the
// first node in file order whose label reads as it. Any int is a number.
// Numbers that lie close together, as a society numbers its individuals, are
// looked up in a table by number; scattered ones in a hash table.
class node_index {
public:
    // Indexes the labels, each read as leading_int reads it; replaces what was held.
    void build(const std::vector<std::string>& labels);
    void clear();
    // Position of the first node whose label reads as `number`; -1 when none.
    // Inline: a Load looks up every number of its ring file.
    int find(int number) const
    {
        if (!by_offset_.empty()) {
            const std::uint32_t offset = static_cast<std::uint32_t>(number) - static_cast<std::uint32_t>(lowest_);
            return offset < by_offset_.size() ? by_offset_[offset] : -1;
        }
        if (slots_.empty())
            return -1;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = home(number); slots_[i].position != -1; i = (i + 1) & mask)
            if (slots_[i].number == number)
                return slots_[i].position;
        return -1;
    }

private:
    struct slot {
        int number;    // the individual number
        int position;  // its first node; -1 for a free slot
    };

    void build_table(const std::vector<int>& numbers, int lowest, std::size_t span);
    void build_hash(const std::vector<int>& numbers);

    // Fibonacci hashing: consecutive numbers land far apart.
    std::size_t home(int number) const
    {
        return (static_cast<std::uint32_t>(number) * std::uint32_t{0x9E3779B9u}) >> shift_;
    }

    // Close numbers: the position of number lowest_ + k at k, -1 for none.
    std::vector<int> by_offset_;
    int lowest_ = 0;
    // Scattered numbers: open addressing with linear probing; a power-of-two
    // size, at most half full.
    std::vector<slot> slots_;
    int shift_ = 32;  // 32 minus the bits of the size: the hash keeps the top bits
};

#endif
