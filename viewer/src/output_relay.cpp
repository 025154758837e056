/*
 * Carries a child program's output to the viewer's stdout and hands each chunk to a watch. open
 * uses a pseudo-terminal when stdout is a terminal, so the child writes to a terminal, and
 * otherwise a pipe. write_fd_ is the child's end, read_fd_ the viewer's. After starting the child,
 * the caller must call close_child_end, or copy never sees the end. The destructor closes both.
 */
#include "output_relay.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

constexpr std::size_t relay_buffer = 1 << 16;

void close_fd(int& fd)
{
    if (fd >= 0)
        close(fd);
    // Set to -1 so that closing again does nothing.
    fd = -1;
}

// Writes what it can; a console that refuses bytes does not stop the copying.
void write_all(int fd, const char* bytes, std::size_t n)
{
    while (n > 0) {
        const ssize_t written = write(fd, bytes, n);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        bytes += written;
        n -= static_cast<std::size_t>(written);
    }
}

}  // namespace

output_relay::~output_relay()
{
    close_all();
}

void output_relay::close_all()
{
    close_fd(read_fd_);
    close_fd(write_fd_);
}

bool output_relay::open()
{
    // The buffer is allocated before any descriptor, so a bad_alloc leaves nothing open.
    buffer_.reset(new char[relay_buffer]);
    if (isatty(STDOUT_FILENO) && open_terminal())
        return true;
    // Drops whatever a failed pseudo-terminal attempt opened before falling back to a pipe.
    close_all();
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return false;
    read_fd_ = fds[0];
    write_fd_ = fds[1];
    return true;
}

bool output_relay::open_terminal()
{
    read_fd_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    char name[128];
    if (read_fd_ < 0 || grantpt(read_fd_) != 0 || unlockpt(read_fd_) != 0
        || ptsname_r(read_fd_, name, sizeof name) != 0)
        return false;
    write_fd_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios mode;
    if (write_fd_ < 0 || tcgetattr(write_fd_, &mode) != 0)
        return false;
    cfmakeraw(&mode);  // no translation of line ends
    return tcsetattr(write_fd_, TCSANOW, &mode) == 0;
}

void output_relay::close_child_end()
{
    close_fd(write_fd_);
}

void output_relay::copy(const output_watch& watch)
{
    char* const buffer = buffer_.get();
    for (;;) {
        const ssize_t got = read(read_fd_, buffer, relay_buffer);
        if (got < 0 && errno == EINTR)
            continue;
        // The end of a pipe; a pseudo-terminal whose other end is closed reports EIO.
        if (got <= 0)
            return;
        write_all(STDOUT_FILENO, buffer, static_cast<std::size_t>(got));
        // The watch gets the same bytes, after they are written to stdout.
        watch(buffer, static_cast<std::size_t>(got));
    }
}
