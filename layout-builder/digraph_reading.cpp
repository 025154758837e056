/*
 * Reads a society file into a digraph in two passes and stops the program with a located message
 * at the first bad field. read_society reads the count and every record through the layout's read
 * function and checks the codes, then sizes the digraph from those records. It then rewinds, reads
 * the records again, looks up child, father and mother through vertex_lookup, and collects arcs
 * for insert_arcs. Each stop closes the file and destroys the digraph when one exists, so the
 * first pass passes null.
 */
#include "digraph_reading.h"

#include "first_gml.h"
#include "gml_string.h"
#include "program_stops.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

// This is the check named when the count cannot be read, written as the formatted input it
// corresponds to.
const char* const count_check = "fscanf (arq, \"%d \", &n) == 1";

namespace {

// Messages number records from 1, while i counts from 0.
void read_record_or_stop(FILE* arq, digraph* g, const record_layout& layout, society_record& r, const std::string& name,
                         int i)
{
    if (!layout.read(arq, r))
        stop_reading(arq, g, layout.check, item_place(name, "record", i + 1));
}

}  // namespace

// Example: a name, "record" and 3 give the file's place followed by ", record 3".
std::string item_place(const std::string& name, const char* item, int index)
{
    return file_place(name) + ", " + item + " " + std::to_string(index);
}

void stop_reading_with_message(FILE* arq, digraph* g, FILE* stream, const std::string& text)
{
    // The file is closed and the digraph released before the message, because ending the program
    // follows it.
    std::fclose(arq);
    if (g != nullptr)
        DIGRAPHdestroy(g);
    end_with_message(stream, text);
}

void stop_reading(FILE* arq, digraph* g, const char* condition, const std::string& where)
{
    // errno is saved first, since ferror and building the message may change it.
    const int reason = errno;
    const bool read_error = std::ferror(arq) != 0;
    stop_reading_with_message(arq, g, stderr,
                              failed_check_message(condition, read_error ? with_reason(where, reason) : where));
}

int read_count_or_stop(FILE* arq, digraph* g, const std::string& name, const char* check)
{
    int n = 0;
    if (!scan_int(arq, n))
        stop_reading(arq, g, check, file_place(name));
    return n;
}

void stop_on_unknown_individual(FILE* arq, digraph* g, const std::string& name, const char* item, int index,
                                std::initializer_list<looked_up_number> numbers)
{
    // Only -1 means a number names nobody; -2, used for an absent parent, is not treated as
    // unknown.
    const auto names_nobody = [](const looked_up_number& n) { return n.vertex == -1; };
    if (std::none_of(numbers.begin(), numbers.end(), names_nobody))
        return;
    // Every vertex, -2 included, goes on the standard output line, but only the unknown numbers
    // are named. Example: an unknown father 9 adds ": father 9 names no individual".
    std::string vertices;
    std::string unknown;
    for (const looked_up_number& n : numbers) {
        vertices += std::to_string(n.vertex) + " ";
        if (names_nobody(n))
            unknown += std::string(unknown.empty() ? ": " : ", ") + n.role + " " + std::to_string(n.number)
                       + " names no individual";
    }
    std::fputs((vertices + "ERRO na montagem do Grafo.\n").c_str(), stdout);
    stop_reading(arq, g, "-1 != find_id (g, id)", item_place(name, item, index) + unknown);
}

bool scan_int(FILE* arq, int& value)
{
    // Skips white space, takes one sign and then the digits; the first character after them is
    // pushed back so the next field starts there.
    int c = std::getc(arq);
    while (c != EOF && std::isspace(c))
        c = std::getc(arq);
    const bool negative = c == '-';
    if (c == '-' || c == '+')
        c = std::getc(arq);
    // The limit depends on the sign, -(INT_MIN) for a negative number and INT_MAX otherwise, so
    // INT_MIN itself can be read; long long holds both.
    const long long largest = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    long long magnitude = 0;
    bool digits = false;
    bool fits = true;
    for (; '0' <= c && c <= '9'; c = std::getc(arq)) {
        digits = true;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > largest) {
            fits = false;
            // Clamping stops magnitude from overflowing while the remaining digits are still
            // consumed, so the whole number leaves the stream.
            magnitude = largest;
        }
    }
    if (c != EOF)
        std::ungetc(c, arq);
    // A lone sign or a missing digit reads nothing, though the sign has been consumed.
    if (!digits || !fits)
        return false;
    // Negating inside long long is exact, and the limit guarantees the result fits in int.
    value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

bool scan_char(FILE* arq, char& value)
{
    // The blank in the format skips white space before the single character.
    return std::fscanf(arq, " %c", &value) == 1;
}

