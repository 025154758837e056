#include "node_index.h"

#include "word_reader.h"

#include <utility>

void node_index::build(const std::vector<std::string>& labels)
{
    clear();
    if (labels.empty())
        return;
    // Built aside and moved in whole, so that memory running out leaves this index empty.
    node_index built;
    std::vector<int> numbers(labels.size());
    std::transform(labels.begin(), labels.end(), numbers.begin(), leading_int);
    const auto [lowest, highest] = std::minmax_element(numbers.begin(), numbers.end());
    built.lowest_ = *lowest;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(*highest) - *lowest) + 1;
    if (span <= 2 * numbers.size())  // a table no larger than the buckets
        built.build_table(numbers, static_cast<std::size_t>(span));
    else
        built.build_buckets(numbers);
    *this = std::move(built);
}

void node_index::build_table(const std::vector<int>& numbers, std::size_t span)
{
    by_offset_.assign(span, -1);
    // Backwards, so that a repeated number ends with its first node.
    for (std::size_t position = numbers.size(); position-- > 0;)
        by_offset_[static_cast<std::size_t>(static_cast<std::int64_t>(numbers[position]) - lowest_)] =
            static_cast<int>(position);
}

void node_index::build_buckets(const std::vector<int>& numbers)
{
    sorted_.resize(numbers.size());
    for (std::size_t position = 0; position < numbers.size(); ++position)
        sorted_[position] = {numbers[position], static_cast<int>(position)};
    // By number, then by position, so that the first node of a repeated number comes first.
    std::sort(sorted_.begin(), sorted_.end(), [](const entry& a, const entry& b) {
        return a.number != b.number ? a.number < b.number : a.position < b.position;
    });
    sorted_.erase(std::unique(sorted_.begin(), sorted_.end(),
                              [](const entry& a, const entry& b) { return a.number == b.number; }),
                  sorted_.end());
    auto offset = [this](int number) {
        return static_cast<std::uint32_t>(number) - static_cast<std::uint32_t>(lowest_);
    };
    highest_offset_ = offset(sorted_.back().number);
    // No more buckets than numbers.
    shift_ = 0;
    while ((static_cast<std::uint64_t>(highest_offset_) >> shift_) >= sorted_.size())
        ++shift_;
    bucket_start_.assign((highest_offset_ >> shift_) + 2, 0);
    for (const entry& e : sorted_)
        ++bucket_start_[(offset(e.number) >> shift_) + 1];
    for (std::size_t b = 1; b < bucket_start_.size(); ++b)
        bucket_start_[b] += bucket_start_[b - 1];
}

void node_index::clear()
{
    // The memory goes back too, so that a smaller drawing read next does not keep it.
    lowest_ = 0;
    by_offset_ = std::vector<int>();
    sorted_ = std::vector<entry>();
    bucket_start_ = std::vector<int>();
    highest_offset_ = 0;
    shift_ = 0;
}
