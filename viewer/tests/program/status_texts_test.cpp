// The texts of the status line for each outcome of "Create Rings" and Load.
#include "status_texts.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <string>

namespace {

// Shared by the cases that stopped on the path limit, alone or after a stratoplot text.
const std::string path_limit_text =
    "cyclor stopped: more than 10 descent paths between one junction and one individual; "
    "the ring files are incomplete";

program_end exited(int status)
{
    // A started program whose wait status carries `status` as its exit code and no signal.
    return {true, W_EXITCODE(status, 0)};
}

program_end killed(int signal)
{
    // A started program whose wait status carries `signal` and no exit code.
    return {true, W_EXITCODE(0, signal)};
}

// Value-initialised, so its first field is false where exited and killed set it true.
const program_end not_started{};

struct load_case {
    load_report report;
    int kind;  // chosen
    std::string text;
    // None means that no Create Rings run is known to the Load.
    std::optional<ring_finder_run> last_run = std::nullopt;
};

}  // namespace

TEST(status_texts, create_rings_names_each_failed_program_and_how)
{
    struct run_case {
        create_rings_run run;
        std::string text;
    };
    // A failed stratoplot is named first and joined to cyclor's text by "; "; a good stratoplot
    // leaves cyclor's text alone.
    const run_case cases[] = {
        {{exited(0), exited(0), ring_finder_stop::none}, "stratoplot and cyclor ended well"},
        {{exited(0), exited(1), ring_finder_stop::path_limit}, path_limit_text},
        {{exited(0), exited(1), ring_finder_stop::cycle}, "cyclor stopped: a cycle of descent; no new ring files"},
        {{exited(0), exited(1), ring_finder_stop::none}, "cyclor ended with status 1"},
        {{exited(1), exited(0), ring_finder_stop::none}, "stratoplot ended with status 1"},
        {{exited(0), not_started, ring_finder_stop::none}, "cannot start cyclor"},
        {{not_started, exited(2), ring_finder_stop::none}, "cannot start stratoplot; cyclor ended with status 2"},
        {{killed(9), exited(1), ring_finder_stop::path_limit}, "stratoplot ended by signal 9; " + path_limit_text},
        {{exited(0), killed(11), ring_finder_stop::none}, "cyclor ended by signal 11"},
        // 127: the system could not run the program, as when its libraries cannot be loaded.
        {{exited(127), exited(127), ring_finder_stop::none}, "cannot start stratoplot; cannot start cyclor"},
        // The message tells the stop whatever the status.
        {{exited(0), exited(0), ring_finder_stop::path_limit}, path_limit_text},
    };
    for (const run_case& c : cases)
        EXPECT_EQ(create_rings_status(c.run), c.text);
}

