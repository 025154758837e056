/*
 * Builds the one-line status texts the viewer shows after Create Rings and after Load. Each check
 * yields a short phrase, or "" when nothing went wrong. Empty phrases are dropped, and the rest
 * are collected in a vector and joined with "; ", so several problems share one line. Create Rings
 * reports the layout program first and the ring finder second. Load reports the drawing file, then
 * the ring file, then whether the last run left that ring file unfinished.
 */
#include "status_texts.h"

#include "ring_kind.h"

#include <sys/wait.h>

#include <vector>

namespace {

// The failures joined into one text.
std::string joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : "; ") + part;
    return text;
}

// How a program failed; "" when it ended with status 0.
std::string failure(const char* name, const program_end& end)
{
    const std::string program = name;
    // Tested before could_not_start and the signal test, so a clean end always gives "", which
    // create_rings_status then drops.
    if (ended_well(end))
        return "";
    if (could_not_start(end))
        return "cannot start " + program;
    // A process ended by a signal has no exit status, so the signal number is reported; every
    // other end falls through to the exit status below.
    if (WIFSIGNALED(end.wait_status))
        return program + " ended by signal " + std::to_string(WTERMSIG(end.wait_status));
    return program + " ended with status " + std::to_string(WEXITSTATUS(end.wait_status));
}

std::string ring_finder_failure(const create_rings_run& run)
{
    // The ring finder's own stop reasons win over how its process ended; only the default case
    // looks at the wait status in run.rings.
    switch (run.ring_run.stop) {
        case ring_finder_stop::path_limit:
            return "cyclor stopped: more than 10 descent paths between one junction and one individual; "
                   "the ring files are incomplete";
        case ring_finder_stop::cycle:
            return "cyclor stopped: a cycle of descent; no new ring files";
        default:
            return failure("cyclor", run.rings);
    }
}

// `kind` is a ring kind and a blank, or "".
std::string rings_loaded(int count, const std::string& kind)
{
    // kind carries its own trailing blank, so "2-ring " gives "no 2-ring rings loaded" and ""
    // gives "no rings loaded".
    if (count == 0)
        return "no " + kind + "rings loaded";
    // Singular only for exactly one: 1 gives "1 ring loaded", 3 gives "3 rings loaded".
    return std::to_string(count) + " " + kind + (count == 1 ? "ring" : "rings") + " loaded";
}

// What a Load says of a ring file that the last "Create Rings" began and never finished.
std::string incomplete(const std::string& name, const ring_finder_run& last_run)
{
    // Only a path-limit stop names its cause; any other stop leaves the sentence without it.
    const char* how = last_run.stop == ring_finder_stop::path_limit ? " on the path limit" : "";
    return "the ring file is incomplete: the last Create Rings stopped" + std::string(how) + " in " + name;
}

}  // namespace

std::string create_rings_status(const create_rings_run& run)
{
    std::vector<std::string> failures;
    // Layout first, ring finder second, so their failures read in that order once joined.
    for (const std::string& text : {failure("stratoplot", run.layout), ring_finder_failure(run)})
        if (!text.empty())
            failures.push_back(text);
    return failures.empty() ? "stratoplot and cyclor ended well" : joined(failures);
}

std::string society_name_too_long_status()
{
    return "society name too long";
}

std::string load_status(const load_report& report, int kind, const std::optional<ring_finder_run>& last_run)
{
    // A damaged, foreign or unloadable drawing ends the report at once with one phrase, and the
    // ring file is not reported on at all.
    if (report.drawing == drawing_file::damaged)
        return "drawing file damaged: nothing loaded";
    if (report.drawing == drawing_file::not_from_last_run)
        return "drawing file not from the last Create Rings, whose stratoplot did not end well: nothing loaded";
    if (report.drawing == drawing_file::out_of_memory)
        return "not enough memory to load the drawing: nothing loaded";
    // Past the three early returns the drawing is either read or missing; ring counts are reported
    // only when it was read.
    const bool drawn = report.drawing == drawing_file::read;
    const std::string name = ring_kind_name(kind);
    // read names the kind the file held, which can differ from the kind asked for; the
    // out-of-memory phrase falls back to the asked kind when kind_read is 0.
    const std::string read = ring_kind_name(report.kind_read);
    std::vector<std::string> parts;
    if (!drawn)
        parts.push_back("drawing file missing");
    switch (report.rings) {
        case ring_file::missing:
            parts.push_back(name + " ring file missing");
            break;
        case ring_file::before_last_run:
            parts.push_back(name + " ring file not from the last Create Rings, which stopped before " + name
                            + ": no rings loaded");
            break;
        case ring_file::outside_drawing:
            parts.push_back(read + " rings not in the drawing: nothing loaded");
            break;
        case ring_file::out_of_memory:
            parts.push_back("not enough memory to load the " + (report.kind_read != 0 ? read : name) + " rings ("
                            + std::to_string(report.rings_read) + " read): nothing loaded");
            break;
        case ring_file::damaged:
            parts.push_back(name + " ring file damaged");
            if (drawn)
                parts.push_back(rings_loaded(report.ring_count, ""));
            break;
        default:
            // With a drawing, an empty ring file is named as such; without one, no count is added.
            if (drawn && report.ring_count == 0)
                parts.push_back("no " + read + " rings in the ring file");
            else if (drawn)
                parts.push_back(rings_loaded(report.ring_count, read + " "));
            break;
    }
    // The unfinished-run note is added only when rings were read, whole or damaged, and the last
    // run stopped inside the asked kind.
    const bool rings_read = report.rings == ring_file::read || report.rings == ring_file::damaged;
    if (rings_read && last_run && last_run->kind_end(kind) == ring_kind_end::stopped_in)
        parts.push_back(incomplete(name, *last_run));
    return joined(parts);
}
