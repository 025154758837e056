/*
 * Ends the program with the given status through std::exit, which flushes open C streams.
 */
#include "check.h"

#include <cstdlib>

void end_program(int status)
{
    std::exit(status);
}
