/*
 * Reads a drawing GML file, as the layout builder writes it, into a graph_gml, word by word
 * through word_reader. read_gml and the file constructor both hand the work to drawing_reader. It
 * skips to the first node block, reads node blocks and then edge blocks up to the graph's closing
 * bracket, and stores each block only once it has been read whole. A damaged file or a lack of
 * memory prints a message naming the file, empties the drawing and sets both counts to 0. The
 * counts and the indexes are set only after the whole file has been read.
 */
#include "graph_gml.h"
#include "word_reader.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>

void remove_aspas(char* word2)
{
    // An empty word is left as it is. Otherwise the first character is dropped, whatever it is,
    // and the text is kept up to the next quote: a quoted F becomes F.
    if (word2[0] == '\0')
        return;
    char* from = word2 + 1;
    char* to = word2;
    while (*from != '\0' && *from != '"')
        *to++ = *from++;
    *to = '\0';
}

namespace {

// The longest word the layout builder writes is a node's template of at most 200 characters.
constexpr std::size_t longest_drawing_word = 256;

std::string unquoted(std::string_view word)
{
    // The copy is unquoted in place, then cut at its new terminator, because remove_aspas only
    // moves the zero and leaves the string's length unchanged.
    std::string text(word);
    remove_aspas(text.data());
    text.resize(std::char_traits<char>::length(text.c_str()));
    return text;
}

// The values of one node block, each converted as soon as its word is read.
struct node_values {
    int id;
    std::string cla, subcla, label, fill, line, type;
    int nasc, morte;
    double x, y, w, h, line_width, width;
};

// Reads one drawing GML file into a drawing, word by word in the order the
// layout builder writes them. Keys are taken by their place; the words that
// open a block or close the graph are compared, every read is checked, and a
// block is stored only once it has been read whole.
class drawing_reader {
public:
    drawing_reader(graph_gml& G, const char* file_name) : G_(G), name_(file_name) {}

    drawing_reading read()
    {
        try {
            return read_file();
        } catch (const std::bad_alloc&) {
            std::printf("Error reading %s: not enough memory\n", name_);
            clear_drawing();
            return drawing_reading::out_of_memory;
        }
    }

private:
    drawing_reading read_file()
    {
        // Words longer than longest_drawing_word are refused.
        switch (words_.open(name_, longest_drawing_word)) {
            case file_opening::cannot_open:
                std::printf("Error opening %s\n", name_);
                return drawing_reading::not_opened;
            case file_opening::not_regular:
                return damaged("not a regular file");
            case file_opening::out_of_memory:
                // A lack of memory is rethrown so that the single handler in read prints the
                // message and empties the drawing.
                throw std::bad_alloc();
            default:
                break;
        }
        std::string_view word;
        // Every word before the first "node" is skipped, the graph header included; a file with no
        // node block is damaged.
        do {
            if (!words_.next(word))
                return damaged(words_.ran_out() ? "no node" : failed_read("before the first node"));
        } while (word != "node");

        int nodes = 0;
        int edges = 0;
        for (;;) {
            // Node blocks are accepted only until the first edge block; a "node" after an edge
            // falls through to the unknown-word case.
            if (word == "node" && edges == 0) {
                if (!read_node())
                    return drawing_reading::damaged;
                ++nodes;
            } else if (word == "edge") {
                if (!read_edge())
                    return drawing_reading::damaged;
                ++edges;
            } else if (word == "]") {
                break;
            } else {
                return damaged("an unknown word after " + last_block(edges));
            }
            if (!words_.next(word))
                return damaged(failed_read(words_.ran_out() ? "before the graph's closing bracket"
                                                            : "after " + last_block(edges)));
        }
        // After the closing bracket the file must simply end: another word, or a read error
        // instead of the end of the file, counts as damage.
        if (words_.next(word))
            return damaged("more after the graph's closing bracket");
        if (!words_.ran_out())
            return damaged(failed_read("after the graph's closing bracket"));
        // Setting the counts and indexes only here means a partly read drawing never carries them.
        G_.num_nodes = nodes;
        G_.num_edges = edges;
        G_.index_drawing();
        return drawing_reading::read;
    }

    // "node block 3": a block by its kind and its place among the blocks of that kind.
    static std::string block_place(const char* kind, std::size_t place)
    {
        return std::string(kind) + " block " + std::to_string(place);
    }

