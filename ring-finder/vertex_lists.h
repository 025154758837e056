#ifndef CYCLOR_VERTEX_LISTS_H
#define CYCLOR_VERTEX_LISTS_H

#include "range.h"

#include <algorithm>
#include <cstddef>
#include <vector>

//! One list of vertices per vertex, each list of up to Width vertices kept in Width places of its
//! own, so that reading it takes one trip to memory; the few longer lists lie in an array apart.
//! No vertex is negative, so negative values tell how a vertex's places are taken.
template <int Width>
class short_lists {
    static_assert(Width >= 2, "a longer list is found through two of its places");

public:
    void assign(const std::vector<std::vector<int>>& lists)
    {
        places_.assign(Width * lists.size(), unused);
        longer_first_.assign(1, 0);
        longer_.clear();
        for (std::size_t v = 0; v < lists.size(); ++v) {
            int* own = places_.data() + Width * v;
            if (lists[v].size() > Width) {
                own[0] = longer;
                own[1] = static_cast<int>(longer_first_.size()) - 1;
                longer_.insert(longer_.end(), lists[v].begin(), lists[v].end());
                longer_first_.push_back(static_cast<int>(longer_.size()));
            } else {
                std::copy(lists[v].begin(), lists[v].end(), own);
            }
        }
    }
    range<int> operator[](int v) const
    {
        const int* own = places_.data() + Width * static_cast<std::size_t>(v);
        if (own[0] == longer) {
            const auto k = static_cast<std::size_t>(own[1]);
            return {longer_.data() + longer_first_[k], longer_.data() + longer_first_[k + 1]};
        }
        int size = 0;
        while (size < Width && own[size] != unused)
            ++size;
        return {own, own + size};
    }

private:
    static constexpr int unused = -1;
    static constexpr int longer = -2;

    //! Per vertex its list, padded with `unused`; or `longer` and the list's place in longer_first_.
    std::vector<int> places_;
    std::vector<int> longer_first_;  //!< where each longer list starts in longer_, and one past the last
    std::vector<int> longer_;
};

//! One list of vertices per vertex, all in one array one after the other.
class flat_lists {
public:
    void assign(const std::vector<std::vector<int>>& lists)
    {
        std::size_t size = 0;
        for (const std::vector<int>& list : lists)
            size += list.size();
        first_.assign(1, 0);
        first_.reserve(lists.size() + 1);
        all_.clear();
        all_.reserve(size);
        for (const std::vector<int>& list : lists) {
            all_.insert(all_.end(), list.begin(), list.end());
            first_.push_back(static_cast<int>(all_.size()));
        }
    }
    range<int> operator[](int v) const
    {
        const auto k = static_cast<std::size_t>(v);
        return {all_.data() + first_[k], all_.data() + first_[k + 1]};
    }

private:
    std::vector<int> first_;  //!< per vertex where its list starts, and one past the last
    std::vector<int> all_;
};

#endif
