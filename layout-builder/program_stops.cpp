#include "program_stops.h"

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
