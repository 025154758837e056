// Runs one call in a child process, as if it were the whole program, so that
// calls which end the program can be checked like a program run.
#ifndef STRATOPLOT_CALL_IN_CHILD_H
#define STRATOPLOT_CALL_IN_CHILD_H

#include "stratoplot_run.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Whether a child can be given an address-space limit: not in a sanitizer
// build, which reserves its shadow memory up front.
extern const bool address_space_limit_works;

// The child's exit status (0 when the call returns) and its console text. A
// limit above 0 bounds the child's address space to that many bytes.
run_result call_in_child(const std::function<void()>& call, std::size_t address_space_limit = 0);

// A call that must end the program with status 1 and exactly this console text.
struct stop_case {
    std::string name;
    std::function<void()> call;
    std::string out;
    std::string err;
};

// Checks every case, each under its name.
void expect_stops(const std::vector<stop_case>& cases);

#endif
