// Steps shared by the digraph readers. Every stop first closes the file and
// releases the digraph being built, when there is one.
#ifndef STRATOPLOT_DIGRAPH_READING_H
#define STRATOPLOT_DIGRAPH_READING_H

#include "ed_with_cla.h"

#include <cstdio>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>

extern const char* const count_check;  // the count n unreadable

// The place of the 1-based item of one kind ("record", "pair") in the file.
std::string item_place(const std::string& name, const char* item, int index);

// Closes the file, releases g (when given), writes text to stream and ends the program.
[[noreturn]] void stop_reading_with_message(FILE* arq, digraph* g, FILE* stream, const std::string& text);
// The same with the message of a failed check; a read error of the file adds
// the system's reason to where.
[[noreturn]] void stop_reading(FILE* arq, digraph* g, const char* condition, const std::string& where);
// Reads one count as "%d " does, or stops naming check.
int read_count_or_stop(FILE* arq, digraph* g, const std::string& name, const char* check);
// A number of a record or pair, the role it plays there ("father", "child",
// ...) and its vertex, -1 when it names no individual.
struct looked_up_number {
    const char* role;
    int number;
    int vertex;
};
// When a number names no individual: writes the vertices, each followed by a
// blank, and "ERRO na montagem do Grafo." on standard output, names the
// numbers and the place of the item on standard error, and stops.
void stop_on_unknown_individual(FILE* arq, digraph* g, const std::string& name, const char* item, int index,
                                std::initializer_list<looked_up_number> numbers);

// One individual as a reader finds it; fields a layout does not hold keep these values.
struct society_record {
    int number = 0;      // individual number
    char gender = '-';   // 'm' male, anything else female
    int father = 0;      // father's number, 0 for none
    int mother = 0;      // mother's number, 0 for none
    std::string cla;     // class code
    std::string subcla;  // subclass code
    int nasc = 0;        // birth value
    int morte = 0;       // death value
};

// The fields of a record, each after any white space, as the C library's
// formatted input reads "%d", "%c" and "%s". A number beyond int, which "%d"
// would wrap into another, is no field: scan_int then fails.
bool scan_int(FILE* arq, int& value);
bool scan_char(FILE* arq, char& value);
bool scan_code(FILE* arq, std::string& code);  // of any length

// Stops when the codes of record i would break a GML file: a double quote in
// a code, or a template too long for one line of the drawing GML file, which
// the viewer reads line by line.
void stop_on_unwritable_codes(FILE* arq, const society_record& r, const std::string& name, int i);
// A digraph for the count n (DIGRAPHinit) whose vertex i has the fields of
// record i, whose codes it takes over. The readers read every record before
// they call it, so that a count beyond the records claims no memory.
digraph* digraph_of_records(int n, std::vector<society_record>& records);
// Adds the arcs as DIGRAPHinsertA does, sorted first so that each new arc
// goes to the end of its row.
void insert_arcs(digraph* g, std::vector<arc>& arcs);

// One record layout of the society file: how a record is read, and the
// condition named when it cannot be.
struct record_layout {
    bool (*read)(FILE* arq, society_record& r);
    const char* check;
};
// Reads a society file of that record layout twice, so that a parent may
// stand anywhere in it: the individuals, then the arcs from each record's
// parents to the first vertex of its number. Stops on any failure.
digraph* read_society(const std::string& name, const record_layout& layout);

// The first vertex of each individual number, as find_id gives it, in constant time.
class vertex_lookup {
public:
    explicit vertex_lookup(const digraph* g);
    int operator()(int number) const;

private:
    std::unordered_map<int, int> first_vertex_;
};

#endif
