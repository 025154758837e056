#include "field_scanner.h"

#include "program_stops.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

std::string field_scanner::load_or_stop(const std::string& name)
{
    std::FILE* in = std::fopen(name.c_str(), "rb");
    if (in == nullptr)
        fail_check("in != NULL", name + ": " + std::strerror(errno));
    std::string text;
    struct stat status;
    if (fstat(fileno(in), &status) == 0 && S_ISREG(status.st_mode))
        text.reserve(static_cast<std::size_t>(status.st_size));  // a file that grows meanwhile is still read whole
    char chunk[1 << 16];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0)
        text.append(chunk, got);
    if (std::ferror(in))
        fail_check("in != NULL", name + ": " + std::strerror(errno));
    std::fclose(in);
    return text;
}

namespace {

// White space as the C library's isspace sees it in the "C" locale.
bool is_blank(char c)
{
    return c == ' ' || static_cast<unsigned char>(c - '\t') <= '\r' - '\t';
}

bool is_digit(char c)
{
    return static_cast<unsigned char>(c - '0') <= 9;
}

}  // namespace

// The text ends with the zero that std::string keeps after it, which is neither white space nor a
// digit: the loops below stop there without comparing with the end.
const char* field_scanner::field_start() const
{
    const char* p = text_.data() + pos_;
    while (is_blank(*p))
        ++p;
    return p;
}

bool field_scanner::read_int(int& value)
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

bool field_scanner::read_char(char& value)
{
    const char* p = field_start();
    pos_ = static_cast<std::size_t>(p - text_.data());
    if (pos_ == text_.size())
        return false;
    value = *p;
    ++pos_;
    return true;
}

bool field_scanner::read_token(std::string_view& value)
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

int field_scanner::read_count_or_stop(const char* condition, const char* letter, const std::string& name)
{
    int value;
    if (!read_int(value))
        fail_check(condition, name);
    check_count(value, letter, name);
    return value;
}

void field_scanner::check_count(int value, const char* letter, const std::string& name)
{
    if (value < 0)
        fail_check(std::string(letter) + " >= 0", name + ": count " + std::to_string(value));
}