    // The last block read: an edge block once this read has read one, else a node block.
    std::string last_block(int edges) const
    {
        // Called only after at least one block has been stored, so size() - 1 is the place of the
        // last block.
        return edges == 0 ? block_place("node", G_.node_id.size() - 1) : block_place("edge", G_.edge_source.size() - 1);
    }

    bool word(std::string& text)
    {
        std::string_view w;
        if (!words_.next(w))
            return false;
        text.assign(w);
        return true;
    }

    bool quoted(std::string& text)
    {
        std::string_view w;
        if (!words_.next(w))
            return false;
        text = unquoted(w);
        return true;
    }

    // The first two characters of the template's class word, after its opening quote.
    bool class_code(std::string& cla)
    {
        std::string_view w;
        if (!words_.next(w))
            return false;
        // Keeps the two characters after the opening quote; a word of two characters gives one.
        cla.assign(w.substr(1, 2));
        return true;
    }

    // The leading integer of a word cut to its first `length` characters.
    bool leading(int& value, std::size_t length)
    {
        std::string_view w;
        if (!words_.next(w))
            return false;
        // Only the first `length` characters reach leading_int; npos passes the whole word.
        value = leading_int(w.substr(0, length));
        return true;
    }

    bool read_node()
    {
        node_values v;
        // The skips step over the keys and brackets at their fixed places, so a miscount here
        // shifts every later value.
        bool whole = words_.skip(2) && words_.next_int(v.id)                   // [ id
                     && words_.skip(1) && class_code(v.cla) && word(v.subcla)  // template
                     && leading(v.nasc, std::string_view::npos) && leading(v.morte, 5) && words_.skip(1)
                     && quoted(v.label)                          // label
                     && words_.skip(3) && words_.next_real(v.x)  // graphics [ x
                     && words_.skip(1) && words_.next_real(v.y) && words_.skip(1) && words_.next_real(v.w)
                     && words_.skip(1) && words_.next_real(v.h) && words_.skip(1) && quoted(v.fill) && words_.skip(1)
                     && quoted(v.line) && words_.skip(5) && words_.next_real(v.line_width)  // pattern stipple lineWidth
                     && words_.skip(1) && quoted(v.type) && words_.skip(1) && words_.next_real(v.width)
                     && words_.skip(2);  // ] ]
        if (!whole)
            return refuse_broken("node", G_.node_id.size());
        // Ids must run 0, 1, 2 and so on in file order. A node's id then equals its position, and
        // edges can name nodes by position.
        if (v.id != static_cast<int>(G_.node_id.size()))
            return refuse("node id " + std::to_string(v.id) + " where " + std::to_string(G_.node_id.size())
                          + " was expected");

        // If memory runs out partway through these pushes, the vectors end up with unequal
        // lengths; the handler in read then empties the whole drawing.
        G_.node_id.push_back(v.id);
        G_.node_label.push_back(std::move(v.label));
        G_.node_x.push_back(v.x);
        G_.node_y.push_back(v.y);
        G_.node_w.push_back(v.w);
        G_.node_h.push_back(v.h);
        G_.node_fill.push_back(std::move(v.fill));
        G_.node_line.push_back(std::move(v.line));
        G_.node_cla.push_back(std::move(v.cla));
        G_.node_subcla.push_back(std::move(v.subcla));
        G_.node_nasc.push_back(v.nasc);
        G_.node_morte.push_back(v.morte);
        G_.node_lineWidth.push_back(v.line_width);
        // node_is_man is taken from the shape before type is moved out below.
        G_.node_is_man.push_back(v.type == "rectangle");
        G_.node_type.push_back(std::move(v.type));
        G_.node_width.push_back(v.width);
        return true;
    }

