#ifndef CYCLOR_PROGRAM_STOPS_H
#define CYCLOR_PROGRAM_STOPS_H

#include <string>

// Orderly stops of the ring finder. Every stop ends the program with this status.
constexpr int failure_status = 1;

// Ends the program with that status. It has a source of its own (end_program.cpp), so that the fuzz
// build can link a version that hands the stop back to the fuzz target instead.
[[noreturn]] void end_program(int status);

// Reports a failed check on standard error, naming the condition and where it failed, and ends the program.
[[noreturn]] void fail_check(const std::string& condition, const std::string& where);

// Writes a message about the data on standard output and ends the program; the ring files being
// written keep what they hold.
[[noreturn]] void stop_on_data(const char* message);

// "name" followed by ", record N" for messages about one record of a file.
std::string record_place(const std::string& name, long record);

#endif
