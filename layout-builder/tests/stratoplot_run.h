// Runs the built stratoplot in a fresh folder and reads what it leaves.
#ifndef STRATOPLOT_STRATOPLOT_RUN_H
#define STRATOPLOT_STRATOPLOT_RUN_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct run_result {
    int status;
    std::string out;
    std::string err;
};

// A fresh temporary folder, removed with its content at the end of the test.
class scratch_folder {
public:
    scratch_folder();
    ~scratch_folder();
    scratch_folder(const scratch_folder&) = delete;
    scratch_folder& operator=(const scratch_folder&) = delete;

    std::string path(const std::string& name) const { return folder_ + "/" + name; }
    void write(const std::string& name, const std::string& text) const;
    std::string read(const std::string& name) const;
    // Reads the file and removes it.
    std::string take(const std::string& name) const;
    bool exists(const std::string& name) const;
    void copy_fixture(const std::string& fixture) const;
    // Runs stratoplot inside the folder; arguments are passed to the shell as given.
    run_result run(const std::string& arguments, const std::string& environment = "") const;

private:
    std::string folder_;
};

// The progress messages on standard output up to the first GML file's
// creation, and up to the start of the layout.
std::string creating_first(const std::string& society);
std::string up_to_layout(const std::string& society);

std::string read_text(const std::string& path);
std::string expected_text(const std::string& name);

// Succeeds when both texts are equal; otherwise names the first line that
// differs, so that a large file is not printed in full.
::testing::AssertionResult same_text(const std::string& actual, const std::string& expected);

struct drawn_point {
    double x;
    double y;
};
struct drawn_node {
    std::string label;
    drawn_point centre;
};
struct drawn_edge {
    int source;
    int target;
    std::vector<drawn_point> line;
};
struct drawing {
    std::vector<drawn_node> nodes;
    std::vector<drawn_edge> edges;
};

// Reads the drawing GML text word by word, in the order the viewer does.
drawing parse_drawing(const std::string& text);

#endif
