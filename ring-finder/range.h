#ifndef CYCLOR_RANGE_H
#define CYCLOR_RANGE_H

#include <cstddef>

//! Elements that lie one after the other in memory that someone else owns, from first up to last.
template <typename T>
struct range {
    const T* first = nullptr;
    const T* last = nullptr;

    const T* begin() const { return first; }
    const T* end() const { return last; }
    bool empty() const { return first == last; }
    std::size_t size() const { return static_cast<std::size_t>(last - first); }
    const T& operator[](std::size_t i) const { return first[i]; }
};

#endif
