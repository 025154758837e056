// The file part of a Load: the drawing GML file into G_draw, one ring vis file into VR_draw.
#pragma once

enum class load_result {
    no_ring_file,  // the ring vis file cannot be opened: the Load ends here
    done,          // G_draw and VR_draw hold what was read (either may be empty)
};

// Empties G_draw and reads `graph_name` into it, discards the rings of VR_draw, then reads
// `rings_name` with the reader of its kind (sets axcx). A drawing that is rejected, or an A1C1
// ring whose chain is missing from a loaded drawing, abandons the Load: empty drawing, no rings.
load_result load_files(char* graph_name, const char* rings_name);
