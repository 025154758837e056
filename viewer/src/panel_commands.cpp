#include "launcher.h"
#include "load_files.h"
#include "load_names.h"
#include "navigation.h"
#include "ring_list.h"
#include "status_texts.h"
#include "window_gml.h"

#include <GL/glut.h>

#include <cstdio>
#include <new>

GLUI* glui = nullptr;
GLUI_Panel* panelText = nullptr;
GLUI_EditText* edit_graph = nullptr;
GLUI_EditText* edit_rings = nullptr;
GLUI_Panel* panelButton = nullptr;
GLUI_StaticText* status_line = nullptr;
char string_list[3][20];
GLUI_Panel* panel = nullptr;
GLUI_List* list = nullptr;

namespace {

int fill_ring_list(int kind)
{
    if (VR_draw == nullptr || G_draw.num_nodes == 0)
        return 0;
    char line[LIST_LINE_SIZE];
    const int rings = static_cast<int>(VR_draw->size());
    for (int i = 0; i < rings; ++i) {
        format_ring_line(line, sizeof line, kind, i, *(*VR_draw)[i]);
        list->add_item(i, line);
    }
    list->set_h(static_cast<int>(0.5 * window_height));
    list->set_w(ring_list_width(kind, window_width, list->whole_lines_width()));
    return rings;
}

void redraw_main_window()
{
    glutSetWindow(id_window_glut);
    glutPostRedisplay();
}

void show_status(const std::string& text)
{
    status_line->set_text(text.c_str());
}

void create_rings()
{
    glui->sync_live();
    // A name that a Load could not use is refused before anything runs.
    if (!society_name_fits(path_society, NAME_SIZE)) {
        show_status(society_name_too_long_status());
        return;
    }
    reset_view();
    const create_rings_run run = run_layout_and_rings(path_society, path_marriages);
    last_ring_run = run.ring_run;
    last_layout_ended_well = ended_well(run.layout);
    show_status(create_rings_status(run));
}

void load()
{
    glui->sync_live();
    if (run_load())
        redraw_main_window();
}

void select_ring()
{
    list->update_and_draw_text();
    wedding = list->get_current_item();
    redraw_main_window();
}

}  // namespace

bool run_load()
{
    if (!load_names(path_society, curr_string, path_graph, path_rings, NAME_SIZE)) {
        show_status(society_name_too_long_status());
        return false;
    }
    reset_view();
    if (VR_draw != nullptr) {
        list->delete_all();
        size_list = 0;
    }
    const int kind = chosen_kind(curr_string);
    const bool rings_from_last_run = !last_ring_run || last_ring_run->kind_end(kind) != ring_kind_end::never_reached;
    load_report report = load_files(path_graph, path_rings, {last_layout_ended_well, rings_from_last_run});
    if (report.rings != ring_file::missing)
        list_rings(report);
    // Whatever the Load read, the list's title shows the state it leaves.
    panel->set_name(size_list >= 1 ? ring_legend(axcx) : "");
    show_status(load_status(report, kind, last_ring_run));
    return true;
}

void list_rings(load_report& report)
{
    if (VR_draw != nullptr) {
        try {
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

void control_cb(int control)
{
    switch (control) {
        case ID_CREATE_RINGS:
            create_rings();
            break;
        case ID_LOAD:
            load();
            break;
        case ID_RING_LIST:
            select_ring();
            break;
        case ID_QUIT:
            quit_viewer();
        default:
            break;
    }
}

void text(int /*control*/)
{
    glui->sync_live();
}
