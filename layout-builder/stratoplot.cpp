// stratoplot: turns a society file into the first GML file and, through the
// layered layout, into the drawing GML file.
#include <ogdf/basic/exceptions.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>

#include "drawing_gml.h"
#include "ed_with_cla.h"
#include "first_gml.h"
#include "layered_layout.h"

namespace {

int run(const std::string& society_name) {
  const std::string first_name = "gml-" + society_name;
  std::printf("Creating the first gml format file: %s.\n", first_name.c_str());
  digraph* society = DIGRAPHcreate_with_cla(society_name);
  parse_and_file(society, first_name);
  DIGRAPHdestroy(society);
  std::printf("The first gml format file (%s) has been created.\n", first_name.c_str());

  ogdf::Graph G;
  ogdf::GraphAttributes GA(G, kDrawingAttributes);
  const std::string& read_back_name = first_name;
  if (!read_first_gml(GA, G, read_back_name)) {
    std::fflush(stdout);
    std::fprintf(stderr, "Could not load %s extension gml\n", read_back_name.c_str());
    std::fflush(stderr);
    return EXIT_FAILURE;
  }

  const std::string drawing_name = "qxv-" + read_back_name;
  std::printf("Creating the second gml format file (for drawing): %s\n", drawing_name.c_str());
  lay_out(GA);
  write_drawing_gml(GA, drawing_name);

  std::printf("The second gml format file (%s) has been created.\n\n", drawing_name.c_str());
  std::printf("Use ONLY the second gml format file (%s) to draw the corresponding kinship network.\n\n",
              drawing_name.c_str());
  std::printf("FINISHED\n");
  return EXIT_SUCCESS;
}

[[noreturn]] void stop_on_exception(const char* what) {
  std::fflush(stdout);
  std::fprintf(stderr, "stratoplot: the layout stopped: %s\n", what);
  std::exit(EXIT_FAILURE);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: stratoplot SOCIETY_FILE\n");
    return EXIT_FAILURE;
  }
  silence_library_output();
  try {
    return run(argv[1]);
  } catch (const std::bad_alloc&) {
    stop_on_exception("memory exhausted");
  } catch (const ogdf::Exception&) {
    stop_on_exception("the graph library reported a failure");
  } catch (const std::exception& failure) {
    stop_on_exception(failure.what());
  }
}
