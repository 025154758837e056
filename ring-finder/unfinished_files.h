#ifndef CYCLOR_UNFINISHED_FILES_H
#define CYCLOR_UNFINISHED_FILES_H

// The files being written under a result's name, held where a signal handler can reach them: a
// signal that ends the program removes them first, so that no cut file stays under that name.
namespace unfinished_files {

// From now on SIGINT, SIGTERM and SIGHUP remove the unfinished files, say so on standard error and
// end the program as the signal would; a signal ignored at start stays ignored.
// SIGXFSZ is ignored, so that a write beyond the file-size limit fails like one on a full disk.
void install_signal_handlers();

// Marks `name` as being written; returns its handle, or -1 when it cannot be held (then a signal
// leaves that file alone).
int add(const char* name);
// The file of `handle` is finished or gone; -1 is ignored.
void drop(int handle);

}  // namespace unfinished_files

#endif
