#include "linked_triples.h"

#include "orientation.h"
#include "place_counts.h"

#include <algorithm>
#include <tuple>

namespace {

//! The joins of a marriage's husband, and those of its wife, in a mask of joins; and the joins of
//! a later marriage's husband and wife with an earlier one.
constexpr unsigned husband_joins = 1u << join{0, 0}.bit() | 1u << join{0, 1}.bit();
constexpr unsigned wife_joins = 1u << join{1, 0}.bit() | 1u << join{1, 1}.bit();
constexpr unsigned later_husband_joins = 1u << join{0, 0}.bit() | 1u << join{1, 0}.bit();
constexpr unsigned later_wife_joins = 1u << join{0, 1}.bit() | 1u << join{1, 1}.bit();

// Calls visit(place, link) for each list that a link of an earlier marriage e to a later one goes
// into: that of each spouse of e joined and that of each spouse of the later one joined, with the
// marriage at the other end and the joins seen from e. The links of e to later marriages come after
// those of every earlier marriage, so that each list, filled in this order, ascends.
template <typename Visit>
void for_each_entry(const link_lists& links, Visit visit)
{
    for (std::size_t e = 0; e < links.size(); ++e)
        for (const link& l : links[e]) {
            const std::size_t later = static_cast<std::size_t>(l.marriage);
            for (unsigned side = 0; side < 2; ++side) {
                if ((l.joined & (side == 0 ? husband_joins : wife_joins)) != 0)
                    visit(2 * e + side, l);
                if ((l.joined & (side == 0 ? later_husband_joins : later_wife_joins)) != 0)
                    visit(2 * later + side, link{static_cast<int>(e), l.joined});
            }
        }
}

// The orientations whose three joins are there, one bit each, from the joins of i with j, of i with
// l and of j with l.
unsigned open_orientations(unsigned closing_j, unsigned closing_l, unsigned j_l)
{
    unsigned open = 0;
    for (unsigned index = 0; index < orientation::count; ++index) {
        const orientation o = orientation::at(index);
        if (o.closing_j().in(closing_j) && o.closing_l().in(closing_l) && o.j_l().in(j_l))
            open |= o.bit();
    }
    return open;
}

}  // namespace

linked_triples::linked_triples(const link_lists& links)
    : links_(links), place_(links.size(), 0), on_large_side_((links.size() + 63) / 64, 0)
{
    // Counted, then placed; walking the earlier marriages in order places each list ascending.
    place_counts lists(2 * links.size());
    for_each_entry(links, [&](std::size_t place, const link&) { lists.count(place); });
    lists.start_placing();
    linked_.resize(lists.total());
    joins_.resize(lists.total());
    for_each_entry(links, [&](std::size_t place, const link& l) {
        const std::size_t spot = lists.spot(place);
        linked_[spot] = l.marriage;
        joins_[spot] = static_cast<unsigned char>(l.joined);
    });
    first_ = lists.take_first();
}

void linked_triples::pair_through(const std::vector<link>& of_i, const link& is, unsigned side)
{
    // entry: a marriage m in the list of links through the spouse, read in place for its joins.
    auto pair_with = [&](const int& entry) {
        const int m = entry;
        const link& im = of_i[place_[static_cast<std::size_t>(m)]];
        const bool s_first = is.marriage < m;
        const link& ij = s_first ? is : im;
        const link& il = s_first ? im : is;
        const unsigned open = open_orientations(ij.joined, il.joined, joins_of(entry));
        if (open != 0)
            found_.push_back(
                {place_[static_cast<std::size_t>(ij.marriage)], place_[static_cast<std::size_t>(il.marriage)], open});
    };
    // The shorter list is walked: the links, each told at once by its mark, or the larger side, each
    // of its marriages sought among the links.
    const range<int> links = through(is.marriage, side);
    if (links.size() <= 4 * large_.size()) {
        for (const int& m : links)
            if (on_large_side(m))
                pair_with(m);
    } else {
        seek_each(large_.data(), large_.data() + large_.size(), links.begin(), links.end(),
                  [&](int, const int& entry) { pair_with(entry); });
    }
}

const std::vector<linked_triple>& linked_triples::closed_by(int i)
{
    found_.clear();
    const std::vector<link>& of_i = links_[static_cast<std::size_t>(i)];
    std::size_t husband_side = 0, wife_side = 0;
    for (std::uint32_t k = 0; k < of_i.size(); ++k) {
        place_[static_cast<std::size_t>(of_i[k].marriage)] = k;
        husband_side += (of_i[k].joined & husband_joins) != 0;
        wife_side += (of_i[k].joined & wife_joins) != 0;
    }
    const unsigned small_side = husband_side <= wife_side ? husband_joins : wife_joins;
    const unsigned large_side = small_side ^ (husband_joins | wife_joins);
    for (const int m : large_)
        mark_large_side(m, false);
    large_.clear();
    for (const link& l : of_i)
        if ((l.joined & large_side) != 0) {
            large_.push_back(l.marriage);
            mark_large_side(l.marriage, true);
        }
    // A marriage joined to the closing one through its spouse y meets the other middle marriage
    // through its spouse 1 - y.
    for (const link& is : of_i)
        for (unsigned y = 0; y < 2; ++y)
            if ((is.joined & small_side & (later_husband_joins << y)) != 0)
                pair_through(of_i, is, 1 - y);
    // A triple met from both its middle marriages is kept once.
    std::sort(found_.begin(), found_.end(), [](const linked_triple& x, const linked_triple& y) {
        return std::tie(x.of_j, x.of_l) < std::tie(y.of_j, y.of_l);
    });
    found_.erase(std::unique(found_.begin(), found_.end(),
                             [](const linked_triple& x, const linked_triple& y) {
                                 return x.of_j == y.of_j && x.of_l == y.of_l;
                             }),
                 found_.end());
    return found_;
}
