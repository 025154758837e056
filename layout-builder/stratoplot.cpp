// stratoplot: turns a society file into the first GML file and, through the
// layered layout, into the drawing GML file.
#include "program_flow.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: stratoplot SOCIETY_FILE\n");
        return EXIT_FAILURE;
    }
    return run_layout_builder(argv[1]);
}
