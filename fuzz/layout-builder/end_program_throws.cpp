// The fuzz build's end of the layout builder: its stops return to the fuzz
// target, after the program has written its message as usual.
#include "program_stop.h"
#include "program_stops.h"

void end_program(int status)
{
    throw program_stop{status};
}
