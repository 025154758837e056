#ifndef CYCLOR_SHARED_SPOUSES_H
#define CYCLOR_SHARED_SPOUSES_H

#include "weddings.h"

#include <initializer_list>
#include <vector>

// Marriages grouped by the vertex of their husband and of their wife. The rings of A2C1, A3C1
// and A3C2 pass through a spouse that two marriages share, so those searches visit only the
// pairs and triples of marriages in which that can happen, in table order.
class shared_spouses {
public:
    shared_spouses(const std::vector<couple>& couples, int num_vertices);

    // visit(i, j) for every pair i < j of marriages with the same husband or the same wife.
    template <typename Visit>
    void for_each_pair(Visit visit) const
    {
        std::vector<int> later;
        for (int i = 0; i < size(); ++i) {
            sharing_after({i}, i, later);
            for (int j : later)
                visit(i, j);
        }
    }

    // visit(i, j, k) for every triple i < j < k in which two marriages have the same husband or
    // the same wife.
    template <typename Visit>
    void for_each_triple(Visit visit) const
    {
        std::vector<int> third;
        for (int i = 0; i < size(); ++i)
            for (int j = i + 1; j < size(); ++j) {
                if (share(i, j)) {
                    for (int k = j + 1; k < size(); ++k)
                        visit(i, j, k);
                    continue;
                }
                sharing_after({i, j}, j, third);
                for (int k : third)
                    visit(i, j, k);
            }
    }

private:
    int size() const { return static_cast<int>(couples_.size()); }
    bool share(int i, int j) const;
    // The marriages after `after` that share a spouse with any of `marriages`, ascending, into out.
    void sharing_after(std::initializer_list<int> marriages, int after, std::vector<int>& out) const;

    const std::vector<couple>& couples_;
    std::vector<std::vector<int>> of_husband_;  // marriages of each vertex as husband, ascending
    std::vector<std::vector<int>> of_wife_;
};

#endif
