/*
 * Runs the viewer's Load command. It builds the file names from the society name, resets the view,
 * drops any old ring list, reads the drawing and ring files through load_files, then fills the
 * ring list and sets the list's title and the status line. One of three create_glui functions,
 * chosen by axcx, fills the list through fill_ring_list with that kind. When memory runs out at
 * any stage, the drawing, the rings and the list are emptied, and the status still reports what
 * the Load got to.
 */
#include "load_command.h"

#include "load_names.h"
#include "ring_list.h"
#include "status_texts.h"
#include "window_gml.h"

#include <cstdio>
#include <new>

namespace {

int fill_ring_list(int kind)
{
    // With no rings or a drawing without nodes, the list is left untouched and 0 is returned,
    // which callers store in size_list.
    if (VR_draw == nullptr || G_draw.num_nodes == 0)
        return 0;
    char line[LIST_LINE_SIZE];
    const int rings = static_cast<int>(VR_draw->size());
    for (int i = 0; i < rings; ++i) {
        format_ring_line(line, sizeof line, kind, i, *(*VR_draw)[i]);
        list->add_item(i, line);
    }
    // The list takes half the window's height; its width depends on the kind and on the widest
    // whole line just added.
    list->set_h(static_cast<int>(0.5 * window_height));
    list->set_w(ring_list_width(kind, window_width, list->whole_lines_width()));
    return rings;
}

// Memory ran out where the readers and the list do not see it (the list's title, the status text):
// the Load ends with nothing loaded.
void abandon_load_for_memory(load_report& report)
{
    list->delete_all();
    size_list = 0;
    // wedding follows the emptied list's current item.
    wedding = list->get_current_item();
    abandon_rings_for_memory(report, report.ring_count);
}

}  // namespace

bool run_load()
{
    if (!load_names(path_society, curr_string, path_graph, path_rings, NAME_SIZE)) {
        show_status([] { return society_name_too_long_status(); });
        return false;
    }
    reset_view();
    if (VR_draw != nullptr) {
        list->delete_all();
        size_list = 0;
    }
    const int kind = chosen_kind(curr_string);
    // Rings count as coming from the last run unless a recorded ring finder run says it never
    // reached this kind.
    const bool rings_from_last_run = !last_ring_run || last_ring_run->kind_end(kind) != ring_kind_end::never_reached;
    load_report report;
    try {
        report = load_files(path_graph, path_rings, {last_layout_ended_well, rings_from_last_run});
        // A missing ring file leaves the list as it was emptied above.
        if (report.rings != ring_file::missing)
            list_rings(report);
        // Whatever the Load read, the list's title shows the state it leaves.
        panel->set_name(size_list >= 1 ? ring_legend(axcx) : "");
        status_line->set_text(load_status(report, kind, last_ring_run).c_str());
    } catch (const std::bad_alloc&) {
        std::printf("Error: not enough memory to end the Load\n");
        // If load_files itself threw, report is still default-constructed here.
        abandon_load_for_memory(report);
        panel->set_name("");
        show_status([&] { return load_status(report, kind, last_ring_run); });
    }
    // True whenever the names fit, even when nothing was loaded.
    return true;
}

void list_rings(load_report& report)
{
    if (VR_draw != nullptr) {
        try {
            // Only 2 and 3 pick those kinds; any other axcx, 0 included, fills the A1C1 list.
            switch (axcx) {
                case 2:
                    size_list = create_glui_A2C2();
                    break;
                case 3:
                    size_list = create_glui_A3C3();
                    break;
                default:
                    size_list = create_glui_A1C1();
                    break;
            }
        } catch (const std::bad_alloc&) {
            std::printf("Error: not enough memory for the list of %d rings\n", report.ring_count);
            list->delete_all();
            size_list = 0;
            abandon_rings_for_memory(report, report.ring_count);
        }
    }
    list->update_and_draw_text();
    if (size_list >= 1)
        list->set_start_line(0);
    wedding = list->get_current_item();
}

int create_glui_A1C1()
{
    return fill_ring_list(1);
}

int create_glui_A2C2()
{
    return fill_ring_list(2);
}

int create_glui_A3C3()
{
    return fill_ring_list(3);
}
