// Orderly stops of the layout builder: a message, then the end of the program.
#ifndef STRATOPLOT_PROGRAM_STOPS_H
#define STRATOPLOT_PROGRAM_STOPS_H

#include <cstdio>
#include <string>

// What every stop for lack of memory says.
constexpr const char* memory_exhausted = "memory exhausted";

// The place of a whole file in a message: file "NAME".
std::string file_place(const std::string& name);
// The place followed by the system's reason for an error number: PLACE: REASON.
std::string with_reason(const std::string& where, int error_number);

// Opens the file with the fopen mode ("r" to read, "w" to create or
// truncate); stops the program, naming the system's reason, when it cannot.
FILE* open_or_stop(const std::string& name, const char* mode);

// The message of a failed check: "stratoplot: check failed: CONDITION (WHERE)".
std::string failed_check_message(const char* condition, const std::string& where);
// Ends the program (status 1) with a message on standard error naming the
// failed condition and where it failed.
[[noreturn]] void stop_on_failed_check(const char* condition, const std::string& where);
// Ends the program (status 1) after writing text to stream.
[[noreturn]] void end_with_message(FILE* stream, const std::string& text);
// Ends the program with that status (end_program.cpp); the fuzz build links a
// version that hands the stop back to the fuzz target instead.
[[noreturn]] void end_program(int status);

#endif
