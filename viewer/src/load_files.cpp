/*
 * Reads a society's drawing and ring files into the shared G_draw, VR_draw and axcx, and returns a
 * load_report saying what was read. The drawing is read first. If the last layout run did not
 * produce it, a file that still opens is refused. which_ring then picks the ring kind from the
 * ring file, and the reader for that kind fills VR_draw. When memory runs out,
 * abandon_rings_for_memory empties both drawing and rings and records the kind and the rings read
 * so far.
 */
#include "load_files.h"

#include "regular_file.h"
#include "ring_kind.h"
#include "ring_list.h"
#include "viewer_state.h"

#include <unistd.h>

#include <cstdio>
#include <new>

namespace {

// R only does the reading; the list it returns is what is kept.
std::vector<ring_gml*>* read_rings(int kind, const char* rings_name, ring_reading& reading)
{
    ring_gml R;
    switch (kind) {
        case 2:
            return R.read_A2C2(rings_name, &G_draw, &reading);
        case 3:
            return R.read_A3C3(rings_name, &G_draw, &reading);
        default: {
            std::vector<ring_gml*>* rings = R.read_A1C1(rings_name, &G_draw, &reading);
            if (rings == nullptr)
                std::printf("null\n");
            return rings;
        }
    }
}

// The A1C1 list needs the ends and the junction of every ring.
bool a1c1_rings_in_drawing()
{
    // An empty drawing gives nothing to check the rings against, so they pass.
    if (G_draw.num_nodes == 0)
        return true;
    for (const ring_gml* R : *VR_draw)
        if (!first_chain_in_drawing(*R))
            return false;
    return true;
}

// Only tells whether the file can be opened; the descriptor is closed at once.
file_opening try_opening(const char* name)
{
    int fd;
    const file_opening opening = open_regular_file(name, fd);
    if (opening == file_opening::opened)
        close(fd);
    return opening;
}

void say_no_memory_for(const char* name)
{
    std::printf("Error reading %s: not enough memory\n", name);
}

// Ends a Load with neither drawing nor rings.
load_report nothing_loaded(drawing_file drawing)
{
    empty_drawing();
    axcx = 0;
    load_report report;
    report.drawing = drawing;
    return report;
}

}  // namespace

load_report load_files(char* graph_name, const char* rings_name, last_run_files from_last_run)
{
    empty_drawing();
    discard_rings();
    // When the last layout run did not make the drawing, a file that opens is stale. One that
    // cannot be opened falls through to read_drawing.
    if (!from_last_run.drawing) {
        switch (try_opening(graph_name)) {
            case file_opening::cannot_open:
                break;
            case file_opening::out_of_memory:
                say_no_memory_for(graph_name);
                return nothing_loaded(drawing_file::out_of_memory);
            default:
                return nothing_loaded(drawing_file::not_from_last_run);
        }
    }
    switch (read_drawing(graph_name)) {
        case drawing_reading::damaged:
            return nothing_loaded(drawing_file::damaged);
        case drawing_reading::out_of_memory:
            return nothing_loaded(drawing_file::out_of_memory);
        default:
            break;
    }
    load_report report;
    // A drawing with no nodes is reported missing, but the rings are still looked for.
    if (G_draw.num_nodes == 0)
        report.drawing = drawing_file::missing;
    file_opening opening;
    // which_ring also reports how opening the ring file went, through opening.
    axcx = which_ring(rings_name, &opening);
    if (opening == file_opening::out_of_memory) {
        say_no_memory_for(rings_name);
        abandon_rings_for_memory(report, 0);
        return report;
    }
    if (axcx == 0) {
        std::printf("Error axcx == 0\n");
        report.rings = ring_file::missing;
        return report;
    }
    // The ring file exists, but the last ring finder run never reached this kind. It is not read,
    // and axcx is cleared so no kind counts as read.
    if (!from_last_run.rings) {
        axcx = 0;
        report.rings = ring_file::before_last_run;
        return report;
    }
    ring_reading reading;
    try {
        VR_draw = read_rings(axcx, rings_name, reading);
    } catch (const std::bad_alloc&) {  // for the copy of the name the readers take
        say_no_memory_for(rings_name);
        reading.ending = ring_reading::end::out_of_memory;
    }
    // reading.rings is how many rings were read before memory ran out.
    if (reading.ending == ring_reading::end::out_of_memory) {
        abandon_rings_for_memory(report, reading.rings);
        return report;
    }
    report.rings = reading.ending == ring_reading::end::damaged ? ring_file::damaged : ring_file::read;
    // One A1C1 ring whose ends or junction lie outside the drawing drops both drawing and rings.
    if (VR_draw != nullptr && axcx == 1 && !a1c1_rings_in_drawing()) {
        std::printf("Erro no create_glui_A1C1\n.");
        empty_drawing();
        discard_rings();
        report.rings = ring_file::outside_drawing;
    }
    report.ring_count = VR_draw != nullptr ? static_cast<int>(VR_draw->size()) : 0;
    report.kind_read = axcx;
    return report;
}

void abandon_rings_for_memory(load_report& report, int rings_read)
{
    empty_drawing();
    discard_rings();
    report.rings = ring_file::out_of_memory;
    // kind_read is taken before axcx is reset, so the report still names the kind that failed.
    report.kind_read = axcx;
    report.ring_count = 0;
    report.rings_read = rings_read;
    axcx = 0;
}
