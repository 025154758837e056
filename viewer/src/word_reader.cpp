#include "word_reader.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>
#include <filesystem>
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
    // A buffer of the file's size; what is not a regular file (a directory)
    // reads as no text.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file_name, error);
    if (!open_file(file_name, error ? 0 : static_cast<std::size_t>(size)))
        return false;
    file_done_ = true;
    file_.close();
    return true;
}

bool word_reader::open_streamed(const char* file_name, std::size_t block)
{
    return open_file(file_name, block);
}

bool word_reader::open_file(const char* file_name, std::size_t block)
{
    file_.close();
    file_.clear();
    file_.open(file_name, std::ios::binary);
    if (!file_)
        return false;
    text_.reset(new char[block]);
    capacity_ = block;
    size_ = 0;
    pos_ = 0;
    ran_out_ = false;
    file_done_ = false;
    refill();
    return true;
}

bool word_reader::refill()
{
    if (file_done_)
        return false;
    std::size_t unread = size_ - pos_;
    if (unread == capacity_) {  // one word fills the block: make room
        capacity_ = std::max<std::size_t>(2 * capacity_, 1);
        std::unique_ptr<char[]> larger(new char[capacity_]);
        std::memcpy(larger.get(), text_.get() + pos_, unread);
        text_ = std::move(larger);
    } else {
        std::memmove(text_.get(), text_.get() + pos_, unread);
    }
    pos_ = 0;
    file_.read(text_.get() + unread, static_cast<std::streamsize>(capacity_ - unread));
    const std::size_t got = static_cast<std::size_t>(file_.gcount());
    size_ = unread + got;
    file_done_ = got == 0;
    return got > 0;
}

void word_reader::skip_blanks()
{
    do {
        // Local copies: the compiler cannot know that the text's bytes leave them alone.
        const char* text = text_.get();
        const std::size_t size = size_;
        std::size_t pos = pos_;
        while (pos < size && is_blank(text[pos]))
            ++pos;
        pos_ = pos;
    } while (pos_ == size_ && refill());
}

bool word_reader::next(std::string_view& word)
{
    skip_blanks();
    std::size_t length = 0;
    do {
        const char* text = text_.get() + pos_;
        const std::size_t size = size_ - pos_;
        while (length < size && !is_blank(text[length]))
            ++length;
    } while (length == size_ - pos_ && refill());  // the word may go on in the next block
    word = std::string_view(text_.get() + pos_, length);
    pos_ += length;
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
    if (pos > digits && (pos < size ? is_blank(text[pos]) : file_done_)) {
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

bool word_reader::at_end()
{
    skip_blanks();
    return pos_ == size_;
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
