// The fuzz build's end of the layout builder: its stops return to the fuzz
// target, after the program has written its message as usual.
#include "ed_with_cla.h"
#include "program_stop.h"

void end_program(int status)
{
    throw program_stop{status};
}
