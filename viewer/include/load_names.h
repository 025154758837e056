// Names of the files that a Load reads, formed from the society name.
#pragma once

#include <cstddef>

// Forms "qxv-gml-" + society into `graph_name` and the ring vis file name of the listbox
// choice (0 "a1c1-vis-", 1 "a2c2-vis-", 2 "a3c3-vis-") + society into `rings_name`, both
// buffers of `size` bytes. When either name would not fit, writes a message on standard
// output, leaves both buffers untouched and returns false.
bool load_names(const char* society, int curr_string, char* graph_name, char* rings_name, size_t size);

// Ring kind of the listbox choice: 1 A1C1, 2 A2C2, 3 A3C3; any other choice counts as 1.
int chosen_kind(int curr_string);
