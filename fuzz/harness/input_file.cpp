/*
 * Backs each fuzz input with one anonymous memory file, created once and reached by its
 * /proc/self/fd name; hold rewrites that file whole before each read.
 */
#include "input_file.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void give_up(const char* what)
{
    std::perror(what);
    std::abort();
}

}  // namespace

input_file::input_file(const char* label) : fd_(memfd_create(label, 0))
{
    if (fd_ < 0)
        give_up("memfd_create");
    name_ = "/proc/self/fd/" + std::to_string(fd_);
}

const std::string& input_file::hold(const std::uint8_t* data, std::size_t size)
{
    // Truncating first means a shorter input never keeps the tail of a longer earlier one.
    if (ftruncate(fd_, 0) != 0)
        give_up("ftruncate");
    std::size_t done = 0;
    while (done < size) {
        ssize_t wrote = pwrite(fd_, data + done, size - done, static_cast<off_t>(done));
        if (wrote <= 0)
            give_up("pwrite");
        done += static_cast<std::size_t>(wrote);
    }
    return name_;
}
