#include "word_reader.h"

#include <cctype>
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

bool word_reader::next(std::string_view& word)
{
    while (pos_ < size_ && is_blank(text_[pos_]))
        ++pos_;
    std::size_t start = pos_;
    while (pos_ < size_ && !is_blank(text_[pos_]))
        ++pos_;
    word = std::string_view(text_.get() + start, pos_ - start);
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
    for (; i < word.size() && std::isdigit(static_cast<unsigned char>(word[i])); ++i) {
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
