#ifndef VISTALOOM_NODE_INDEX_H
#define VISTALOOM_NODE_INDEX_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Individual numbers to node positions of one drawing: for each number, the
// first node in file order whose label reads as it. Any int is a number.
// Numbers that lie close together, as a society numbers its individuals, are
// looked up in a table by number. Scattered ones are kept sorted, in buckets
// of equal ranges of numbers: about one number a bucket when they are spread,
// a binary search within a bucket however they are chosen.
class node_index {
public:
    // Indexes the labels, each read as leading_int reads it; replaces what was
    // held. Memory running out throws std::bad_alloc and leaves the index empty.
    void build(const std::vector<std::string>& labels);
    void clear();
    // Position of the first node whose label reads as `number`; -1 when none.
    // Inline: a Load looks up every number of its ring file.
    int find(int number) const
    {
        const std::uint32_t offset = static_cast<std::uint32_t>(number) - static_cast<std::uint32_t>(lowest_);
        if (!by_offset_.empty())
            return offset < by_offset_.size() ? by_offset_[offset] : -1;
        if (sorted_.empty() || offset > highest_offset_)
            return -1;
        const std::uint32_t bucket = offset >> shift_;
        const auto first = sorted_.begin() + bucket_start_[bucket];
        const auto last = sorted_.begin() + bucket_start_[bucket + 1];
        const auto found = std::lower_bound(first, last, number, [](const entry& e, int n) { return e.number < n; });
        return found != last && found->number == number ? found->position : -1;
    }

private:
    struct entry {
        int number;    // the individual number
        int position;  // its first node
    };

    void build_table(const std::vector<int>& numbers, std::size_t span);
    void build_buckets(const std::vector<int>& numbers);

    int lowest_ = 0;  // the smallest number; offsets count from it
    // Close numbers: the position of number lowest_ + k at k, -1 for none.
    std::vector<int> by_offset_;
    // Scattered numbers: one entry per number, by number; the entries of the
    // numbers whose offset >> shift_ is b are sorted_[bucket_start_[b]] to
    // sorted_[bucket_start_[b + 1] - 1].
    std::vector<entry> sorted_;
    std::vector<int> bucket_start_;
    std::uint32_t highest_offset_ = 0;
    int shift_ = 0;
};

#endif
