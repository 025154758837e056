#include "node_index.h"

#include "word_reader.h"

#include <algorithm>

void node_index::build(const std::vector<std::string>& labels)
{
    clear();
    if (labels.empty())
        return;
    std::vector<int> numbers(labels.size());
    std::transform(labels.begin(), labels.end(), numbers.begin(), leading_int);
    const auto [lowest, highest] = std::minmax_element(numbers.begin(), numbers.end());
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(*highest) - *lowest) + 1;
    if (span <= 2 * numbers.size())  // a table no larger than the hash table
        build_table(numbers, *lowest, static_cast<std::size_t>(span));
    else
        build_hash(numbers);
}

void node_index::build_table(const std::vector<int>& numbers, int lowest, std::size_t span)
{
    lowest_ = lowest;
    by_offset_.assign(span, -1);
    // Backwards, so that a repeated number ends with its first node.
    for (std::size_t position = numbers.size(); position-- > 0;)
        by_offset_[static_cast<std::size_t>(static_cast<std::int64_t>(numbers[position]) - lowest)] =
            static_cast<int>(position);
}

void node_index::build_hash(const std::vector<int>& numbers)
{
    int bits = 1;
    while ((std::size_t{1} << bits) < 2 * numbers.size())
        ++bits;
    slots_.assign(std::size_t{1} << bits, slot{0, -1});
    shift_ = 32 - bits;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t position = 0; position < numbers.size(); ++position) {
        const int number = numbers[position];
        std::size_t i = home(number);
        while (slots_[i].position != -1 && slots_[i].number != number)
            i = (i + 1) & mask;
        if (slots_[i].position == -1)  // a repeated number keeps its first node
            slots_[i] = {number, static_cast<int>(position)};
    }
}

void node_index::clear()
{
    by_offset_.clear();
    lowest_ = 0;
    slots_.clear();
    shift_ = 32;
}
