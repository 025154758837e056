// The "Load" command of the panel, without the window's own calls: what can be run and tested
// without a display.
#ifndef VISTALOOM_LOAD_COMMAND_H
#define VISTALOOM_LOAD_COMMAND_H

#include "load_files.h"

// The file names, the view reset, the files (load_files), the ring list (list_rings), its title
// (the legend of the kind loaded, empty when the list is) and the status line. When memory runs
// out, in the files or afterwards for the list, its title or the status text, the Load is
// abandoned (abandon_rings_for_memory): empty list and title, neither drawing nor rings, and a
// status line that says memory ran out. False when the society name is too long: nothing else
// changes.
bool run_load();

// The ring list after the files of a Load (load_files): filled from VR_draw and sized, scrolled to
// the top, its first line selected. When memory runs out for the list, the Load is abandoned as
// above.
void list_rings(load_report& report);

// Fill the ring list from VR_draw, one line per ring, and size it; the number of lines added.
int create_glui_A1C1();
int create_glui_A2C2();
int create_glui_A3C3();

#endif
