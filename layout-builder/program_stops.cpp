/*
 * Builds the text of every orderly stop and ends the program through end_program. open_or_stop and
 * stop_on_failed_check both end in end_with_message, which flushes standard output first, so text
 * printed earlier comes before the stop message.
 */
#include "program_stops.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

std::string file_place(const std::string& name)
{
    return "file \"" + name + "\"";
}

std::string with_reason(const std::string& where, int error_number)
{
    return where + ": " + std::strerror(error_number);
}

FILE* open_or_stop(const std::string& name, const char* mode)
{
    FILE* arq = std::fopen(name.c_str(), mode);
    if (arq == nullptr) {
        // errno is saved first because the string building in file_place and with_reason can
        // change it.
        const int reason = errno;
        stop_on_failed_check("arq != NULL", with_reason(file_place(name), reason));
    }
    return arq;
}

std::string failed_check_message(const char* condition, const std::string& where)
{
    return std::string("stratoplot: check failed: ") + condition + " (" + where + ")\n";
}

void stop_on_failed_check(const char* condition, const std::string& where)
{
    end_with_message(stderr, failed_check_message(condition, where));
}

void end_with_message(FILE* stream, const std::string& text)
{
    std::fflush(stdout);
    std::fputs(text.c_str(), stream);
    end_program(EXIT_FAILURE);
}
