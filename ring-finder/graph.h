#ifndef CYCLOR_GRAPH_H
#define CYCLOR_GRAPH_H

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The society as a graph: one vertex per individual (its record's position in the society
// file) and one arc from each parent to each child.
class GRAPH {
public:
    int num_vertices = 0;
    int num_arcs = 0;
    std::vector<std::vector<int>> in_list;  // parents of each vertex, in the order the arcs were added
    std::vector<int> in_degree;
    std::vector<std::vector<int>> out_list;  // children of each vertex, in the file order of their records
    std::vector<int> out_degree;
    std::vector<int> ind;      // individual number of each vertex
    std::vector<char> gender;  // 'm' male, any other character female
    std::vector<std::string> cla;
    std::vector<std::string> subcla;
    std::vector<int> nasc;
    std::vector<int> morte;

    void alloc_mem_graph(int n);
    void dealloc_graph();

    // Indexes the individual numbers and formats their texts; every reader calls it once `ind`
    // is filled.
    void index_individuals();
    // Lowest vertex whose individual number is `number`, or -1.
    int find_individual(int number) const;
    // The individual number of v as a member of a ring's walk ("%04d ") and as a plain number ("%d"),
    // each formatted once.
    std::string_view member_text(int v) const { return text_of(2 * v); }
    std::string_view number_text(int v) const { return text_of(2 * v + 1); }

    void add_arc(int p, int c);
    // At least one arc p -> c. Read from the child lists: no table of n x n cells is kept.
    bool adjacency(int p, int c) const;

    // Readers of the society file and of further layouts; each stops the program on any failure
    // and expects a graph that no reader has filled. The program runs only the first; the others
    // and the dump lie in further/.
    void read_graph_with_cla(const std::string& name);
    // Arc-list file: n and m, then m arcs "tail head" as vertices.
    void read_graph(const std::string& name);
    // Society file without class fields: records "ind father mother gender".
    void read_graph_(const std::string& name);
    // Records "ind gender cla subcla nasc morte", then m pairs "parent child" as individual numbers.
    void read_graph_with_cla_multi_parents(const std::string& name);

    // Writes the graph to standard output in the layout read_graph_with_cla_multi_parents reads.
    void print_graph() const;

private:
    void index_numbers();
    void format_texts();
    std::string_view text_of(int k) const
    {
        return std::string_view(texts_.data() + text_first_[k], text_first_[k + 1] - text_first_[k]);
    }

    // The lowest vertex of each individual number: a table indexed by number - lowest_number_ when
    // the numbers lie close together, else (number, vertex) pairs in the order of the numbers.
    int lowest_number_ = 0;
    std::vector<int> vertex_by_number_;
    std::vector<std::pair<int, int>> numbered_vertices_;
    std::string texts_;                    // member text and plain text of each vertex in turn
    std::vector<std::size_t> text_first_;  // where each text starts, and one past the last
};

#endif
