#include "ring_kind.h"

#include "regular_file.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <string_view>

namespace {

// The first white-space separated word of the open file, cut after `room` characters; "" when
// the file holds none. Reads a small block at a time into the caller's buffer: no allocation.
std::string_view first_word(int fd, char* word, std::size_t room)
{
    char block[64];
    std::size_t length = 0;
    for (;;) {
        const ssize_t got = read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return {word, length};
        for (ssize_t i = 0; i < got; ++i) {
            if (std::isspace(static_cast<unsigned char>(block[i]))) {
                if (length > 0)
                    return {word, length};
            } else if (length == room) {
                return {word, length};
            } else {
                word[length++] = block[i];
            }
        }
    }
}

}  // namespace

int which_ring(const char* path, file_opening* opening)
{
    int fd;
    const file_opening opened = open_regular_file(path, fd);
    if (opening != nullptr)
        *opening = opened;
    switch (opened) {
        case file_opening::cannot_open:
        case file_opening::out_of_memory:
            return 0;
        case file_opening::not_regular:
            return 1;  // the reader refuses it
        default:
            break;
    }
    char buffer[5];  // a word of four characters and one more tells the header words apart
    const std::string_view word = first_word(fd, buffer, sizeof buffer);
    close(fd);
    if (word == "A2C2")
        return 2;
    if (word == "A3C3")
        return 3;
    return 1;
}

const char* ring_kind_name(int kind)
{
    static const char* const names[] = {"A1C1", "A2C2", "A3C3"};
    return names[(kind >= 2 && kind <= 3) ? kind - 1 : 0];
}

int valid_path(const char* path)
{
    if (path[0] == '\0')
        return 0;
    if (FILE* in = std::fopen(path, "r"))
        std::fclose(in);
    return 1;
}
