#ifndef CYCLOR_NUMBER_WRITER_H
#define CYCLOR_NUMBER_WRITER_H

#include <cstddef>
#include <string>
#include <string_view>

// Room for the text of any number that format_number writes.
constexpr std::size_t number_room = 48;

// The text of value as printf's "%0<width>d" (pad '0') or "%<width>d" (pad ' ') would write it,
// formatted at the end of room, without parsing a format for every number of the ring files.
std::string_view format_number(char (&room)[number_room], long long value, int width, char pad);
// The same appended to out.
void append_number(std::string& out, long long value, int width, char pad);

// The text of a count as "%<width>lld: " would write it, kept up to date digit by digit while the
// count goes up one at a time.
class count_text {
public:
    // The text of count, a number from 0 up; width at most 20.
    std::string_view of(long long count, int width)
    {
        char* const end = text_ + digits_end;
        if (count_ >= 0 && count == count_ + 1)
            step();
        else
            restart(count);
        count_ = count;
        const char* first = first_digit_ < end - width ? first_digit_ : end - width;
        return std::string_view(first, static_cast<std::size_t>(end + 2 - first));
    }

private:
    void step()
    {
        char* p = text_ + digits_end - 1;
        for (; *p == '9'; --p)
            *p = '0';
        if (*p == ' ') {
            *p = '1';
            first_digit_ = p;
        } else {
            ++*p;
        }
    }
    void restart(long long count);

    static constexpr int digits_end = 40;
    char text_[digits_end + 2];  // blanks, the digits up to digits_end, ": "
    char* first_digit_ = nullptr;
    long long count_ = -1;
};

// A member of a ring's walk as the ring files show it: "%04d ".
void append_member(std::string& out, int number);

#endif
