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
    keep_target_marks keep;  // the paths of every junction go to a and to b
    std::vector<chain_paths> chains;
    for (int s : junction->junctions(a, b))
        chains.push_back(build_chain(graph, s, a, b));
    return chains;
}

void chain_store::size_for(const JUNCTION* junction)
{
    if (built_.empty()) {
        kept_at_.assign(2 * junction->cell_partner.size(), 0);
        built_.assign(junction->cell_partner.size(), false);
    }
}

const std::vector<chain_paths>& chain_store::chains(const GRAPH* graph, const JUNCTION* junction, int a, int b)
{
    static const std::vector<chain_paths> none;
    const std::ptrdiff_t cell = junction->stored_cell(a, b);
    if (cell == -1)
        return none;
    size_for(junction);
    const std::size_t place = 2 * static_cast<std::size_t>(cell) + (a < b ? 0 : 1);
    if (kept_at_[place] == 0) {
        kept_.push_back(build_chains(graph, junction, a, b));
        kept_for_.push_back(place);
        kept_at_[place] = static_cast<std::uint32_t>(kept_.size());
        for (const chain_paths& c : kept_.back()) {
            kept_size_ += 64;
            for (const PATHS* to : {&c.to_first, &c.to_second})
                for (int p = 0; p < to->num_paths; ++p)
                    kept_size_ += 8 + to->paths[p].size();
        }
        built_[static_cast<std::size_t>(cell)] = true;
    }
    return kept_[kept_at_[place] - 1];
}

void chain_store::make_sure_built(const GRAPH* graph, const JUNCTION* junction, int a, int b)
{
    const std::ptrdiff_t cell = junction->stored_cell(a, b);
    if (cell == -1)
        return;
    size_for(junction);
    if (built_[static_cast<std::size_t>(cell)])
        return;
    // Counted rather than sought; a pair past the limit is built, which stops the run as it would.
    for (int s : junction->junctions(a, b))
        if (too_many_paths(graph, s, a) || too_many_paths(graph, s, b))
            chains(graph, junction, a, b);
    built_[static_cast<std::size_t>(cell)] = true;
}

void chain_store::trim()
{
    if (kept_size_ <= bound_)
        return;
    for (std::size_t place : kept_for_)
        kept_at_[place] = 0;
    kept_.clear();
    kept_for_.clear();
    kept_size_ = 0;
}

const std::array<std::uint32_t, 3>& chain_choice::formatted(const GRAPH* graph) const
{
    if (chain->text_first.empty())
        chain->text_first.resize(chain->sound.size());
    std::array<std::uint32_t, 3>& first = chain->text_first[index];
    if (first[2] == 0) {  // a chain has at least one member
        auto [p, q] = chain->sound[index];
        std::string& texts = chain->texts;
        first[0] = static_cast<std::uint32_t>(texts.size());
        chain->to_first.append_members(texts, graph, p, &chain->to_second, q);
        first[1] = static_cast<std::uint32_t>(texts.size());
        chain->to_first.append_letters(texts, graph, p, &chain->to_second, q);
        first[2] = static_cast<std::uint32_t>(texts.size());
    }
    return first;
}

std::string_view chain_choice::members(const GRAPH* graph) const
{
    const auto& first = formatted(graph);
    return std::string_view(chain->texts).substr(first[0], first[1] - first[0]);
}

std::string_view chain_choice::letters(const GRAPH* graph) const
{
    const auto& first = formatted(graph);
    return std::string_view(chain->texts).substr(first[1], first[2] - first[1]);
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

ring_frame::ring_frame(const GRAPH* graph, const int* ends, int n) : n_(n)
{
    // The closing marriage, then the middle ones in walk order, each from the end the walk leaves.
    marriages_ += graph->number_text(ends[0]);
    marriages_ += " - ";
    marriages_ += graph->number_text(ends[2 * n - 1]);
    for (int c = 1; c < n; ++c) {
        marriages_ += ' ';
        marriages_ += graph->number_text(ends[2 * c - 1]);
        marriages_ += " - ";
        marriages_ += graph->number_text(ends[2 * c]);
    }
    marriages_ += '\n';
    static const char* const labels[3][2] = {{" u ", " v "}, {" x ", " y "}, {" w ", " z "}};
    for (int c = 0; c < n; ++c) {
        chain_ends_[c] += labels[c][0];
        chain_ends_[c] += graph->number_text(ends[2 * c]);
        chain_ends_[c] += labels[c][1];
        chain_ends_[c] += graph->number_text(ends[2 * c + 1]);
    }
    spouses_ = "||";
    for (int c = n - 1; c > 0; --c)
        for (int end : {ends[2 * c - 1], ends[2 * c]}) {
            spouses_ += ' ';
            spouses_ += graph->number_text(end);
        }
    for (int end : {ends[0], ends[2 * n - 1]}) {
        spouses_ += ' ';
        spouses_ += graph->number_text(end);
    }
    spouses_ += '\n';
}

void ring_frame::append_heading(std::string& out, const GRAPH* graph, const chain_choice* chains) const
{
    static const std::string_view junction_labels[3] = {"s1 ", " s2 ", " s3 "};
    out += marriages_;
    for (int c = 0; c < n_; ++c) {
        out += junction_labels[c];
        out += graph->number_text(chains[c].chain->s);
        out += chain_ends_[c];
    }
    out += '\n';
}
