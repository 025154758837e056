#include "number_writer.h"

#include <algorithm>

std::string_view format_number(char (&room)[number_room], long long value, int width, char pad)
{
    char* end = room + number_room;
    char* p = end;
    unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    do {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    int fill = width - static_cast<int>(end - p) - (value < 0 ? 1 : 0);
    if (fill > 20)
        fill = 20;  // no width in this program comes near
    if (pad == '0')
        for (; fill > 0; --fill)
            *--p = '0';
    if (value < 0)
        *--p = '-';
    for (; fill > 0; --fill)
        *--p = ' ';
    return std::string_view(p, static_cast<std::size_t>(end - p));
}

void count_text::restart(long long count)
{
    char* const end = text_ + digits_end;
    std::fill(text_, end, ' ');
    end[0] = ':';
    end[1] = ' ';
    char room[number_room];
    const std::string_view digits = format_number(room, count, 0, ' ');
    first_digit_ = std::copy_backward(digits.begin(), digits.end(), end);
}

void append_number(std::string& out, long long value, int width, char pad)
{
    char room[number_room];
    out += format_number(room, value, width, pad);
}

void append_member(std::string& out, int number)
{
    append_number(out, number, 4, '0');
    out += ' ';
}
