#ifndef CYCLOR_LINKED_TRIPLES_H
#define CYCLOR_LINKED_TRIPLES_H

#include "marriage_links.h"
#include "range.h"

#include <cstddef>
#include <cstdint>
#include <vector>

//! A triple of marriages i < j < l linked pairwise, for the closing marriage i: the places of its
//! links to j and to l in its link list, and the A3C3 orientations whose three joins are there, one
//! bit each (orientation::bit).
struct linked_triple {
    std::uint32_t of_j;
    std::uint32_t of_l;
    unsigned open;
};

//! Finds the triples that each closing marriage closes. An orientation joins the closing marriage's
//! husband to one middle marriage and its wife to the other, and each middle marriage's other spouse
//! to the other middle marriage. So the triples of i are sought from the side of i with the fewer
//! links: each marriage linked there is paired, through its other spouse, with the marriages linked
//! to i on the other side, and the cost follows the smaller side and the links through that spouse.
class linked_triples {
public:
    //! On the link lists of the marriages, which outlive it.
    explicit linked_triples(const link_lists& links);

    //! The triples of the closing marriage i with an open orientation, ordered by j and then by l;
    //! they last until the next call.
    const std::vector<linked_triple>& closed_by(int i);

private:
    //! The marriages linked to marriage m through its spouse `side` (0 the husband, 1 the wife),
    //! ascending.
    range<int> through(int m, unsigned side) const
    {
        const std::size_t place = 2 * static_cast<std::size_t>(m) + side;
        return {linked_.data() + first_[place], linked_.data() + first_[place + 1]};
    }
    bool on_large_side(int m) const { return (on_large_side_[static_cast<std::size_t>(m) / 64] >> (m % 64) & 1u) != 0; }
    void mark_large_side(int m, bool on)
    {
        const std::uint64_t bit = std::uint64_t{1} << (m % 64);
        std::uint64_t& word = on_large_side_[static_cast<std::size_t>(m) / 64];
        word = on ? word | bit : word & ~bit;
    }
    //! The joins of the earlier marriage with the later of an entry of those lists.
    unsigned joins_of(const int& entry) const { return joins_[static_cast<std::size_t>(&entry - linked_.data())]; }
    //! Pairs the marriage of `is`, linked to the closing marriage on its smaller side, with those on
    //! the larger side linked to it through its spouse `side`.
    void pair_through(const std::vector<link>& of_i, const link& is, unsigned side);

    const link_lists& links_;
    std::vector<std::size_t> first_;  //!< where the list of each marriage and spouse starts
    std::vector<int> linked_;
    std::vector<unsigned char> joins_;          //!< of each entry of linked_
    std::vector<std::uint32_t> place_;          //!< per marriage linked to the closing one, its place in i's list
    std::vector<int> large_;                    //!< the marriages linked to the closing one on its larger side
    std::vector<std::uint64_t> on_large_side_;  //!< the marriages of large_, a bit each, small enough to stay in cache
    std::vector<linked_triple> found_;
};

#endif
