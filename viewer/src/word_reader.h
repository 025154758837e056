#ifndef VISTALOOM_WORD_READER_H
#define VISTALOOM_WORD_READER_H

#include <cstddef>
#include <fstream>
#include <memory>
#include <string_view>

// The white-space separated words of one text file, handed out in order.
// Every read reports whether it succeeded; after a failed one, ran_out()
// tells a file that ended early from a word that is not a number.
class word_reader {
public:
    // Reads the whole file at once: every word handed out stays valid as long
    // as the reader. False when the file cannot be opened.
    bool open(const char* file_name);
    // Reads the file `block` bytes at a time (more for a longer word), so
    // that a large file is never held whole: a word handed out stays valid
    // only until the next read.
    bool open_streamed(const char* file_name, std::size_t block = std::size_t{1} << 20);

    bool next(std::string_view& word);
    bool skip(int count);
    // A word that is a whole decimal integer within the range of int.
    bool next_int(int& value);
    // A word that is a whole real number.
    bool next_real(double& value);

    // No word left.
    bool at_end();
    // The last read found no word.
    bool ran_out() const { return ran_out_; }

private:
    bool open_file(const char* file_name, std::size_t block);
    // Moves the unread bytes to the front and reads more of the file after
    // them; false when nothing more came.
    bool refill();
    void skip_blanks();

    std::ifstream file_;
    bool file_done_ = true;         // every byte of the file is in text_
    std::unique_ptr<char[]> text_;  // the bytes read and not yet dropped
    std::size_t capacity_ = 0;      // room in text_
    std::size_t size_ = 0;          // bytes in text_
    std::size_t pos_ = 0;           // next byte to read
    bool ran_out_ = false;
};

// The leading integer of a word as the C library's atoi reads it: optional
// sign and leading digits, 0 when there are none; clamped to the range of int.
int leading_int(std::string_view word);

#endif
