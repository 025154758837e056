#include "frame_allocation.h"

#include <malloc.h>

void keep_large_blocks_for_frames()
{
    // The values the C library's own rule reaches once a large block has been freed: its largest
    // mapping threshold on a 64-bit system, and twice that for giving memory back.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
}
