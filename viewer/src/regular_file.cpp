/*
 * Opens a file read-only and keeps it open only when fstat shows a regular file, reporting ENOMEM
 * apart from the other failures.
 */
#include "regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

file_opening failed_opening(int error, file_opening otherwise)
{
    return error == ENOMEM ? file_opening::out_of_memory : otherwise;
}

}  // namespace

file_opening open_regular_file(const char* name, int& fd)
{
    // O_NONBLOCK keeps open from waiting on a FIFO or device before fstat can reject it. On every
    // failure fd ends as -1.
    fd = open(name, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return failed_opening(errno, file_opening::cannot_open);
    struct stat status;
    const int error = fstat(fd, &status) == 0 ? 0 : errno;
    if (error == 0 && S_ISREG(status.st_mode))
        return file_opening::opened;
    close(fd);
    fd = -1;
    return failed_opening(error, file_opening::not_regular);
}
