#include "number_writer.h"

void append_number(std::string& out, long long value, int width, char pad)
{
    char text[48];
    char* end = text + sizeof text;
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
    out.append(p, end);
}

void append_member(std::string& out, int number)
{
    append_number(out, number, 4, '0');
    out += ' ';
}
