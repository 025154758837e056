#ifndef CYCLOR_FIELD_SCANNER_H
#define CYCLOR_FIELD_SCANNER_H

#include <climits>
#include <string>
#include <string_view>

// Reads whitespace-separated fields from a text held in memory, the way the C library's
// formatted input reads "%d", " %c" and "%s": blanks, tabs and line ends separate fields alike.
// The readers of fields are defined below, inline: a reader calls them for every field of a file.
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

    // The characters not read yet.
    std::size_t remaining() const { return text_.size() - pos_; }

    // A count of the file `name`: stops naming `condition` when it cannot be read, and
    // "<letter> >= 0" when it is negative.
    int read_count_or_stop(const char* condition, const char* letter, const std::string& name);
    // Stops naming "<letter> >= 0" when a count read from the file `name` is negative.
    static void check_count(int value, const char* letter, const std::string& name);

private:
    // White space as the C library's isspace sees it in the "C" locale.
    static bool is_blank(char c) { return c == ' ' || static_cast<unsigned char>(c - '\t') <= '\r' - '\t'; }
    static bool is_digit(char c) { return static_cast<unsigned char>(c - '0') <= 9; }
    // Where the next field starts: past the white space from the current place.
    const char* field_start() const;

    std::string text_;
    std::size_t pos_ = 0;
};

// The text ends with the zero that std::string keeps after it, which is neither white space nor a
// digit: the loops below stop there without comparing with the end.
inline const char* field_scanner::field_start() const
{
    const char* p = text_.data() + pos_;
    while (is_blank(*p))
        ++p;
    return p;
}

inline bool field_scanner::read_int(int& value)
{
    const char* p = field_start();
    pos_ = static_cast<std::size_t>(p - text_.data());  // a failed read leaves the white space behind it
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    if (!is_digit(*p))
        return false;
    while (*p == '0')  // leading zeros do not count towards the digits an int can hold
        ++p;
    const char* const significant = p;
    unsigned long long magnitude = 0;
    for (; is_digit(*p); ++p)
        magnitude = magnitude * 10 + static_cast<unsigned>(*p - '0');
    constexpr unsigned long long most = static_cast<unsigned long long>(INT_MAX) + 1;  // the magnitude of INT_MIN
    if (p - significant > 10 || magnitude > (negative ? most : most - 1))
        return false;
    value = negative ? static_cast<int>(-static_cast<long long>(magnitude)) : static_cast<int>(magnitude);
    pos_ = static_cast<std::size_t>(p - text_.data());
    return true;
}

inline bool field_scanner::read_char(char& value)
{
    const char* p = field_start();
    pos_ = static_cast<std::size_t>(p - text_.data());
    if (pos_ == text_.size())
        return false;
    value = *p;
    ++pos_;
    return true;
}

inline bool field_scanner::read_token(std::string_view& value)
{
    const char* const end = text_.data() + text_.size();
    const char* const start = field_start();
    const char* p = start;
    while (p != end && !is_blank(*p))  // a zero byte inside the text belongs to the token
        ++p;
    value = std::string_view(start, static_cast<std::size_t>(p - start));
    pos_ = static_cast<std::size_t>(p - text_.data());
    return p != start;
}

#endif
