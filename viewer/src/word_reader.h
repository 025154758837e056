#ifndef VISTALOOM_WORD_READER_H
#define VISTALOOM_WORD_READER_H

#include "regular_file.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

// The white-space separated words of one regular file, handed out in order. The file is read
// a block at a time into a buffer that never grows, so a file of any size is read in the same
// memory; a word longer than the longest a file of its kind holds is a failed read, not a
// reason to keep more of the file. Every read reports whether it succeeded, and why_failed()
// tells why the last one did not.
class word_reader {
public:
    enum class failure {
        none,
        ran_out,       // the file ended before the word
        too_long,      // a run of more than longest_word characters
        malformed,     // a word that is not the number asked for
        read_error,    // the system could not read the file (error() tells why)
        line_end,      // a line end before a word that must stand on the line of the one before
        line_goes_on,  // a word where the line should end
    };

    word_reader() = default;
    ~word_reader();
    word_reader(const word_reader&) = delete;
    word_reader& operator=(const word_reader&) = delete;

    // Opens the named file; words have at most `longest_word` characters, and the file is read
    // `block` bytes at a time (more than longest_word). Allocates the block: memory running out
    // throws std::bad_alloc.
    file_opening open(const char* file_name, std::size_t longest_word, std::size_t block = std::size_t{1} << 20);

    // A word handed out stays valid only until the next read.
    bool next(std::string_view& word) { return read_word<false>(word); }
    // The same, on the line of the word before it.
    bool next_on_line(std::string_view& word) { return read_word<true>(word); }
    bool skip(int count);
    // A word that is a whole decimal integer within the range of int.
    bool next_int(int& value) { return read_int<false>(value); }
    // The same, on the line of the word before it.
    bool next_int_on_line(int& value) { return read_int<true>(value); }
    // Numbers read as next_int_on_line reads them, appended to `numbers` up to the first that
    // equals `stop`, which is appended too.
    bool next_ints_on_line(int stop, std::vector<int>& numbers);
    // A word that is a whole real number.
    bool next_real(double& value);

    // The rest of the line is white space: passes it and the line end.
    bool end_of_line();
    // No byte left, not even white space: the file was read to its end.
    bool at_end();
    failure why_failed() const { return failure_; }
    // The last read found no word.
    bool ran_out() const { return failure_ == failure::ran_out; }
    // The system's error number after a read_error.
    int error() const { return error_; }

private:
    // Moves the unread bytes to the front and reads more of the file after them; false when
    // nothing more came.
    bool refill();
    // Skips the white space before the next word; with `note_line_ends`, true when it holds a
    // line end.
    template <bool note_line_ends>
    bool pass_blanks();
    template <bool on_line>
    bool read_word(std::string_view& word);
    template <bool on_line>
    bool read_int(int& value);
    // Hands out the word of `length` characters at the read position.
    void take(std::size_t length);
    bool fail(failure why);

    int fd_ = -1;
    bool file_done_ = true;         // every byte of the file is in text_, or reading failed
    std::unique_ptr<char[]> text_;  // the bytes read and not yet dropped
    std::size_t capacity_ = 0;      // room in text_
    std::size_t size_ = 0;          // bytes in text_
    std::size_t pos_ = 0;           // next byte to read
    std::size_t longest_word_ = 0;
    failure failure_ = failure::none;
    int error_ = 0;
};

// The leading integer of a word as the C library's atoi reads it: optional sign and leading
// digits, 0 when there are none; clamped to the range of int.
int leading_int(std::string_view word);

#endif