bool scan_code(FILE* arq, std::string& code)
{
    char* text = nullptr;
    // %ms has fscanf allocate a buffer as long as the word, so a code of any length is read whole;
    // the buffer is freed after the copy.
    const bool read = std::fscanf(arq, "%ms", &text) == 1;
    code = read ? text : "";
    std::free(text);
    return read;
}

void stop_on_unwritable_codes(FILE* arq, const society_record& r, const std::string& name, int i)
{
    const std::string place = item_place(name, "record", i + 1);
    // A double quote inside a code would end the GML string early.
    if (r.cla.find('"') != std::string::npos || r.subcla.find('"') != std::string::npos)
        stop_reading(arq, nullptr, "strchr (cla, '\"') == NULL && strchr (subcla, '\"') == NULL", place);
    if (!fits_one_gml_line(node_template(r.cla, r.subcla, r.nasc, r.morte))) {
        const std::string condition =
            "template \"CLA SUBCLA NASC MORTE\" at most " + std::to_string(gml_string_break - 2) + " characters";
        stop_reading(arq, nullptr, condition.c_str(), place + ": class and subclass codes too long");
    }
}

// The codes are moved out of records, leaving them empty there; records must hold at least n
// entries.
digraph* digraph_of_records(int n, std::vector<society_record>& records)
{
    digraph* g = DIGRAPHinit(n);
    for (int i = 0; i < n; ++i) {
        society_record& r = records[i];
        g->vertex_id[i] = r.number;
        g->vertex_sexo[i] = r.gender;
        g->vertex_cla[i] = std::move(r.cla);
        g->vertex_subcla[i] = std::move(r.subcla);
        g->vertex_nasc[i] = r.nasc;
        g->vertex_morte[i] = r.morte;
    }
    return g;
}

void insert_arcs(digraph* g, std::vector<arc>& arcs)
{
    // Repeated arcs end up next to each other, and DIGRAPHinsertA drops every repeat after the
    // first.
    std::sort(arcs.begin(), arcs.end(), [](const arc& a, const arc& b) { return a.v != b.v ? a.v < b.v : a.w < b.w; });
    for (const arc& a : arcs)
        DIGRAPHinsertA(g, a.v, a.w);
}

vertex_lookup::vertex_lookup(const digraph* g)
{
    // With no vertices the tables are null, so the map stays empty and every lookup gives -1.
    if (g->num_vertices <= 0)
        return;
    first_vertex_.reserve(static_cast<size_t>(g->num_vertices));
    // emplace keeps the first vertex of a repeated number. Example: ids 5, 8, 5 map 5 to vertex 0.
    for (int v = 0; v < g->num_vertices; ++v)
        first_vertex_.emplace(g->vertex_id[v], v);
}

int vertex_lookup::operator()(int number) const
{
    const auto found = first_vertex_.find(number);
    return found == first_vertex_.end() ? -1 : found->second;
}

digraph* read_society(const std::string& name, const record_layout& layout)
{
    FILE* arq = open_or_stop(name, "r");
    // A null digraph is passed because none exists yet to release on a stop.
    const int n = read_count_or_stop(arq, nullptr, name, count_check);
    society_record r;

    // First pass: the individuals themselves, all read before the digraph is sized.
    std::vector<society_record> records;
    for (int i = 0; i < n; ++i) {
        read_record_or_stop(arq, nullptr, layout, r, name, i);
        // Codes are checked in the first pass, before any memory is claimed for the digraph.
        stop_on_unwritable_codes(arq, r, name, i);
        records.push_back(r);
    }
    digraph* g = digraph_of_records(n, records);

    // Second pass: the arcs, each to the first vertex of the child's number.
    std::rewind(arq);
    // The count is read again only to step past it; the file is unchanged, so it is still n.
    read_count_or_stop(arq, g, name, count_check);
    const vertex_lookup vertex_of(g);
    std::vector<arc> arcs;
    for (int i = 0; i < n; ++i) {
        read_record_or_stop(arq, g, layout, r, name, i);
        const int child = vertex_of(r.number);
        // -2 marks an absent parent (number 0), kept apart from -1, which marks an unknown one.
        const int father = r.father == 0 ? -2 : vertex_of(r.father);
        const int mother = r.mother == 0 ? -2 : vertex_of(r.mother);
        stop_on_unknown_individual(
            arq, g, name, "record", i + 1,
            {{"individual", r.number, child}, {"father", r.father, father}, {"mother", r.mother, mother}});
        if (father != -2)
            arcs.push_back(ARC(father, child));
        if (mother != -2)
            arcs.push_back(ARC(mother, child));
    }
    insert_arcs(g, arcs);
    std::fclose(arq);
    return g;
}
