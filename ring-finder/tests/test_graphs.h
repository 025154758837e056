#ifndef CYCLOR_TEST_GRAPHS_H
#define CYCLOR_TEST_GRAPHS_H

#include "graph.h"
#include "paths.h"

#include <string>
#include <utility>
#include <vector>

// Writes text to a new temporary file and returns its name; the file is removed at exit.
std::string temp_file(const std::string& text);

// A graph of n vertices numbered 1 to n (vertex v is individual v + 1), all male, with the arcs
// (parent, child) given as vertices.
GRAPH graph_from_arcs(int n, const std::vector<std::pair<int, int>>& arcs);

// The descent paths from s to t.
PATHS paths_from(const GRAPH& g, int s, int t);

// A graph read from the text of a society file.
GRAPH society(const std::string& text);

// A regular expression that matches text literally, for the messages of orderly stops.
std::string literally(const std::string& text);

// Temporary files as the vis, rel and per files of the ring output context for the life of the
// object, read back whole.
class ring_files_capture {
public:
    ring_files_capture();
    ~ring_files_capture();
    ring_files_capture(const ring_files_capture&) = delete;
    ring_files_capture& operator=(const ring_files_capture&) = delete;
    std::string vis() const;
    std::string rel() const;
    std::string per() const;
};

// The family of the examples: 0 (man) and 1 (woman) with a son 2 and a daughter 3; 4, a son of 2;
// 5, a daughter of 3. Individual numbers are the vertices plus one.
GRAPH cousins_family();

#endif