    bool read_edge()
    {
        int source, target;
        double line_width;
        std::string_view word;
        bool whole = words_.skip(2) && words_.next_int(source)  // [ source
                     && words_.skip(1) && words_.next_int(target) && words_.skip(9)
                     && words_.next_real(line_width)  // graphics .. lineWidth
                     && words_.next(word);
        if (!whole)
            return refuse_broken("edge", G_.edge_source.size());
        // Edges may name only nodes already read; since every node block comes before the edge
        // blocks, that means any node of the file.
        if (!names_node(source) || !names_node(target))
            return refuse("edge " + std::to_string(source) + " -> " + std::to_string(target) + " names no node");

        std::unique_ptr<double[]> points_x, points_y;
        int num_points = 0;
        // Bend points are read only when the word after lineWidth is Line. Otherwise that word
        // stands in the place of the fill key and is not compared, and num_points stays 0.
        if (word == "Line") {
            // The unique_ptrs free both arrays on any refusal below.
            points_x.reset(new double[MAX_POINTS_EDGES]);
            points_y.reset(new double[MAX_POINTS_EDGES]);
            if (!words_.skip(1) || !words_.next(word))  // [ point
                return refuse_broken("edge", G_.edge_source.size());
            // Each point block ends by reading the following word, so the loop stops at the first
            // word that is not "point".
            while (word == "point") {
                // One point too many empties the drawing; the false result makes read_file report
                // the file as damaged.
                if (num_points == MAX_POINTS_EDGES) {
                    std::printf("Error: const MAX_POINTS_EDGES isn't enought.\n");
                    return clear_drawing();
                }
                bool point = words_.skip(2) && words_.next_real(points_x[num_points])  // [ x
                             && words_.skip(1) && words_.next_real(points_y[num_points]) && words_.skip(1)
                             && words_.next(word);  // ] next
                if (!point)
                    return refuse_broken("edge", G_.edge_source.size());
                ++num_points;
            }
            // Skips the fill key that follows the bend points.
            if (!words_.skip(1))  // fill
                return refuse_broken("edge", G_.edge_source.size());
        }
        std::string fill;
        if (!quoted(fill) || !words_.skip(2))  // colour ] ]
            return refuse_broken("edge", G_.edge_source.size());

        G_.edge_source.push_back(source);
        G_.edge_target.push_back(target);
        G_.edge_lineWidth.push_back(line_width);
        G_.edge_num_points.push_back(num_points);
        // The drawing owns the arrays from the moment its vectors hold them.
        G_.edge_points_x.push_back(nullptr);
        G_.edge_points_x.back() = points_x.release();
        G_.edge_points_y.push_back(nullptr);
        G_.edge_points_y.back() = points_y.release();
        G_.edge_fill.push_back(std::move(fill));
        return true;
    }

    bool names_node(int id) const { return id >= 0 && id < static_cast<int>(G_.node_id.size()); }

    // Why the last read failed, at `where`.
    std::string failed_read(const std::string& where) const
    {
        switch (words_.why_failed()) {
            case word_reader::failure::ran_out:
                return "the file ends " + where;
            case word_reader::failure::too_long:
                return "a word of more than " + std::to_string(longest_drawing_word) + " characters " + where;
            case word_reader::failure::read_error:
                return std::string("a read error (") + std::strerror(words_.error()) + ") " + where;
            default:
                // Any other failure is a word that did not parse as the number its place asks for.
                return "a malformed number " + where;
        }
    }

    // A block that could not be read whole.
    bool refuse_broken(const char* block, std::size_t position)
    {
        // "inside" when the file ended within the block, "in" for any other failure.
        return refuse(failed_read((words_.ran_out() ? "inside " : "in ") + block_place(block, position)));
    }

    drawing_reading damaged(const std::string& problem)
    {
        refuse(problem);
        return drawing_reading::damaged;
    }

    bool refuse(const std::string& problem)
    {
        std::printf("Error reading %s: %s\n", name_, problem.c_str());
        // Always returns false, so callers return its result as a failed read.
        return clear_drawing();
    }

    bool clear_drawing()
    {
        G_.clear_gml();
        G_.num_nodes = 0;
        G_.num_edges = 0;
        return false;
    }

    graph_gml& G_;
    const char* name_;
    word_reader words_;
};

}  // namespace

graph_gml::graph_gml(std::string file_gml) : graph_gml()
{
    // The outcome is dropped; an unreadable or damaged file leaves an empty drawing with both
    // counts 0.
    drawing_reader(*this, file_gml.c_str()).read();
}

drawing_reading graph_gml::read_gml(char* file_gml)
{
    // An empty name is reported as not opened, with no message and no attempt to open it.
    if (file_gml[0] == '\0')
        return drawing_reading::not_opened;
    return drawing_reader(*this, file_gml).read();
}
