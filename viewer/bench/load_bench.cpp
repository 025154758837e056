// The file part of the viewer's Load, without a window: the drawing and one ring vis file read
// by load_files, then the ring list filled and its first ring selected by list_rings, as the
// "Load" command does. Usage: viewer_load_bench DRAWING_FILE RING_VIS_FILE
// Its last line on standard output: rings read, seconds of load_files, seconds of the list.
#include "load_files.h"
#include "window_gml.h"

#include <chrono>
#include <cstdio>

namespace {

double seconds_since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DRAWING_FILE RING_VIS_FILE\n", argv[0]);
        return 2;
    }
    GLUI panel_layer;
    panel = panel_layer.add_panel("", GLUI_PANEL_EMBOSSED);
    list = new GLUI_List(panel, true, ID_RING_LIST, control_cb);
    window_width = 1920;
    window_height = 1080;

    const auto start = std::chrono::steady_clock::now();
    load_report report = load_files(argv[1], argv[2], {});
    const double files = seconds_since(start);

    const auto listed = std::chrono::steady_clock::now();
    list_rings(report);
    const double list_fill = seconds_since(listed);

    std::printf("%d %.3f %.3f\n", report.ring_count, files, list_fill);
    return 0;
}
