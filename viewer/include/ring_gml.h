#ifndef VISTALOOM_RING_GML_H
#define VISTALOOM_RING_GML_H

#include "graph_gml.h"

#include <string>
#include <vector>

// How the reading of a ring vis file ended.
struct ring_reading {
    enum class end {
        whole,          // every ring of the file was read, or it could not be opened
        damaged,        // opened but not whole: not a regular file, a damaged header or ring
        out_of_memory,  // memory ran out: nothing is returned
    };
    end ending = end::whole;
    int rings = 0;  // whole rings read before the end
};

// One ring of a ring vis file ("a1c1-vis-", "a2c2-vis-" or "a3c3-vis-" +
// society name). Every value is a node position of the drawing the ring was
// read against; -1 stands for an individual the drawing does not hold and
// for an entry the ring kind does not use.
class ring_gml {
public:
    // Spouses in the order of the marriages line: w[0], w[1] the closing
    // marriage (u and his wife), then each middle marriage.
    int w[6];
    int pair_u, pair_v, s_uv;  // chain 1: ends u, v and junction s1
    int pair_x, pair_y, s_xy;  // chain 2 (A2C2, A3C3)
    int pair_w, pair_z, s_wz;  // chain 3 (A3C3)
    // The walk, one node position per number of the path line; its last
    // element is the wife of the closing marriage. Whoever discards the ring
    // discards its walk (see delete_rings).
    std::vector<int>* path;

    // Every field -1, no walk.
    ring_gml();

    // Read the named ring vis file of that kind, mapping individual numbers
    // to node positions of G (find_node_id_gml; -1 for a number that no node
    // carries, also when G holds no drawing). The object they are called on
    // is not used. The file is read a block at a time: memory holds the rings
    // read, not the file.
    //
    // Result: a new, non-empty list of new rings in file order, owned by the
    // caller from then on (release it with delete_rings); or null when
    //  - the file cannot be opened ("Error: open file <name>" on standard
    //    output),
    //  - it holds nothing but its header line (no message),
    //  - it is not a regular file, its header is damaged or its first ring
    //    is (a message naming the file and the problem on standard output),
    //  - memory runs out ("Error reading <name>: not enough memory after N
    //    rings"): every ring read is released.
    // The file is held to the layout the ring finder writes. The header is
    // damaged unless line 1 is a word of four characters alone, ended by a
    // line end. A damaged ring ends the reading with a message naming it; the
    // rings before it are returned, each complete. A ring is damaged unless it
    // is three lines, each ended by a line end and holding nothing more:
    //  - its marriages line, "%d - %d" for each marriage of the kind;
    //  - its junction line, a label of one or two characters before each of
    //    its 3, 6 or 9 numbers;
    //  - its path line, the walk: from the first number of the marriages line
    //    (u) to its second (the stop value), at least 2, 4 or 6 numbers, with
    //    every number of the junction line among them.
    // Words that are not the numbers their places ask for, or longer than any
    // number, are damage too. A file cut right after the line end of a path
    // line cannot be told from a whole file with fewer rings.
    //
    // Members missing from G are -1 and never make a reader fail: a ring
    // file read against an empty drawing yields all its rings with every
    // member -1. A caller that needs every member (the A1C1 ring list needs
    // u, v and s1 when a drawing is loaded) checks the fields for -1 itself.
    //
    // `reading`, when given, receives how the reading ended.
    std::vector<ring_gml*>* read_A1C1(std::string file_name, graph_gml* G, ring_reading* reading = nullptr);
    std::vector<ring_gml*>* read_A2C2(std::string file_name, graph_gml* G, ring_reading* reading = nullptr);
    std::vector<ring_gml*>* read_A3C3(std::string file_name, graph_gml* G, ring_reading* reading = nullptr);

    // Empties the walk; the other fields keep their values.
    void clear_gml();

    // Writes the ring to standard output as an A1C1 ring: the labels of
    // w[0], w[1], then of s_uv, pair_u, pair_v ("?" for a member missing from
    // G), then the walk's node positions.
    void print_A1C1_rings(graph_gml* G);
};

// Releases a list of rings made by a reader: every ring, its walk, and the
// list itself. Null is allowed.
void delete_rings(std::vector<ring_gml*>* rings);

// Removes the first three characters of s in place (fewer when s is shorter).
void treat(char* s);

#endif
