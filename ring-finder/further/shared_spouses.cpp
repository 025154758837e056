/*
 * Builds, per vertex, the ascending lists of the marriages where it is husband and where it is
 * wife. Those lists serve to find later marriages that share a spouse with given ones.
 */
#include "shared_spouses.h"

#include <algorithm>

shared_spouses::shared_spouses(const std::vector<couple>& couples, int num_vertices)
    : couples_(couples),
      of_husband_(static_cast<std::size_t>(num_vertices)),
      of_wife_(static_cast<std::size_t>(num_vertices))
{
    // Marriages are pushed in ascending m, which keeps each group sorted for upper_bound.
    for (int m = 0; m < size(); ++m) {
        of_husband_[couples[m].husband].push_back(m);
        of_wife_[couples[m].wife].push_back(m);
    }
}

bool shared_spouses::share(int i, int j) const
{
    return couples_[i].husband == couples_[j].husband || couples_[i].wife == couples_[j].wife;
}

void shared_spouses::sharing_after(std::initializer_list<int> marriages, int after, std::vector<int>& out) const
{
    out.clear();
    // upper_bound drops the marriages up to and including after.
    for (int m : marriages)
        for (const std::vector<int>* group : {&of_husband_[couples_[m].husband], &of_wife_[couples_[m].wife]})
            out.insert(out.end(), std::upper_bound(group->begin(), group->end(), after), group->end());
    // A marriage may share both spouses, or share with two of the given marriages, so it can be
    // gathered more than once.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}
