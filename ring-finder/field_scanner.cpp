#include "field_scanner.h"

#include "program_stops.h"

#include <cctype>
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
    char chunk[1 << 16];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0)
        text.append(chunk, got);
    if (std::ferror(in))
        fail_check("in != NULL", name + ": " + std::strerror(errno));
    std::fclose(in);
    return text;
}

void field_scanner::skip_space()
{
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_])))
        ++pos_;
}

bool field_scanner::read_int(int& value)
{
    skip_space();
    std::size_t p = pos_;
    bool negative = false;
    if (p < text_.size() && (text_[p] == '+' || text_[p] == '-'))
        negative = text_[p++] == '-';
    if (p >= text_.size() || !std::isdigit(static_cast<unsigned char>(text_[p])))
        return false;
    long long magnitude = 0;
    while (p < text_.size() && std::isdigit(static_cast<unsigned char>(text_[p]))) {
        magnitude = magnitude * 10 + (text_[p++] - '0');
        if (magnitude > static_cast<long long>(INT_MAX) + 1)
            return false;
    }
    long long signed_value = negative ? -magnitude : magnitude;
    if (signed_value > INT_MAX)
        return false;
    value = static_cast<int>(signed_value);
    pos_ = p;
    return true;
}

bool field_scanner::read_char(char& value)
{
    skip_space();
    if (pos_ >= text_.size())
        return false;
    value = text_[pos_++];
    return true;
}

bool field_scanner::read_token(std::string& value)
{
    skip_space();
    std::size_t start = pos_;
    while (pos_ < text_.size() && !std::isspace(static_cast<unsigned char>(text_[pos_])))
        ++pos_;
    value.assign(text_, start, pos_ - start);
    return pos_ > start;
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
