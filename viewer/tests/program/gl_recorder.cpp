#include "gl_recorder.h"

#include <GL/glut.h>

#include <cstdio>
#include <cstdlib>

gl_record gl;

namespace {

// Starts white, which is GL's default colour; each primitive and each text copies the value it has
// when it starts.
gl_colour current_colour{1, 1, 1};
const float* vertex_array = nullptr;  // x, y pairs set by glVertexPointer

// An array draw as the primitives immediate mode would give: one per triangle of GL_TRIANGLES,
// one for the whole range otherwise.
void draw_array(GLenum mode, GLint first, GLsizei count)
{
    // With GL_TRIANGLES and count 6 this gives two primitives, vertices 0–2 and 3–5. With GL_LINES
    // and count 4 it gives one primitive holding both segments, which segments() later splits into
    // pairs.
    const GLsizei per_primitive = mode == GL_TRIANGLES ? 3 : count;
    for (GLsizei start = 0; start < count; start += per_primitive) {
        gl.primitives.push_back({mode, current_colour, gl.line_width, {}});
        for (GLint v = first + start; v < first + start + per_primitive; ++v)
            gl.primitives.back().vertices.push_back({vertex_array[2 * v], vertex_array[2 * v + 1]});
    }
}

// Keeps a call as its name followed by each argument in %g form; for example glTranslatef(10, 20,
// 0) becomes "glTranslatef 10 20 0".
void call(const char* name, std::initializer_list<double> args = {})
{
    std::string text = name;
    char buf[32];
    for (double a : args) {
        std::snprintf(buf, sizeof buf, " %g", a);
        text += buf;
    }
    gl.calls.push_back(text);
}

// Opens an empty text at the raster position with font 0; the characters drawn after it set the
// font and the text.
void raster(float x, float y)
{
    gl.texts.push_back({0, x, y, "", current_colour});
}

}  // namespace

// Pairs consecutive vertices of each matching GL_LINES primitive into segments. The colour must
// match exactly, and a width of 0 matches any width. With 5 vertices the pairs are (0,1) and
// (2,3), and the odd last vertex is dropped.
std::vector<std::pair<gl_point, gl_point>> gl_record::segments(gl_colour colour, float width) const
{
    std::vector<std::pair<gl_point, gl_point>> result;
    for (const gl_primitive& p : primitives)
        if (p.mode == GL_LINES && p.colour == colour && (width == 0 || p.line_width == width))
            for (size_t i = 0; i + 1 < p.vertices.size(); i += 2)
                result.push_back({p.vertices[i], p.vertices[i + 1]});
    return result;
}

std::vector<const gl_primitive*> gl_record::shapes(unsigned mode) const
{
    std::vector<const gl_primitive*> result;
    for (const gl_primitive& p : primitives)
        if (p.mode == mode)
            result.push_back(&p);
    return result;
}

extern "C" {

// Give the GLUT font symbols a definition in the test binary; glutBitmapCharacter tells the fonts
// apart only by comparing the handle it gets with GLUT_BITMAP_HELVETICA_18 and
// GLUT_BITMAP_HELVETICA_12.
void* glutBitmapHelvetica12 = nullptr;
void* glutBitmapHelvetica18 = nullptr;

void glClearColor(GLclampf r, GLclampf g, GLclampf b, GLclampf a)
{
    call("glClearColor", {r, g, b, a});
}
void glClear(GLbitfield mask)
{
    call("glClear", {static_cast<double>(mask)});
}
void glMatrixMode(GLenum mode)
{
    call("glMatrixMode", {static_cast<double>(mode)});
}
void glLoadIdentity()
{
    call("glLoadIdentity");
}
void glOrtho(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f)
{
    call("glOrtho", {l, r, b, t, n, f});
}
void glTranslatef(GLfloat x, GLfloat y, GLfloat z)
{
    call("glTranslatef", {x, y, z});
}
void glScalef(GLfloat x, GLfloat y, GLfloat z)
{
    call("glScalef", {x, y, z});
}
void glViewport(GLint x, GLint y, GLsizei w, GLsizei h)
{
    call("glViewport", {double(x), double(y), double(w), double(h)});
}
void glColor3f(GLfloat r, GLfloat g, GLfloat b)
{
    current_colour = {r, g, b};
}
void glColor3ub(GLubyte r, GLubyte g, GLubyte b)
{
    // Bytes are scaled to 0..1, so glColor3ub(255, 0, 0) compares equal to glColor3f(1, 0, 0).
    current_colour = {r / 255.0f, g / 255.0f, b / 255.0f};
}
void glLineWidth(GLfloat w)
{
    // Only primitives started after this call take the new width; those already recorded keep
    // theirs.
    gl.line_width = w;
}
void glRasterPos2i(GLint x, GLint y)
{
    raster(static_cast<float>(x), static_cast<float>(y));
}
void glRasterPos2f(GLfloat x, GLfloat y)
{
    raster(x, y);
}
void glBegin(GLenum mode)
{
    // glEnd closes nothing, and glVertex2f always appends to the latest primitive, so vertices
    // belong to the glBegin before them.
    gl.primitives.push_back({mode, current_colour, gl.line_width, {}});
}
void glEnd() {}
void glVertex2f(GLfloat x, GLfloat y)
{
    gl.primitives.back().vertices.push_back({x, y});
}

void glEnableClientState(GLenum) {}
void glDisableClientState(GLenum) {}
void glVertexPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* pointer)
{
    if (size != 2 || type != GL_FLOAT || stride != 0)
        std::abort();  // the recorder reads tightly packed x, y pairs only
    vertex_array = static_cast<const float*>(pointer);
}
void glDrawArrays(GLenum mode, GLint first, GLsizei count)
{
    draw_array(mode, first, count);
}
void glMultiDrawArrays(GLenum mode, const GLint* first, const GLsizei* count, GLsizei drawcount)
{
    // Each sub-range is recorded as if it had been drawn by its own glDrawArrays call.
    for (GLsizei i = 0; i < drawcount; ++i)
        draw_array(mode, first[i], count[i]);
}

void glutBitmapCharacter(void* font, int c)
{
    gl_text& t = gl.texts.back();
    // Every character sets the font again, so a string's font is that of its last character; any
    // font other than the two Helvetica handles gives -1.
    t.font = font == GLUT_BITMAP_HELVETICA_18 ? 18 : font == GLUT_BITMAP_HELVETICA_12 ? 12 : -1;
    t.text += static_cast<char>(c);
}

void glutSwapBuffers()
{
    call("glutSwapBuffers");
}
void glutSetWindow(int window)
{
    call("glutSetWindow", {static_cast<double>(window)});
}
void glutPostRedisplay()
{
    // Only counts the requests; no display callback runs.
    ++gl.redisplays;
}
void glutDestroyWindow(int window)
{
    gl.destroyed_window = window;
}

}  // extern "C"
