// The file part of the viewer's Load, without a window: the drawing and one ring vis file read
// by load_files, then the ring list filled and its first ring selected by list_rings, as the
// "Load" command does. Usage: viewer_load_bench DRAWING_FILE RING_VIS_FILE
// On standard output, after what the Load printed: the status line that the panel would show
// (the kind chosen is the one the ring file's name gives, "a2c2-vis-" and so on, else the kind
// read), then a last line with the rings read, seconds of load_files and seconds of the list.
#include "load_command.h"
#include "status_texts.h"
#include "window_gml.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

double seconds_since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The ring kind that the panel's listbox would have chosen for a ring vis file of this name.
int kind_chosen_for(const std::string& ring_file, int kind_read)
{
    const std::string base = ring_file.substr(ring_file.rfind('/') + 1);
    for (int kind = 1; kind <= 3; ++kind)
        if (base.rfind("a" + std::to_string(kind) + "c" + std::to_string(kind) + "-vis-", 0) == 0)
            return kind;
    return kind_read != 0 ? kind_read : 1;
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

    std::printf("%s\n", load_status(report, kind_chosen_for(argv[2], report.kind_read), std::nullopt).c_str());
    std::printf("%d %.3f %.3f\n", report.ring_count, files, list_fill);
    return 0;
}
