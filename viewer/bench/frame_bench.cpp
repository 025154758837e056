// Times frames of the viewer's display, for bench/bench_viewer_frame.sh.
// Usage: vistaloom_frame_bench SOCIETY KIND FRAMES
// Run in the folder of the layout builder's and the ring finder's files for SOCIETY, with a display
// (Xvfb). Loads the drawing and the rings of KIND (1, 2 or 3) as "Load" does, selects the first
// ring and draws FRAMES frames at zoom 1, then FRAMES frames zoomed out to show the whole drawing,
// each followed by glFinish; prints the median, fastest and slowest frame of each in ms.
#include "drawing_routines.h"
#include "frame_allocation.h"
#include "load_files.h"
#include "load_names.h"
#include "render.h"
#include "window_gml.h"

#include <GL/glut.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// What the command line asks for.
struct bench_request {
    const char* society;  // society file name; the drawing and ring files follow from it
    int kind;             // ring kind to load, 1 to 3
    int frames;           // frames drawn at each zoom
};

bench_request request;  // set by main for the display callback, which takes no arguments

double frame_ms()
{
    const auto start = std::chrono::steady_clock::now();
    my_display();
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void time_frames(const char* view)
{
    std::vector<double> ms;
    for (int i = 0; i < request.frames; ++i)
        ms.push_back(frame_ms());
    std::sort(ms.begin(), ms.end());
    std::printf("%-28s median %8.2f ms   fastest %8.2f   slowest %8.2f   (%d frames)\n", view, ms[ms.size() / 2],
                ms.front(), ms.back(), request.frames);
}

// The zoom factor at which the whole drawing fits into the window.
double zoom_to_fit()
{
    int imin_x, imin_y, imax_x, imax_y;
    measures(&G_draw, &imin_x, &imin_y, &imax_x, &imax_y);
    const double width = G_draw.node_x[imax_x] + 5;
    const double height = G_draw.node_y[imax_y] + 5;
    return std::min(1.0, std::min(window_width / width, window_height / height));
}

void run_bench()
{
    window_width = glutGet(GLUT_WINDOW_WIDTH);
    window_height = glutGet(GLUT_WINDOW_HEIGHT);
    std::vector<char> graph(NAME_SIZE), rings(NAME_SIZE);
    if (!load_names(request.society, request.kind - 1, graph.data(), rings.data(), NAME_SIZE))
        std::exit(1);
    const auto start = std::chrono::steady_clock::now();
    const load_report report = load_files(graph.data(), rings.data(), {});
    const double load_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (G_draw.num_nodes == 0 || report.ring_count == 0) {
        std::fprintf(stderr, "nothing to draw: %s or %s holds no drawing or no ring\n", graph.data(), rings.data());
        std::exit(1);
    }
    wedding = 0;
    std::printf("%d nodes, %d edges, %d rings in %s (read in %.2f s), window %d x %d\n", G_draw.num_nodes,
                G_draw.num_edges, report.ring_count, rings.data(), load_s, window_width, window_height);

    reset_view();
    my_display();  // the first frame moves the drawing into place
    time_frames("frame at zoom 1:");

    reset_view();
    scale = zoom_to_fit();
    my_display();
    char view[40];
    std::snprintf(view, sizeof view, "frame at zoom %.3f:", scale);
    time_frames(view);
    std::fflush(stdout);
    std::exit(0);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4 || std::atoi(argv[2]) < 1 || std::atoi(argv[2]) > 3 || std::atoi(argv[3]) < 1) {
        std::fprintf(stderr, "usage: vistaloom_frame_bench SOCIETY KIND(1-3) FRAMES\n");
        return 2;
    }
    request = {argv[1], std::atoi(argv[2]), std::atoi(argv[3])};
    keep_large_blocks_for_frames();
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowPosition(0, 0);
    glutInitWindowSize(glutGet(GLUT_SCREEN_WIDTH), glutGet(GLUT_SCREEN_HEIGHT));
    glutCreateWindow("Genvora");
    set_drawing_gl_state();
    glutDisplayFunc(run_bench);
    glutMainLoop();
    return 0;
}
