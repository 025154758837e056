// Draws texts in the panel's font and prints what they look like, for the window tests to find
// them on the screen: the width of every printable character, then for each argument the pixels
// of its ink ('#') as GLUT draws the text in black from a pen position.
// Usage: vistaloom_text_probe [TEXT...]   (needs an X display)
#include <GL/glut.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void* const font = GLUT_BITMAP_HELVETICA_12;
constexpr int margin = 20;       // around each text, for glyphs that reach past the pen or the baseline
constexpr int band_height = 40;  // one text with its margins

std::vector<std::string> texts;
int window_w = 0;
int window_h = 0;

int text_width(const std::string& text)
{
    int w = 0;
    for (unsigned char c : text)
        w += glutBitmapWidth(font, c);
    return w;
}

// The ink of text i in the pixels read back (rows from the bottom), relative to its pen position.
void print_ink(const std::vector<unsigned char>& pixels, int i)
{
    const int pen_x = margin, baseline = i * band_height + margin;
    auto black = [&](int x, int y) {
        const unsigned char* p = &pixels[3 * ((window_h - 1 - y) * window_w + x)];
        return p[0] == 0 && p[1] == 0 && p[2] == 0;
    };
    int left = window_w, right = -1, top = window_h, bottom = -1;
    for (int y = i * band_height; y < (i + 1) * band_height; ++y)
        for (int x = 0; x < window_w; ++x)
            if (black(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) {
        std::printf("ink 0 0 0 0\n");
        return;
    }
    std::printf("ink %d %d %d %d\n", left - pen_x, top - baseline, right - left + 1, bottom - top + 1);
    for (int y = top; y <= bottom; ++y) {
        std::string row;
        for (int x = left; x <= right; ++x)
            row += black(x, y) ? '#' : '.';
        std::printf("%s\n", row.c_str());
    }
}

void draw_and_print()
{
    window_w = glutGet(GLUT_WINDOW_WIDTH);
    window_h = glutGet(GLUT_WINDOW_HEIGHT);
    glViewport(0, 0, window_w, window_h);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, window_w, window_h, 0, -1, 1);  // y downwards, as in the panel
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glColor3ub(0, 0, 0);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        glRasterPos2i(margin, static_cast<int>(i) * band_height + margin);
        for (unsigned char c : texts[i])
            glutBitmapCharacter(font, c);
    }
    glFinish();
    std::vector<unsigned char> pixels(3 * window_w * window_h);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, window_w, window_h, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());

    std::printf("widths");
    for (int c = 32; c < 127; ++c)
        std::printf(" %d", glutBitmapWidth(font, c));
    std::printf("\n");
    for (std::size_t i = 0; i < texts.size(); ++i)
        print_ink(pixels, static_cast<int>(i));
    std::fflush(stdout);
    std::exit(0);
}

}  // namespace

int main(int argc, char** argv)
{
    glutInit(&argc, argv);
    texts.assign(argv + 1, argv + argc);
    window_w = 2 * margin;
    for (const std::string& text : texts)
        window_w = std::max(window_w, text_width(text) + 2 * margin);
    window_h = std::max(1, static_cast<int>(texts.size())) * band_height;
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE);
    glutInitWindowPosition(0, 0);
    glutInitWindowSize(window_w, window_h);
    glutCreateWindow("text-probe");
    glutDisplayFunc(draw_and_print);
    glutMainLoop();
    return 0;
}
