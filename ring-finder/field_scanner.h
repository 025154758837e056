#ifndef CYCLOR_FIELD_SCANNER_H
#define CYCLOR_FIELD_SCANNER_H

#include <string>
#include <string_view>

// Reads whitespace-separated fields from a text held in memory, the way the C library's
// formatted input reads "%d", " %c" and "%s": blanks, tabs and line ends separate fields alike.
class field_scanner {
public:
    explicit field_scanner(std::string text) : text_(std::move(text)) {}

    // The whole text of a file; stops the program with "in != NULL" when it cannot be read.
    static std::string load_or_stop(const std::string& name);

    // An optionally signed decimal integer that fits an int; skips white space before it.
    bool read_int(int& value);
    // The first non-blank character.
    bool read_char(char& value);
    // A token of non-blank characters of any length, seen in the scanner's text: valid while the
    // scanner lives.
    bool read_token(std::string_view& value);

    // A count of the file `name`: stops naming `condition` when it cannot be read, and
    // "<letter> >= 0" when it is negative.
    int read_count_or_stop(const char* condition, const char* letter, const std::string& name);
    // Stops naming "<letter> >= 0" when a count read from the file `name` is negative.
    static void check_count(int value, const char* letter, const std::string& name);

private:
    // Where the next field starts: past the white space from the current place.
    const char* field_start() const;

    std::string text_;
    std::size_t pos_ = 0;
};

#endif
