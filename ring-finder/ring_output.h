#ifndef CYCLOR_RING_OUTPUT_H
#define CYCLOR_RING_OUTPUT_H

#include "text_buffer.h"

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

// One ring file of the kind being written. The searches append their text to a buffer of its own,
// which goes to the file in large writes; the first write that fails stops the program.
class ring_stream {
public:
    std::FILE* file = nullptr;
    std::string name;  // set when the file is created; a failed write names and removes it

    // Creates the file (mode "w+") without a stdio buffer of its own; false when it cannot. Until
    // it is closed or removed, a signal that ends the program removes it.
    bool open(const std::string& file_name);
    // Closes the file; false when it or a write before failed.
    bool close();
    // The closed file is complete: nothing removes it any more.
    void keep();
    // Closes the file if it is open and removes it.
    void remove();

    // Appends the pieces in order.
    template <std::size_t N>
    void append(const pieces<N>& text)
    {
        const std::size_t size = total_size(text);
        if (size > static_cast<std::size_t>(room_end_ - end_))
            make_room(size);
        end_ = put_pieces(end_, text);
    }
    void append(std::string_view piece)
    {
        const std::string_view text[] = {piece};
        append(text);
    }
    void append(char c) { append(std::string_view(&c, 1)); }

    // Hands the text appended so far to the file.
    void flush();
    // Forgets the text not yet handed to the file.
    void discard() { end_ = buffer_.get(); }

private:
    // Hands the text appended so far to the file, so that the buffer has room for `size` more
    // bytes; it grows when it is smaller, and stays as it was when the larger one cannot be had.
    void make_room(std::size_t size);

    std::unique_ptr<char[]> buffer_;
    char* end_ = nullptr;  // end of the text in the buffer
    char* room_end_ = nullptr;
    int unfinished_ = -1;  // the file's handle among the unfinished files
};

// The ring vis, rel and per files of the kind being written.
extern ring_stream arq_out_1;
extern ring_stream arq_out_2;
extern ring_stream arq_out_3;

// Hands the pending text of the three ring files to them.
void flush_ring_output();
// Flushes and closes the three ring files.
void close_ring_output();
// Removes the ring files of the kind being written, so that none stays cut short under its name.
void remove_ring_output();
// A write to `failed` went wrong (err: its errno, or 0): reports it on standard error, removes the
// three ring files of the kind and ends the program.
[[noreturn]] void stop_on_write_failure(const ring_stream& failed, int err);

#endif
