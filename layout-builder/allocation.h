// Arrays whose memory is checked: the program stops when it cannot get them.
#ifndef STRATOPLOT_ALLOCATION_H
#define STRATOPLOT_ALLOCATION_H

#include "program_stops.h"

#include <cstddef>
#include <new>
#include <string>

// n value-initialised items (ints 0, strings empty); stops the program naming
// what the memory was for, and that memory is exhausted, when it cannot be obtained.
template <typename T>
T* allocate_or_stop(std::size_t n, const std::string& what)
{
    T* block = new (std::nothrow) T[n]();
    if (block == nullptr)
        stop_on_failed_check("memory obtained", what + ": " + memory_exhausted);
    return block;
}

#endif
