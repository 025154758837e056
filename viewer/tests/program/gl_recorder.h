// A stand-in for the GL and GLUT calls of the drawing code: records what would be drawn.
#ifndef VISTALOOM_GL_RECORDER_H
#define VISTALOOM_GL_RECORDER_H

#include <string>
#include <utility>
#include <vector>

struct gl_colour {
    float r, g, b;
    bool operator==(const gl_colour& o) const { return r == o.r && g == o.g && b == o.b; }
};

using gl_point = std::pair<float, float>;

struct gl_text {
    int font;    // 12 or 18 (Helvetica)
    float x, y;  // raster position
    std::string text;
    gl_colour colour;  // current colour when the raster position was set
};

struct gl_primitive {
    unsigned mode;  // GL_LINES, GL_TRIANGLES, GL_TRIANGLE_FAN
    gl_colour colour;
    float line_width;
    std::vector<gl_point> vertices;
};

struct gl_record {
    std::vector<std::string> calls;  // matrix, clear and window calls as text, in order
    std::vector<gl_text> texts;
    std::vector<gl_primitive> primitives;
    int redisplays = 0;
    int destroyed_window = 0;
    float line_width = 1.5f;

    // Segments of the GL_LINES primitives drawn in `colour` (at `width` when given).
    std::vector<std::pair<gl_point, gl_point>> segments(gl_colour colour, float width = 0) const;
    std::vector<const gl_primitive*> shapes(unsigned mode) const;
    void clear() { *this = gl_record(); }
};

extern gl_record gl;

#endif
