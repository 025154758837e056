#ifndef CYCLOR_SOCIETY_RECORDS_H
#define CYCLOR_SOCIETY_RECORDS_H

#include "field_scanner.h"
#include "graph.h"

#include <string>
#include <string_view>
#include <vector>

// One individual as a reader of GRAPH finds it; fields a layout does not hold keep these values.
// The codes are seen in the text of the scanner that read them, so records live no longer than it.
struct society_record {
    int ind = 0;
    char gender = '-';
    int father = 0;
    int mother = 0;
    std::string_view cla;
    std::string_view subcla;
    int nasc = 0;
    int morte = 0;
};

using record_reader = bool (*)(field_scanner& in, society_record& r);

// Reads n records with read; the first that cannot be read stops the program naming `condition`.
// Records are read before anything is sized, so a count beyond the file claims no memory.
std::vector<society_record> read_records(field_scanner& in, int n, record_reader read, const char* condition,
                                         const std::string& name);

// Sizes the graph for the records and makes record i vertex i; no arcs yet.
void store_individuals(GRAPH& graph, const std::vector<society_record>& records);

// Adds the arcs from every record's father, then mother (0 for none); a parent that names no
// individual stops the program with "-1 != k".
void link_parents(GRAPH& graph, const std::vector<society_record>& records, const std::string& name);

#endif
