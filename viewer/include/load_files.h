// The file part of a Load: the drawing GML file into G_draw, one ring vis file into VR_draw.
#ifndef VISTALOOM_LOAD_FILES_H
#define VISTALOOM_LOAD_FILES_H

enum class drawing_file {
    read,
    missing,            // it cannot be opened: the rings are read against an empty drawing
    damaged,            // rejected: the Load ends here, with neither drawing nor rings
    not_from_last_run,  // it is there, but the last "Create Rings"'s stratoplot did not end well: nothing read
    out_of_memory,      // memory ran out while it was read: nothing loaded
};

enum class ring_file {
    not_read,         // the drawing was damaged
    missing,          // it cannot be opened: the Load ends here
    read,             // every ring it holds is in VR_draw, which is null when it holds none
    damaged,          // VR_draw holds the whole rings before the damage, or is null
    outside_drawing,  // an A1C1 ring whose chain is missing from the drawing: nothing is kept
    before_last_run,  // it is there, but the last "Create Rings" never reached its kind: not read
    out_of_memory,    // memory ran out to open it, or while its rings were read or listed: nothing loaded
};

// Whether each file of a Load can come from the last "Create Rings"; both can without one.
struct last_run_files {
    bool drawing = true;  // false when its layout builder did not end well
    bool rings = true;    // false when its ring finder never reached the kind chosen
};

// What a Load found.
struct load_report {
    drawing_file drawing = drawing_file::read;
    ring_file rings = ring_file::not_read;
    int ring_count = 0;  // rings in VR_draw
    int kind_read = 0;   // axcx: the kind of the rings read, 0 when none was read
    int rings_read = 0;  // when memory ran out for the rings: how many had been read
};

// Empties G_draw, discards the rings of VR_draw, reads `graph_name` into G_draw, then reads
// `rings_name` with the reader of its kind (sets axcx). A file that is there but cannot come from
// the last "Create Rings" (`from_last_run`) is left unread. A drawing that is rejected or left
// unread, or an A1C1 ring whose chain is missing from a loaded drawing, abandons the Load: empty
// drawing, no rings. So does memory running out: the shared state is then whole and empty, and a
// later Load with more memory reads the files anew.
load_report load_files(char* graph_name, const char* rings_name, last_run_files from_last_run);

// Memory ran out for the rings of a Load after `rings_read` of them: the Load is abandoned as above.
void abandon_rings_for_memory(load_report& report, int rings_read);

#endif
