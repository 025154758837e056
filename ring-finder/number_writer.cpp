/*
 * Formats integers right to left into the end of a caller's buffer, as a padded printf-style
 * field, and builds count_text's restart and the ring-file appenders on it. format_number returns
 * a view into room, so it lasts only as long as room does; append_number and append_member copy it
 * into a string at once.
 */
#include "number_writer.h"

#include <algorithm>

std::string_view format_number(char (&room)[number_room], long long value, int width, char pad)
{
    char* end = room + number_room;
    char* p = end;
    // Negating in unsigned arithmetic gives the magnitude even of the most negative long long,
    // which a signed negation would overflow.
    unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    // Two digits at a time, from the right.
    static constexpr char pairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "4041424344454647484950515253545556575859606162636465666768697071727374757677787980"
        "81828384858687888990919293949596979899";
    const auto put_two = [&p](unsigned long long two) {
        p -= 2;
        p[0] = pairs[2 * two];
        p[1] = pairs[2 * two + 1];
    };
    for (; magnitude >= 100; magnitude /= 100)
        put_two(magnitude % 100);
    if (magnitude >= 10)
        put_two(magnitude);
    else
        *--p = static_cast<char>('0' + magnitude);
    // The room left for padding after the digits and the sign: value -7 with width 4 has one digit
    // and a sign, so fill is 2, giving "-007" with pad '0' or "  -7" with pad ' '.
    int fill = width - static_cast<int>(end - p) - (value < 0 ? 1 : 0);
    if (fill > 20)
        fill = 20;  // no width in this program comes near
    // Zeros are placed before the sign so that they sit between it and the digits; blanks are
    // placed after it, so they go to its left.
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
    // copy_backward returns the start of the copied digits, which step() needs to carry into the
    // blanks.
    first_digit_ = std::copy_backward(digits.begin(), digits.end(), end);
}

void append_number(std::string& out, long long value, int width, char pad)
{
    char room[number_room];
    out += format_number(room, value, width, pad);
}

void append_member(std::string& out, int number)
{
    // A member number 42 becomes "0042 ".
    append_number(out, number, 4, '0');
    out += ' ';
}
