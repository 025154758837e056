#include "load_files.h"

#include "ring_kind.h"
#include "ring_list.h"
#include "viewer_state.h"

#include <cstdio>

namespace {

std::vector<ring_gml*>* read_rings(int kind, const char* rings_name, bool& damaged)
{
    ring_gml R;
    switch (kind) {
        case 2:
            return R.read_A2C2(rings_name, &G_draw, &damaged);
        case 3:
            return R.read_A3C3(rings_name, &G_draw, &damaged);
        default: {
            std::vector<ring_gml*>* rings = R.read_A1C1(rings_name, &G_draw, &damaged);
            if (rings == nullptr)
                std::printf("null\n");
            return rings;
        }
    }
}

// The A1C1 list needs the ends and the junction of every ring.
bool a1c1_rings_in_drawing()
{
    if (G_draw.num_nodes == 0)
        return true;
    for (const ring_gml* R : *VR_draw)
        if (!first_chain_in_drawing(*R))
            return false;
    return true;
}

bool can_open(const char* name)
{
    std::FILE* file = std::fopen(name, "r");
    if (file == nullptr)
        return false;
    std::fclose(file);
    return true;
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
    if (!from_last_run.drawing && can_open(graph_name))
        return nothing_loaded(drawing_file::not_from_last_run);
    if (!read_drawing(graph_name))
        return nothing_loaded(drawing_file::damaged);
    load_report report;
    if (G_draw.num_nodes == 0)
        report.drawing = drawing_file::missing;
    axcx = which_ring(rings_name);
    if (axcx == 0) {
        std::printf("Error axcx == 0\n");
        report.rings = ring_file::missing;
        return report;
    }
    if (!from_last_run.rings) {
        axcx = 0;
        report.rings = ring_file::before_last_run;
        return report;
    }
    bool damaged = false;
    VR_draw = read_rings(axcx, rings_name, damaged);
    report.rings = damaged ? ring_file::damaged : ring_file::read;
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
