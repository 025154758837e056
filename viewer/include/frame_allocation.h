// How the C library's allocator is set for the frames of the display.
#ifndef VISTALOOM_FRAME_ALLOCATION_H
#define VISTALOOM_FRAME_ALLOCATION_H

// The graphics library allocates and frees blocks of several megabytes at every frame: the C
// library is told to keep such blocks in its heap, since mapping and unmapping them each time
// makes a frame of a large drawing about a fifth slower. Called at start-up, before the window is
// made.
void keep_large_blocks_for_frames();

#endif
