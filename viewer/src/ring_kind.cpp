#include "ring_kind.h"

#include "regular_file.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>

int which_ring(const char* path)
{
    int fd;
    switch (open_regular_file(path, fd)) {
        case file_opening::cannot_open:
            return 0;
        case file_opening::not_regular:
            return 1;  // the reader refuses it
        default:
            break;
    }
    FILE* in = fdopen(fd, "r");
    if (in == nullptr) {
        close(fd);
        return 0;
    }
    char word[16] = "";
    if (std::fscanf(in, " %15s", word) != 1)
        word[0] = '\0';
    std::fclose(in);
    if (std::strcmp(word, "A2C2") == 0)
        return 2;
    if (std::strcmp(word, "A3C3") == 0)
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
