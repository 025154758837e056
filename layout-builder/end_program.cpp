#include "ed_with_cla.h"

#include <cstdlib>

void end_program(int status)
{
    std::exit(status);
}
