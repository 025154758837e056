// Texts of the panel's status line: how the last "Create Rings" or Load went.
#ifndef VISTALOOM_STATUS_TEXTS_H
#define VISTALOOM_STATUS_TEXTS_H

#include "launcher.h"
#include "load_files.h"

#include <optional>
#include <string>

// Which program failed and how, or that both ended well.
std::string create_rings_status(const create_rings_run& run);

// A "Create Rings" or a Load refused because the file names would not fit their buffers.
std::string society_name_too_long_status();

// Which file of a Load of the ring kind chosen, `kind` (1 A1C1, 2 A2C2, 3 A3C3), is missing or
// damaged, or how many rings of the kind read were loaded. After a "Create Rings" (`last_run`),
// also whether that run never reached the kind (the ring file is left unread) or stopped in it, and
// whether the drawing file was left unread because its stratoplot did not end well.
std::string load_status(const load_report& report, int kind, const std::optional<ring_finder_run>& last_run);

#endif