TEST(status_texts, load_names_the_missing_or_damaged_file_or_counts_the_rings)
{
    // Report fields: drawing state, ring state, rings loaded, kind read from the header, and for
    // out_of_memory the rings read so far.
    const load_case cases[] = {
        {{drawing_file::read, ring_file::read, 24, 1}, 1, "24 A1C1 rings loaded"},
        {{drawing_file::read, ring_file::read, 1, 3}, 3, "1 A3C3 ring loaded"},
        {{drawing_file::read, ring_file::read, 0, 2}, 2, "no A2C2 rings in the ring file"},
        // The header word decides the kind read.
        {{drawing_file::read, ring_file::read, 3, 2}, 1, "3 A2C2 rings loaded"},
        {{drawing_file::read, ring_file::missing, 0, 0}, 2, "A2C2 ring file missing"},
        {{drawing_file::read, ring_file::damaged, 24, 1}, 1, "A1C1 ring file damaged; 24 rings loaded"},
        {{drawing_file::read, ring_file::damaged, 0, 1}, 1, "A1C1 ring file damaged; no rings loaded"},
        // An empty file has no header word and is read as A1C1: the kind chosen is named.
        {{drawing_file::read, ring_file::damaged, 0, 1}, 2, "A2C2 ring file damaged; no rings loaded"},
        {{drawing_file::read, ring_file::damaged, 0, 1}, 3, "A3C3 ring file damaged; no rings loaded"},
        {{drawing_file::read, ring_file::outside_drawing, 0, 1}, 1, "A1C1 rings not in the drawing: nothing loaded"},
        {{drawing_file::missing, ring_file::read, 3, 1}, 1, "drawing file missing"},
        {{drawing_file::missing, ring_file::missing, 0, 0}, 3, "drawing file missing; A3C3 ring file missing"},
        {{drawing_file::missing, ring_file::damaged, 2, 2}, 2, "drawing file missing; A2C2 ring file damaged"},
        {{drawing_file::damaged, ring_file::not_read, 0, 0}, 1, "drawing file damaged: nothing loaded"},
        {{drawing_file::out_of_memory, ring_file::not_read, 0, 0},
         3,
         "not enough memory to load the drawing: nothing loaded"},
        {{drawing_file::read, ring_file::out_of_memory, 0, 3, 120000},
         3,
         "not enough memory to load the A3C3 rings (120000 read): nothing loaded"},
        {{drawing_file::missing, ring_file::out_of_memory, 0, 2, 0},
         1,
         "drawing file missing; not enough memory to load the A2C2 rings (0 read): nothing loaded"},
    };
    // The chosen kind matters only where the report has no kind of its own to name, as for a
    // missing or empty ring file.
    for (const load_case& c : cases)
        EXPECT_EQ(load_status(c.report, c.kind, c.last_run), c.text);
}

TEST(status_texts, load_tells_a_ring_file_that_the_last_run_stopped_in_or_never_reached)
{
    using end = ring_kind_end;
    // The last run finished A1C1 and stopped in A2C2 on the path limit; its third kind is never
    // reached.
    const ring_finder_run path_limit_in_a2c2{ring_finder_stop::path_limit, {end::written, end::stopped_in}};
    // No stop message, but A1C1 was begun and never finished.
    const ring_finder_run cut_in_a1c1{ring_finder_stop::none, {end::stopped_in}};
    // Only a file of the kind the run stopped in gets the "incomplete" note; a missing file gets
    // no note, and a kind the run never reached reads as not from it.
    const load_case cases[] = {
        {{drawing_file::read, ring_file::read, 16, 1}, 1, "16 A1C1 rings loaded", path_limit_in_a2c2},
        {{drawing_file::read, ring_file::read, 16, 2},
         2,
         "16 A2C2 rings loaded; the ring file is incomplete: the last Create Rings stopped on the path limit in "
         "A2C2",
         path_limit_in_a2c2},
        {{drawing_file::read, ring_file::read, 0, 2},
         2,
         "no A2C2 rings in the ring file; the ring file is incomplete: the last Create Rings stopped on the path "
         "limit in A2C2",
         path_limit_in_a2c2},
        {{drawing_file::read, ring_file::damaged, 5, 1},
         1,
         "A1C1 ring file damaged; 5 rings loaded; the ring file is incomplete: the last Create Rings stopped in "
         "A1C1",
         cut_in_a1c1},
        {{drawing_file::read, ring_file::before_last_run, 0, 0},
         3,
         "A3C3 ring file not from the last Create Rings, which stopped before A3C3: no rings loaded",
         path_limit_in_a2c2},
        {{drawing_file::read, ring_file::missing, 0, 0}, 3, "A3C3 ring file missing", path_limit_in_a2c2},
        {{drawing_file::read, ring_file::missing, 0, 0}, 2, "A2C2 ring file missing", path_limit_in_a2c2},
        {{drawing_file::not_from_last_run, ring_file::not_read, 0, 0},
         1,
         "drawing file not from the last Create Rings, whose stratoplot did not end well: nothing loaded",
         path_limit_in_a2c2},
        {{drawing_file::missing, ring_file::read, 2, 1}, 1, "drawing file missing", path_limit_in_a2c2},
    };
    for (const load_case& c : cases)
        EXPECT_EQ(load_status(c.report, c.kind, c.last_run), c.text);
}
