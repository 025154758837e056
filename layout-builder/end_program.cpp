/*
 * Ends the program through std::exit, so exit handlers and static destructors still run.
 */
#include "program_stops.h"

#include <cstdlib>

void end_program(int status)
{
    std::exit(status);
}
