// stratoplot_phases: runs the layout builder's steps on one society file and
// prints the seconds each step takes, for the benchmark. The steps of the
// graph library (read-back and layout) are told apart from the program's own.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "drawing_gml.h"
#include "ed_with_cla.h"
#include "first_gml.h"
#include "layered_layout.h"

namespace {

using clock_type = std::chrono::steady_clock;

class phase_timer {
 public:
  // Prints the seconds since the previous mark under the given name.
  void mark(const char* phase, bool in_library) {
    const clock_type::time_point now = clock_type::now();
    std::printf("%s %s %.6f\n", phase, in_library ? "library" : "program",
                std::chrono::duration<double>(now - last_).count());
    last_ = now;
  }

 private:
  clock_type::time_point last_ = clock_type::now();
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: stratoplot_phases SOCIETY_FILE\n");
    return EXIT_FAILURE;
  }
  silence_library_output();
  const std::string society_name = argv[1];
  const std::string first_name = "gml-" + society_name;
  phase_timer timer;

  digraph* society = DIGRAPHcreate_with_cla(society_name);
  timer.mark("read_society", false);
  parse_and_file(society, first_name);
  DIGRAPHdestroy(society);
  timer.mark("first_gml", false);

  ogdf::Graph G;
  ogdf::GraphAttributes GA(G, kDrawingAttributes);
  if (!read_first_gml(GA, G, first_name)) {
    std::fprintf(stderr, "Could not load %s extension gml\n", first_name.c_str());
    return EXIT_FAILURE;
  }
  timer.mark("read_back", true);
  lay_out(GA);
  timer.mark("layout", true);
  write_drawing_gml(GA, "qxv-" + first_name);
  timer.mark("drawing_gml", false);
  return EXIT_SUCCESS;
}
