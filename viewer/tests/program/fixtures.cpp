/*
 * Builds what the viewer tests share: GML drawing text made from node and edge specs, a temporary
 * directory that files are written into, and helpers that load a drawing or add rings straight
 * into the viewer's globals. Society fixtures are copied from fixed folders into the directory,
 * and `scoped_cwd` runs code in another working directory and restores the old one on destruction.
 * `captured_stdout`, `read_file` and `lines_of` capture and split text, and
 * `viewer_test::TearDown` puts the shared globals back so the next test starts clean.
 */
#include "fixtures.h"

#include "viewer_state.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Formats a coordinate with "%#.10g": ten significant digits, and `#` keeps the point and trailing
// zeros, so 50 becomes "50.00000000".
std::string real(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%#.10g", v);
    return buf;
}

}  // namespace

std::string drawing_gml(const std::vector<node_spec>& nodes, const std::vector<edge_spec>& edges)
{
    // Each node's id is its position k in `nodes`, so an edge's source and target are vector
    // indexes, not labels.
    std::string t = "Creator \"ogdf::GraphAttributes::writeGML\"\ngraph [\n  directed 1\n";
    for (size_t k = 0; k < nodes.size(); ++k) {
        const node_spec& n = nodes[k];
        t += "  node [\n    id " + std::to_string(k) + "\n";
        t += "    template \"" + n.cla + " S1 1900 1950\"\n";
        t += "    label \"" + std::to_string(n.label) + "\"\n";
        t += "    graphics [\n";
        t += "      x " + real(n.x) + "\n      y " + real(n.y) + "\n";
        t += "      w 30.00000000\n      h 30.00000000\n";
        // `man` picks both the colours here and the shape below: rectangle when true, oval
        // otherwise.
        t += n.man ? "      fill \"#ADD8E6\"\n      line \"#4682b4\"\n"
                   : "      fill \"#FFE4E1\"\n      line \"#FFDAB9\"\n";
        t += "      pattern \"1\"\n      stipple 1\n      lineWidth 2.000000000\n";
        t += n.man ? "      type \"rectangle\"\n" : "      type \"oval\"\n";
        t += "      width 1.0\n    ]\n  ]\n";
    }
    for (const edge_spec& e : edges) {
        t += "  edge [\n    source " + std::to_string(e.source) + "\n    target " + std::to_string(e.target) + "\n";
        t +=
            "    graphics [\n      type \"line\"\n      arrow \"last\"\n      stipple 1\n      lineWidth 2.000000000\n";
        // The Line block is written only for edges with bend points, so `{0, 1, {}}` gives a
        // straight edge.
        if (!e.points.empty()) {
            t += "      Line [\n";
            for (const auto& p : e.points)
                t += "        point [ x " + real(p.first) + " y " + real(p.second) + " ]\n";
            t += "      ]\n";
        }
        t += "      fill \"#000000\"\n    ]\n  ]\n";
    }
    return t + "]\n";
}

std::vector<node_spec> example_nodes()
{
    // Six nodes labelled 1 to 6, with the `man` nodes at x 100 and the others at x 160, in three
    // rows at y 20, 70 and 120.
    return {
        {1, true, "AW", 100, 20},  {2, false, "AH", 160, 20}, {3, true, "KL", 100, 70},
        {4, false, "KK", 160, 70}, {5, true, "ZZ", 100, 120}, {6, false, "KH", 160, 120},
    };
}

std::vector<edge_spec> example_edges()
{
    // Indexes into `example_nodes()`: nodes 0 and 1 each lead to 2 and 3, then 2 leads to 4 and 3
    // to 5.
    return {{0, 2, {}}, {0, 3, {}}, {1, 2, {}}, {1, 3, {}}, {2, 4, {}}, {3, 5, {}}};
}

temp_dir::temp_dir()
{
    // mkdtemp replaces the XXXXXX in place with a unique name; without a directory no test can go
    // on, so failure aborts.
    char pattern[] = "/tmp/vistaloom-test-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (made == nullptr)
        std::abort();
    path_ = made;
}

temp_dir::~temp_dir()
{
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string temp_dir::write(const std::string& name, const std::string& text) const
{
    const std::string p = file(name);
    std::ofstream(p) << text;
    return p;
}

void load_drawing(const temp_dir& dir, const std::string& gml)
{
    // Clears the rings and the drawing first, so nothing of an earlier drawing survives; a drawing
    // that fails to read aborts the run.
    discard_rings();
    empty_drawing();
    std::string name = dir.write("qxv-gml-fixture", gml);
    if (read_drawing(name.data()) != drawing_reading::read)
        std::abort();
}

ring_gml& add_ring(const std::vector<int>& walk)
{
    // The ring list is created on first use; the returned reference lets a test set `pair_u`,
    // `pair_v` and `s_uv` afterwards.
    if (VR_draw == nullptr)
        VR_draw = new std::vector<ring_gml*>;
    ring_gml* R = new ring_gml;
    R->path = new std::vector<int>(walk);
    VR_draw->push_back(R);
    return *R;
}

const society_files first_cousins = {"first-cousins"};
const society_files path_limit_in_a1c1 = {"path-limit-in-a1c1"};
const society_files path_limit_in_a2c2 = {"path-limit-in-a2c2"};
const society_files own_father = {"own-father"};

namespace {

void copy_society(const temp_dir& dir, const std::string& folder)
{
    // Only society.txt and marriages.txt are copied, overwriting any earlier copies in `dir`.
    for (const char* name : {"society.txt", "marriages.txt"})
        dir.write(name, read_file(folder + "/" + name));
}

}  // namespace

void write_society(const temp_dir& dir, const society_files& files)
{
    copy_society(dir, std::string(RING_FINDER_RUNS) + "/" + files.folder);
}

void write_example_society(const temp_dir& dir)
{
    copy_society(dir, EXAMPLES_DIR);
}

std::string ring_finder_program()
{
    return CYCLOR_PROGRAM;
}

std::string layout_builder_program()
{
    return STRATOPLOT_PROGRAM;
}

// The old directory is taken in the initializer, before the change, so the destructor can return
// to it.
scoped_cwd::scoped_cwd(const std::string& path) : old_(std::filesystem::current_path())
{
    std::filesystem::current_path(path);
}

scoped_cwd::~scoped_cwd()
{
    std::filesystem::current_path(old_);
}

void write_program(const temp_dir& dir, const std::string& name, const std::string& text)
{
    // owner_all sets the mode to owner read, write and execute only, which lets the script run.
    std::filesystem::permissions(dir.write(name, text), std::filesystem::perms::owner_all);
}

std::string logging_script(const std::string& name)
{
    // Appends the script's name and argument count, then each argument in brackets, to calls.log
    // in the current directory; called as "a b" "c" it logs "name 2", "[a b]", "[c]".
    return "#!/bin/sh\n"
           "printf '%s %s\\n' '" + name + "' \"$#\" >> calls.log\n"
           "for a in \"$@\"; do printf '[%s]\\n' \"$a\" >> calls.log; done\n";
}

std::string captured_stdout(const std::function<void()>& run)
{
    testing::internal::CaptureStdout();
    run();
    // Flushes stdio's buffer before the capture ends; otherwise buffered output would be lost.
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

std::string read_file(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    // Only lines ending in '\n' are kept: "a\nb" gives just {"a"}.
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// Resets the globals that tests change, with `wedding` back to -1 and the last layout marked as
// having ended well.
void viewer_test::TearDown()
{
    discard_rings();
    empty_drawing();
    wedding = -1;
    axcx = 0;
    last_ring_run.reset();
    last_layout_ended_well = true;
}
