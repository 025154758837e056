// Opening a file that the viewer reads, without waiting on a pipe or a device.
#ifndef VISTALOOM_REGULAR_FILE_H
#define VISTALOOM_REGULAR_FILE_H

enum class file_opening {
    opened,         // a regular file, open for reading
    cannot_open,    // missing or unreadable
    out_of_memory,  // the system had no memory to open it
    not_regular,    // a folder, a pipe or a device: not read
};

// Opens the named file for reading. Opening never blocks, even on a pipe that nobody writes;
// `fd` receives a descriptor of a regular file only, which the caller closes.
file_opening open_regular_file(const char* name, int& fd);

#endif
