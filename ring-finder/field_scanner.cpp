/*
 * Reads a file whole into memory and checks counts read from it, stopping through fail_check when
 * the file cannot be opened or read, or a count is missing or negative.
 */
#include "field_scanner.h"

#include "program_stops.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

std::string field_scanner::load_or_stop(const std::string& name)
{
    std::FILE* in = std::fopen(name.c_str(), "rb");
    if (in == nullptr)
        fail_check("in != NULL", name + ": " + std::strerror(errno));
    std::string text;
    struct stat status;
    // Only a regular file's size is a useful hint for reserving; pipes simply grow the string.
    if (fstat(fileno(in), &status) == 0 && S_ISREG(status.st_mode))
        text.reserve(static_cast<std::size_t>(status.st_size));  // a file that grows meanwhile is still read whole
    char chunk[1 << 16];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0)
        text.append(chunk, got);
    // The loop ends on end of file and on error alike; ferror tells them apart.
    if (std::ferror(in))
        fail_check("in != NULL", name + ": " + std::strerror(errno));
    std::fclose(in);
    return text;
}

int field_scanner::read_count_or_stop(const char* condition, const char* letter, const std::string& name)
{
    int value;
    if (!read_int(value))
        fail_check(condition, name);
    check_count(value, letter, name);
    return value;
}

void field_scanner::check_count(int value, const char* letter, const std::string& name)
{
    // For letter "n" and value -3, the condition reads "n >= 0" and the message "<name>: count
    // -3".
    if (value < 0)
        fail_check(std::string(letter) + " >= 0", name + ": count " + std::to_string(value));
}
