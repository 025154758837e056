#ifndef CYCLOR_MARRIAGE_LINKS_H
#define CYCLOR_MARRIAGE_LINKS_H

#include "graph.h"
#include "junction.h"
#include "orientation.h"
#include "weddings.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

//! The junction lists that A2C2 and A3C3 read: those of every two individuals who are spouses in
//! any marriages. A1C1 seeks those of each marriage's spouses as it reaches the marriage.
void spouse_junctions(JUNCTION* junction, const GRAPH* graph, const std::vector<couple>& couples);

//! A later marriage linked to the marriage whose list holds it: a spouse of each has junctions with
//! a spouse of the other.
struct link {
    int marriage;
    unsigned joined;  //!< the joins of the list's marriage with this one, one bit each (join::bit)
};

//! For each marriage, the later marriages linked to it, ascending. A pair or triple of marriages
//! without such links closes no ring.
using link_lists = std::vector<std::vector<link>>;
link_lists marriage_links(const JUNCTION* junction, const std::vector<couple>& spouses);

//! Two marriages with four different spouses. Others close no ring together: one chain would join
//! a spouse with himself, which has no junction, or two chains would share that spouse.
inline bool apart(const couple& a, const couple& b)
{
    return a.husband != a.wife && b.husband != b.wife && a.husband != b.husband && a.husband != b.wife
           && a.wife != b.husband && a.wife != b.wife;
}

//! The two spouses of a marriage as vertices, in the order a ring's walk crosses it.
struct crossing {
    int enter;
    int leave;
};
inline crossing crossed(const couple& spouses, bool from_wife)
{
    return from_wife ? crossing{spouses.wife, spouses.husband} : crossing{spouses.husband, spouses.wife};
}

//! Sorts the entries of [first, last) by their key and merges those of one key into one, with the
//! bits of all, in place; returns the end of the merged entries.
template <typename T, typename Key, typename Bits>
T* merge_by_key(T* first, T* last, Key T::*key, Bits T::*bits)
{
    std::sort(first, last, [key](const T& x, const T& y) { return x.*key < y.*key; });
    T* merged = first;
    for (const T* e = first; e != last; ++e) {
        if (merged != first && merged[-1].*key == e->*key)
            merged[-1].*bits |= e->*bits;
        else
            *merged++ = *e;
    }
    return merged;
}

//! The marriage of an entry of a list of marriages or of links.
inline int marriage_of(int marriage)
{
    return marriage;
}
inline int marriage_of(const link& l)
{
    return l.marriage;
}

//! Calls visit(a, b) for each entry a of [a_first, a_last) and b of [b_first, b_last) of the same
//! marriage, in ascending order; both lists ascend. Each entry of the first list is sought in what
//! remains of the second, in steps that double from the place of the last one found, so that the
//! cost follows the first list when it is the shorter, and lists of like length are walked about as
//! in a merge.
template <typename A, typename B, typename Visit>
void seek_each(const A* a_first, const A* a_last, const B* b_first, const B* b_last, Visit visit)
{
    auto before = [](const B& b, int marriage) { return marriage_of(b) < marriage; };
    for (; a_first != a_last && b_first != b_last; ++a_first) {
        const int marriage = marriage_of(*a_first);
        std::ptrdiff_t step = 1;
        while (step < b_last - b_first && marriage_of(b_first[step]) < marriage) {
            b_first += step;
            step *= 2;
        }
        b_first = std::lower_bound(b_first, step < b_last - b_first ? b_first + step : b_last, marriage, before);
        if (b_first != b_last && marriage_of(*b_first) == marriage)
            visit(*a_first, *b_first);
    }
}

#endif
