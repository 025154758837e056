// Small drawings and rings for the viewer's tests, written into a temporary folder.
#ifndef VISTALOOM_FIXTURES_H
#define VISTALOOM_FIXTURES_H

#include "ring_gml.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

struct node_spec {
    int label;
    bool man;
    std::string cla;
    double x, y;
};

struct edge_spec {
    int source, target;  // node positions
    std::vector<std::pair<double, double>> points;
};

// Drawing GML text in the layout builder's format.
std::string drawing_gml(const std::vector<node_spec>& nodes, const std::vector<edge_spec>& edges);

// The society of the A1C1 worked example: 1 (m) and 2 (f) parents of 3 (m) and 4 (f),
// 3 father of 5 (m), 4 mother of 6 (f); node positions 0..5 hold the numbers 1..6.
std::vector<node_spec> example_nodes();
std::vector<edge_spec> example_edges();

// A fresh temporary folder, removed with its files at the end of the test.
class temp_dir {
public:
    temp_dir();
    ~temp_dir();
    temp_dir(const temp_dir&) = delete;
    temp_dir& operator=(const temp_dir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    // Writes `text` into the named file of the folder and returns its path.
    std::string write(const std::string& name, const std::string& text) const;

private:
    std::string path_;
};

// Empties G_draw and VR_draw, then reads the drawing text into G_draw.
void load_drawing(const temp_dir& dir, const std::string& gml);

// Appends to VR_draw (created when null) a new ring with every field -1 and the given walk.
ring_gml& add_ring(const std::vector<int>& walk);

// Makes `path` the working folder until the end of the scope.
class scoped_cwd {
public:
    explicit scoped_cwd(const std::string& path);
    ~scoped_cwd();
    scoped_cwd(const scoped_cwd&) = delete;
    scoped_cwd& operator=(const scoped_cwd&) = delete;

private:
    std::string old_;
};

// Writes an executable file into the folder.
void write_program(const temp_dir& dir, const std::string& name, const std::string& text);

// A stand-in program (shell script) that appends to "calls.log" in its working folder its name,
// its argument count and each argument in brackets, one per line.
std::string logging_script(const std::string& name);

// A society file and a marriages file for runs of the real ring finder: "society.txt" and
// "marriages.txt" of a folder of ring-finder-runs/, beside these tests.
struct society_files {
    const char* folder;
};

// The society of the worked example, first cousins married: two A1C1 rings, no A2C2 or A3C3 ring.
extern const society_files first_cousins;
// Stops on the path limit in A1C1 after one ring (7 married to his daughter 8).
extern const society_files path_limit_in_a1c1;
// Writes A1C1 whole, then stops on the path limit in A2C2.
extern const society_files path_limit_in_a2c2;
// A cycle of descent: 7 is his own father.
extern const society_files own_father;

// Copies them into the folder.
void write_society(const temp_dir& dir, const society_files& files);

// The ring finder `cyclor` and the layout builder `stratoplot` of this build.
std::string ring_finder_program();
std::string layout_builder_program();

// Copies the suite's example society, "society.txt" and "marriages.txt", into the folder.
void write_example_society(const temp_dir& dir);

// What `run` writes on standard output.
std::string captured_stdout(const std::function<void()>& run);

// The whole content of a file; "" when it cannot be read.
std::string read_file(const std::string& path);

// The lines of a text, each without its line end; a last line without one is left out.
std::vector<std::string> lines_of(const std::string& text);

// Base of the tests that use the viewer's shared state: leaves it empty after each test.
class viewer_test : public ::testing::Test {
protected:
    void TearDown() override;
    temp_dir dir;
};

#endif
