#ifndef CYCLOR_PLACE_COUNTS_H
#define CYCLOR_PLACE_COUNTS_H

#include <cstddef>
#include <utility>
#include <vector>

//! Groups entries by place in one array, without sorting: every entry's place is counted first,
//! then each entry gets the next spot of its place, so that the entries of a place lie one after
//! the other in the order they came.
class place_counts {
public:
    explicit place_counts(std::size_t places) : first_(places + 1, 0) {}

    //! One more entry for `place`; all are counted before any is placed.
    void count(std::size_t place) { ++first_[place + 1]; }
    //! Ends the counting: the entries take total() spots, and spot() hands them out.
    void start_placing()
    {
        for (std::size_t place = 1; place < first_.size(); ++place)
            first_[place] += first_[place - 1];
        next_.assign(first_.begin(), first_.end() - 1);
    }
    std::size_t total() const { return first_.back(); }
    //! The spot of the next entry of `place`.
    std::size_t spot(std::size_t place) { return next_[place]++; }
    //! Where the entries of each place start, and one past the last: those of place p are at
    //! first()[p] .. first()[p + 1] - 1.
    const std::vector<std::size_t>& first() const { return first_; }
    std::vector<std::size_t> take_first() { return std::move(first_); }

private:
    std::vector<std::size_t> first_;
    std::vector<std::size_t> next_;
};

#endif
