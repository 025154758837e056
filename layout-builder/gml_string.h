// The GML string rule of the drawing GML file: escapes and line breaks.
#ifndef STRATOPLOT_GML_STRING_H
#define STRATOPLOT_GML_STRING_H

#include <string>

// A written string is continued on the next line, after a backslash, once its
// opening quote and its characters count this many.
constexpr int gml_string_break = 200;

// What c counts in a written string: 2 for a backslash or a double quote,
// which are escaped, 0 for a tab or line end, which are left out, else 1.
int gml_char_width(char c);

// Whether text written as a string stays on one line.
bool fits_one_gml_line(const std::string& text);

#endif
