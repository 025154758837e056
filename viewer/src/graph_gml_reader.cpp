#include "graph_gml.h"
#include "word_reader.h"

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

void remove_aspas(char* word2)
{
    if (word2[0] == '\0')
        return;
    char* from = word2 + 1;
    char* to = word2;
    while (*from != '\0' && *from != '"')
        *to++ = *from++;
    *to = '\0';
}

namespace {

std::string unquoted(std::string_view word)
{
    std::string text(word);
    remove_aspas(text.data());
    text.resize(std::char_traits<char>::length(text.c_str()));
    return text;
}

// Reads one drawing GML file into a drawing, word by word in the order the
// layout builder writes them. Keys are taken by their place; every read is
// checked, and a block is stored only once it has been read whole.
class drawing_reader {
public:
    drawing_reader(graph_gml& G, const char* file_name) : G_(G), name_(file_name) {}

    bool read()
    {
        if (!words_.open(name_)) {
            std::printf("Error opening %s\n", name_);
            return true;
        }
        std::string_view word;
        do {
            if (!words_.next(word))
                return reject("no node");
        } while (word != "node");

        int nodes = 0;
        bool more = true;
        while (more && word == "node") {
            if (!read_node())
                return false;
            ++nodes;
            more = words_.next(word);
        }
        int edges = 0;
        while (more && word == "edge") {
            if (!read_edge())
                return false;
            ++edges;
            more = words_.next(word);
        }
        G_.num_nodes = nodes;
        G_.num_edges = edges;
        G_.index_drawing();
        return true;
    }

private:
    bool read_node()
    {
        int id;
        std::string_view cla, subcla, nasc, morte, label, fill, line, type;
        double x, y, w, h, line_width, width;
        bool whole = words_.skip(2) && words_.next_int(id)  // [ id
                     && words_.skip(1) && words_.next(cla) && words_.next(subcla) && words_.next(nasc)
                     && words_.next(morte)                     // template
                     && words_.skip(1) && words_.next(label)   // label
                     && words_.skip(3) && words_.next_real(x)  // graphics [ x
                     && words_.skip(1) && words_.next_real(y) && words_.skip(1) && words_.next_real(w) && words_.skip(1)
                     && words_.next_real(h) && words_.skip(1) && words_.next(fill) && words_.skip(1)
                     && words_.next(line) && words_.skip(5)
                     && words_.next_real(line_width)  // pattern stipple lineWidth
                     && words_.skip(1) && words_.next(type) && words_.skip(1) && words_.next_real(width)
                     && words_.skip(2);  // ] ]
        if (!whole)
            return reject_broken("node", G_.node_id.size());
        if (id != static_cast<int>(G_.node_id.size()))
            return reject("node id " + std::to_string(id) + " where " + std::to_string(G_.node_id.size())
                          + " was expected");

        G_.node_id.push_back(id);
        G_.node_label.push_back(unquoted(label));
        G_.node_x.push_back(x);
        G_.node_y.push_back(y);
        G_.node_w.push_back(w);
        G_.node_h.push_back(h);
        G_.node_fill.push_back(unquoted(fill));
        G_.node_line.push_back(unquoted(line));
        G_.node_cla.push_back(std::string(cla.substr(1, 2)));
        G_.node_subcla.push_back(std::string(subcla));
        G_.node_nasc.push_back(leading_int(nasc));
        G_.node_morte.push_back(leading_int(morte.substr(0, 5)));
        G_.node_lineWidth.push_back(line_width);
        G_.node_type.push_back(unquoted(type));
        G_.node_is_man.push_back(G_.node_type.back() == "rectangle");
        G_.node_width.push_back(width);
        return true;
    }

    bool read_edge()
    {
        int source, target;
        double line_width;
        std::string_view word, fill;
        bool whole = words_.skip(2) && words_.next_int(source)  // [ source
                     && words_.skip(1) && words_.next_int(target) && words_.skip(9)
                     && words_.next_real(line_width)  // graphics .. lineWidth
                     && words_.next(word);
        if (!whole)
            return reject_broken("edge", G_.edge_source.size());
        if (!names_node(source) || !names_node(target))
            return reject("edge " + std::to_string(source) + " -> " + std::to_string(target) + " names no node");

        std::unique_ptr<double[]> points_x, points_y;
        int num_points = 0;
        if (word == "Line") {
            points_x.reset(new double[MAX_POINTS_EDGES]);
            points_y.reset(new double[MAX_POINTS_EDGES]);
            if (!words_.skip(1) || !words_.next(word))  // [ point
                return reject_broken("edge", G_.edge_source.size());
            while (word == "point") {
                if (num_points == MAX_POINTS_EDGES) {
                    std::printf("Error: const MAX_POINTS_EDGES isn't enought.\n");
                    return reject_quietly();
                }
                bool point = words_.skip(2) && words_.next_real(points_x[num_points])  // [ x
                             && words_.skip(1) && words_.next_real(points_y[num_points]) && words_.skip(1)
                             && words_.next(word);  // ] next
                if (!point)
                    return reject_broken("edge", G_.edge_source.size());
                ++num_points;
            }
            if (!words_.skip(1))  // fill
                return reject_broken("edge", G_.edge_source.size());
        }
        if (!words_.next(fill) || !words_.skip(2))  // colour ] ]
            return reject_broken("edge", G_.edge_source.size());

        G_.edge_source.push_back(source);
        G_.edge_target.push_back(target);
        G_.edge_lineWidth.push_back(line_width);
        G_.edge_num_points.push_back(num_points);
        G_.edge_points_x.push_back(points_x.release());
        G_.edge_points_y.push_back(points_y.release());
        G_.edge_fill.push_back(unquoted(fill));
        return true;
    }

    bool names_node(int id) const { return id >= 0 && id < static_cast<int>(G_.node_id.size()); }

    // A block that could not be read whole: cut off, or a value that is not a number.
    bool reject_broken(const char* block, std::size_t position)
    {
        std::string where = std::string(block) + " block " + std::to_string(position);
        return reject(words_.ran_out() ? "the file ends inside " + where : "a malformed number in " + where);
    }

    bool reject(const std::string& problem)
    {
        std::printf("Error reading %s: %s\n", name_, problem.c_str());
        return reject_quietly();
    }

    bool reject_quietly()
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
    drawing_reader(*this, file_gml.c_str()).read();
}

bool graph_gml::read_gml(char* file_gml)
{
    if (file_gml[0] == '\0')
        return true;
    return drawing_reader(*this, file_gml).read();
}
