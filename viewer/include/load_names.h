// Names of the files that a Load reads, formed from the society name.
#ifndef VISTALOOM_LOAD_NAMES_H
#define VISTALOOM_LOAD_NAMES_H

#include <cstddef>

// True when the name of every file that "Create Rings" writes and a Load reads for `society`
// ("qxv-gml-", "a1c1-vis-" and the like, followed by the society name) fits a buffer of `size`
// bytes. Otherwise writes a message with the longest society name that fits on standard output
// and returns false.
bool society_name_fits(const char* society, size_t size);

// Forms "qxv-gml-" + society into `graph_name` and the ring vis file name of the listbox
// choice (0 "a1c1-vis-", 1 "a2c2-vis-", 2 "a3c3-vis-") + society into `rings_name`, both
// buffers of `size` bytes. When the society name does not fit (society_name_fits), leaves both
// buffers untouched and returns false.
bool load_names(const char* society, int curr_string, char* graph_name, char* rings_name, size_t size);

// Ring kind of the listbox choice: 1 A1C1, 2 A2C2, 3 A3C3; any other choice counts as 1.
int chosen_kind(int curr_string);

#endif
