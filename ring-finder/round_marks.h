#ifndef CYCLOR_ROUND_MARKS_H
#define CYCLOR_ROUND_MARKS_H

#include <cstddef>
#include <cstdint>
#include <vector>

//! Marks on the vertices of a graph, cleared all at once by starting a new round: a vertex is marked
//! when its stamp is the number of the round, so nothing is cleared from one round to the next. The
//! stamps of earlier rounds stay readable (stamp()) until they are overwritten, or until the rounds
//! run out and every stamp is cleared.
template <typename Stamp>
class round_marks {
public:
    //! Starts a new round over n vertices, none of them marked.
    void next_round(std::size_t n)
    {
        if (stamps_.size() != n || ++round_ == 0) {
            stamps_.assign(n, 0);
            round_ = 1;
        }
    }
    void mark(int v) { stamps_[static_cast<std::size_t>(v)] = round_; }
    bool marked(int v) const { return stamps_[static_cast<std::size_t>(v)] == round_; }
    //! Marks v; whether it was not marked before in this round.
    bool mark_new(int v)
    {
        if (marked(v))
            return false;
        mark(v);
        return true;
    }
    Stamp round() const { return round_; }
    //! The round that marked v last, 0 for none.
    Stamp stamp(int v) const { return stamps_[static_cast<std::size_t>(v)]; }

private:
    std::vector<Stamp> stamps_;
    Stamp round_ = 0;
};

#endif
