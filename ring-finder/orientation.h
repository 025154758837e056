#ifndef CYCLOR_ORIENTATION_H
#define CYCLOR_ORIENTATION_H

#include <cstddef>

//! A join of spouse a of one marriage with spouse b of another (0 the husband, 1 the wife): the two
//! have junctions, so that a chain can run between them.
struct join {
    unsigned a;
    unsigned b;

    static constexpr unsigned count = 4;
    //! Its bit in a mask of joins.
    constexpr unsigned bit() const { return 2 * a + b; }
    constexpr bool in(unsigned mask) const { return (mask >> bit() & 1u) != 0; }
    //! The same join seen from the other marriage.
    constexpr join transposed() const { return {b, a}; }
};

//! The place of item k's entry for a join in a table of four entries per item, 4k + 2a + b.
constexpr std::size_t place_of(std::size_t k, join j)
{
    return join::count * k + j.bit();
}

//! An orientation of an A3C3 triple of marriages i < j < l: i closes the ring, and the walk meets
//! the middle marriages j and l in one of two orders, entering each from the husband or from the
//! wife. The search runs the orientations in the order of their index.
struct orientation {
    unsigned order;  //!< 0: j first, 1: l first
    unsigned first_from_wife;
    unsigned second_from_wife;

    static constexpr unsigned count = 8;
    static constexpr orientation at(unsigned index) { return {index / 4, index / 2 % 2, index % 2}; }
    constexpr unsigned index() const
    {
        return static_cast<unsigned>(place_of(order, {first_from_wife, second_from_wife}));
    }
    constexpr unsigned bit() const { return 1u << index(); }

    //! The joins it needs: of the closing marriage with the first middle marriage, of the first with
    //! the second, and of the closing marriage with the second.
    constexpr join closing_first() const { return {0, first_from_wife}; }
    constexpr join first_second() const { return {1 - first_from_wife, second_from_wife}; }
    constexpr join closing_second() const { return {1, 1 - second_from_wife}; }
    //! The same joins by marriage: i with j, i with l, j with l.
    constexpr join closing_j() const { return order == 0 ? closing_first() : closing_second(); }
    constexpr join closing_l() const { return order == 0 ? closing_second() : closing_first(); }
    constexpr join j_l() const { return order == 0 ? first_second() : first_second().transposed(); }
};

#endif
