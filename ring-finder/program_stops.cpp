#include "program_stops.h"

#include "ring_output.h"

#include <cstdio>

void fail_check(const std::string& condition, const std::string& where)
{
    std::fflush(stdout);
    std::fprintf(stderr, "cyclor: check failed: %s (%s)\n", condition.c_str(), where.c_str());
    end_program(failure_status);
}

void stop_on_data(const char* message)
{
    std::fputs(message, stdout);
    // The ring files of the kind being written keep every ring written so far; exit closes them.
    flush_ring_output();
    end_program(failure_status);
}

std::string record_place(const std::string& name, long record)
{
    return name + ", record " + std::to_string(record);
}
