/*
 * Measures the width of a text written as a GML string, so that the writer knows whether it needs
 * a line break.
 */
#include "gml_string.h"

int gml_char_width(char c)
{
    switch (c) {
        case '\\':
        case '"':
            return 2;
        case '\t':
        case '\r':
        case '\n':
            return 0;
        default:
            return 1;
    }
}

bool fits_one_gml_line(const std::string& text)
{
    // Starts at 1 for the opening quote. For example, 198 plain characters count 199 and fit,
    // while 199 count 200 and do not.
    int count = 1;
    for (const char c : text)
        count += gml_char_width(c);
    return count < gml_string_break;
}
