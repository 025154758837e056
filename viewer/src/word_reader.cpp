#include "word_reader.h"

#include <charconv>
#include <climits>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

// White space as the C locale's isspace has it: blank, \t, \n, \v, \f and \r.
bool is_blank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// std::from_chars takes no '+' sign; formatted input does.
std::string_view without_plus(std::string_view word)
{
    if (word.size() > 1 && word[0] == '+' && word[1] != '-')
        word.remove_prefix(1);
    return word;
}

template <typename Number>
bool whole_number(std::string_view word, Number& value)
{
    word = without_plus(word);
    const char* end = word.data() + word.size();
    auto [stop, error] = std::from_chars(word.data(), end, value);
    return error == std::errc() && stop == end;
}

}  // namespace

bool word_reader::open(const char* file_name)
{
    std::ifstream in(file_name, std::ios::binary);
    if (!in)
        return false;
    // Read straight into a buffer of the file's size; what is not a regular
    // file (a directory) reads as no text.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file_name, error);
    text_.reset(new char[error ? 0 : size]);
    in.read(text_.get(), error ? 0 : static_cast<std::streamsize>(size));
    size_ = static_cast<std::size_t>(in.gcount());
    pos_ = 0;
    ran_out_ = false;
    return true;
}

void word_reader::skip_blanks()
{
    // Local copies: the compiler cannot know that the text's bytes leave them alone.
    const char* text = text_.get();
    const std::size_t size = size_;
    std::size_t pos = pos_;
    while (pos < size && is_blank(text[pos]))
        ++pos;
    pos_ = pos;
}

bool word_reader::next(std::string_view& word)
{
    skip_blanks();
    const char* text = text_.get();
    const std::size_t size = size_;
    const std::size_t start = pos_;
    std::size_t pos = start;
    while (pos < size && !is_blank(text[pos]))
        ++pos;
    pos_ = pos;
    word = std::string_view(text + start, pos - start);
    ran_out_ = word.empty();
    return !ran_out_;
}

bool word_reader::skip(int count)
{
    std::string_view word;
    for (int i = 0; i < count; ++i)
        if (!next(word))
            return false;
    return true;
}

bool word_reader::next_int(int& value)
{
    // The usual word, an optional minus and at most nine digits, is read in
    // one pass; any other word as next() reads it.
    skip_blanks();
    const char* text = text_.get();
    const std::size_t size = size_;
    const bool negative = pos_ < size && text[pos_] == '-';
    const std::size_t digits = pos_ + (negative ? 1 : 0);
    std::size_t pos = digits;
    int number = 0;
    while (pos < size && pos - digits < 9 && is_digit(text[pos]))
        number = number * 10 + (text[pos++] - '0');
    if (pos > digits && (pos == size || is_blank(text[pos]))) {
        pos_ = pos;
        ran_out_ = false;
        value = negative ? -number : number;
        return true;
    }
    std::string_view word;
    return next(word) && whole_number(word, value);
}

bool word_reader::next_real(double& value)
{
    std::string_view word;
    return next(word) && whole_number(word, value);
}

bool word_reader::at_end() const
{
    for (std::size_t i = pos_; i < size_; ++i)
        if (!is_blank(text_[i]))
            return false;
    return true;
}

int leading_int(std::string_view word)
{
    std::size_t i = 0;
    while (i < word.size() && is_blank(word[i]))
        ++i;
    bool negative = false;
    if (i < word.size() && (word[i] == '+' || word[i] == '-'))
        negative = word[i++] == '-';
    long long value = 0;
    for (; i < word.size() && is_digit(word[i]); ++i) {
        value = value * 10 + (word[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        value = INT_MAX;
    return static_cast<int>(value);
}
