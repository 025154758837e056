/*
 * Runs the layout builder's steps in order: reading the society, writing the first GML file,
 * keeping the node templates, freeing the digraph, reading the file back through the graph
 * library, laying it out and writing the drawing GML file. After each step an optional observer
 * gets the step's name and whether it ran in the library. Library output is silenced and signal
 * handlers are installed before any step. Exceptions that escape become one message on stderr and
 * an exit with failure status.
 */
#include "program_flow.h"

#include "drawing_gml.h"
#include "ed_with_cla.h"
#include "first_gml.h"
#include "layered_layout.h"
#include "program_stops.h"
#include "run_signals.h"

#include <ogdf/basic/exceptions.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <vector>

namespace {

int run(const std::string& society_name, step_observer after_step)
{
    // after_step may be null; the lambda then skips the call.
    const auto step_done = [after_step](const char* step, bool in_library) {
        if (after_step != nullptr)
            after_step(step, in_library);
    };
    // For example, the society "soc.txt" gives "gml-soc.txt" here and "qxv-gml-soc.txt" for the
    // drawing.
    const std::string first_name = "gml-" + society_name;
    std::printf("Creating the first gml format file: %s.\n", first_name.c_str());
    digraph* society = DIGRAPHcreate_with_cla(society_name);
    step_done("read_society", false);
    {
        const file_being_written first_file(first_name);
        parse_and_file(society, first_name);
    }
    // The templates must be taken before the digraph is freed, since the read-back needs them.
    const std::vector<std::string> templates = node_templates(society);
    DIGRAPHdestroy(society);
    std::printf("The first gml format file (%s) has been created.\n", first_name.c_str());
    step_done("first_gml", false);

    const library_memory_guard library_steps;
    ogdf::Graph G;
    ogdf::GraphAttributes GA(G, drawing_attributes);
    const std::string& read_back_name = first_name;
    // This failure returns EXIT_FAILURE instead of stopping; stdout is flushed first so the
    // message follows the progress lines.
    if (!read_first_gml(GA, G, read_back_name, templates)) {
        std::fflush(stdout);
        std::fprintf(stderr, "Could not load %s extension gml\n", read_back_name.c_str());
        std::fflush(stderr);
        return EXIT_FAILURE;
    }
    step_done("read_back", true);

    const std::string drawing_name = "qxv-" + read_back_name;
    std::printf("Creating the second gml format file (for drawing): %s\n", drawing_name.c_str());
    std::fflush(stdout);  // the fault handler of the guard cannot flush it
    lay_out(GA);
    step_done("layout", true);
    {
        const file_being_written drawing_file(drawing_name);
        write_drawing_gml(GA, drawing_name);
    }
    step_done("drawing_gml", false);

    std::printf("The second gml format file (%s) has been created.\n\n", drawing_name.c_str());
    std::printf("Use ONLY the second gml format file (%s) to draw the corresponding kinship network.\n\n",
                drawing_name.c_str());
    std::printf("FINISHED\n");
    return EXIT_SUCCESS;
}

// Flushes stdout first so that the progress lines come out before the error.
[[noreturn]] void stop_on_exception(const char* what)
{
    std::fflush(stdout);
    std::fprintf(stderr, "stratoplot: the layout stopped: %s\n", what);
    std::exit(EXIT_FAILURE);
}

}  // namespace

int run_layout_builder(const std::string& society_name, step_observer after_step)
{
    // Silencing comes first so that no library call prints before it.
    silence_library_output();
    install_run_signal_handlers();
    try {
        // Every catch ends in stop_on_exception, which never returns, so nothing follows the try;
        // bad_alloc and the library's InsufficientMemoryException share one message.
        return run(society_name, after_step);
    } catch (const std::bad_alloc&) {
        stop_on_exception(memory_exhausted);
    } catch (const ogdf::InsufficientMemoryException&) {
        stop_on_exception(memory_exhausted);
    } catch (const ogdf::Exception&) {
        stop_on_exception("the graph library reported a failure");
    } catch (const std::exception& failure) {
        stop_on_exception(failure.what());
    }
}
