#ifndef CYCLOR_RING_OUTPUT_H
#define CYCLOR_RING_OUTPUT_H

#include <cstdio>
#include <string>

// One ring file of the kind being written. The searches append their text to `pending`, which
// goes to the file in large writes; the first write that fails stops the program.
struct ring_stream {
    std::FILE* file = nullptr;
    std::string name;     // set when the file is created; a failed write names and removes it
    std::string pending;  // text not yet handed to the file

    // Creates the file (mode "w+") without a stdio buffer of its own; false when it cannot.
    bool open(const std::string& file_name);
    // Hands the pending text to the file once it fills a buffer's worth.
    void flush_when_full();
    void flush();
};

// The ring vis, rel and per files of the kind being written.
extern ring_stream arq_out_1;
extern ring_stream arq_out_2;
extern ring_stream arq_out_3;

// Hands the pending text of the three ring files to them.
void flush_ring_output();
// Flushes and closes the three ring files.
void close_ring_output();
// A write to `failed` went wrong (err: its errno, or 0): reports it on standard error, removes the
// three ring files of the kind, so that none stays cut short under its name, and ends the program.
[[noreturn]] void stop_on_write_failure(const ring_stream& failed, int err);

#endif
