#include "chains.h"

namespace {

// The members of one path, stamped so that nothing needs clearing before the next path.
std::vector<std::uint64_t> path_mark;
std::uint64_t marked_path = 0;

void mark_path(const GRAPH* graph, const std::vector<int>& path)
{
    if (path_mark.size() != static_cast<std::size_t>(graph->num_vertices))
        path_mark.assign(static_cast<std::size_t>(graph->num_vertices), 0);
    ++marked_path;
    for (int v : path)
        path_mark[v] = marked_path;
}

// The sound choices of c: the path to the first end is marked and the path to the second end
// tested against it, the junction aside.
void find_sound_choices(const GRAPH* graph, chain_paths& c)
{
    for (int p = 0; p < c.to_first.num_paths; ++p) {
        mark_path(graph, c.to_first.paths[p]);
        for (int q = 0; q < c.to_second.num_paths; ++q) {
            bool meet = false;
            for (int v : c.to_second.paths[q])
                meet = meet || (path_mark[v] == marked_path && v != c.s);
            if (!meet)
                c.sound.push_back({p, q});
        }
    }
}

}  // namespace

chain_paths build_chain(const GRAPH* graph, int s, int a, int b)
{
    chain_paths c{s, {}, {}, {}, {}, {}};
    c.to_first.alloc_paths();
    c.to_first.all_simple_paths(graph, s, a);
    c.to_second.alloc_paths();
    c.to_second.all_simple_paths(graph, s, b);
    find_sound_choices(graph, c);
    return c;
}

std::vector<chain_paths> build_chains(const GRAPH* graph, const JUNCTION* junction, int a, int b)
{
    std::vector<chain_paths> chains;
    for (int s : junction->junctions(a, b))
        chains.push_back(build_chain(graph, s, a, b));
    return chains;
}

void chain_choice::format(const GRAPH* graph) const
{
    if (chain->member_texts.empty()) {
        chain->member_texts.resize(chain->sound.size());
        chain->letter_texts.resize(chain->sound.size());
    }
    if (chain->member_texts[index].empty()) {  // a chain has at least one member
        auto [p, q] = chain->sound[index];
        chain->to_first.append_members(chain->member_texts[index], graph, p, &chain->to_second, q);
        chain->to_first.append_letters(chain->letter_texts[index], graph, p, &chain->to_second, q);
    }
}

const std::string& chain_choice::members(const GRAPH* graph) const
{
    format(graph);
    return chain->member_texts[index];
}

const std::string& chain_choice::letters(const GRAPH* graph) const
{
    format(graph);
    return chain->letter_texts[index];
}

char chain_choice::marriage_letter(const GRAPH* graph) const
{
    return ::marriage_letter(graph, chain->to_second.t);
}

void placed_chains::place(const GRAPH* graph, int level, const chain_choice& c)
{
    if (mark_.size() != static_cast<std::size_t>(graph->num_vertices))
        mark_.assign(static_cast<std::size_t>(graph->num_vertices), 0);
    at_level_[level] = ++placements_;
    for (const std::vector<int>* path : {&c.to_first(), &c.to_second()})
        for (int v : *path)
            mark_[v] = placements_;
}

bool placed_chains::meets(int level, const chain_choice& c) const
{
    for (const std::vector<int>* path : {&c.to_first(), &c.to_second()})
        for (int v : *path)
            for (int l = 0; l < level; ++l)
                if (mark_[v] == at_level_[l])
                    return true;
    return false;
}

void append_ring_heading(std::string& out, const GRAPH* graph, const chain_choice* chains, const int* ends, int n)
{
    // The closing marriage, then the middle ones in walk order, each from the end the walk leaves.
    out += graph->number_text(ends[0]);
    out += " - ";
    out += graph->number_text(ends[2 * n - 1]);
    for (int c = 1; c < n; ++c) {
        out += ' ';
        out += graph->number_text(ends[2 * c - 1]);
        out += " - ";
        out += graph->number_text(ends[2 * c]);
    }
    out += '\n';
    static const char* const labels[3][3] = {{"s1 ", " u ", " v "}, {"s2 ", " x ", " y "}, {"s3 ", " w ", " z "}};
    for (int c = 0; c < n; ++c) {
        if (c > 0)
            out += ' ';
        out += labels[c][0];
        out += graph->number_text(chains[c].chain->s);
        out += labels[c][1];
        out += graph->number_text(ends[2 * c]);
        out += labels[c][2];
        out += graph->number_text(ends[2 * c + 1]);
    }
    out += '\n';
}
