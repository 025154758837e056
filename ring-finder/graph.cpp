#include "graph.h"

#include "number_writer.h"
#include "society_records.h"

#include <algorithm>
#include <cstring>

namespace {

// Individual numbers that spread over at most this many numbers per vertex are found through a table.
constexpr long long slots_per_vertex = 4;
// The member text and the plain text of the longest number, "-2147483648 " and "-2147483648".
constexpr std::size_t longest_texts = 23;

bool read_record(field_scanner& in, society_record& r)
{
    return in.read_int(r.ind) && in.read_char(r.gender) && in.read_int(r.father) && in.read_int(r.mother)
           && in.read_token(r.cla) && in.read_token(r.subcla) && in.read_int(r.nasc) && in.read_int(r.morte);
}

}  // namespace

void GRAPH::alloc_mem_graph(int n)
{
    std::size_t size = static_cast<std::size_t>(n);
    in_list = std::vector<std::vector<int>>(size);  // empty rows, made without copying one
    out_list = std::vector<std::vector<int>>(size);
    in_degree.assign(size, 0);
    out_degree.assign(size, 0);
    ind.assign(size, 0);
    gender.assign(size, '-');
    cla.assign(size, std::string());
    subcla.assign(size, std::string());
    nasc.assign(size, 0);
    morte.assign(size, 0);
}

void GRAPH::dealloc_graph()
{
    in_list = {};
    out_list = {};
    in_degree = {};
    out_degree = {};
    ind = {};
    gender = {};
    cla = {};
    subcla = {};
    nasc = {};
    morte = {};
    vertex_by_number_ = {};
    numbered_vertices_ = {};
    texts_ = {};
    text_first_ = {};
}

void GRAPH::index_individuals()
{
    index_numbers();
    format_texts();
}

void GRAPH::index_numbers()
{
    vertex_by_number_.clear();
    numbered_vertices_.clear();
    if (ind.empty())
        return;
    const auto [lowest, highest] = std::minmax_element(ind.begin(), ind.end());
    lowest_number_ = *lowest;
    const long long span = static_cast<long long>(*highest) - *lowest + 1;
    if (span <= slots_per_vertex * static_cast<long long>(ind.size())) {
        vertex_by_number_.assign(static_cast<std::size_t>(span), -1);
        for (int v = 0; v < static_cast<int>(ind.size()); ++v) {
            int& slot = vertex_by_number_[static_cast<std::size_t>(static_cast<long long>(ind[v]) - lowest_number_)];
            if (slot == -1)  // a repeated number keeps its first vertex
                slot = v;
        }
        return;
    }
    numbered_vertices_.reserve(ind.size());
    for (int v = 0; v < static_cast<int>(ind.size()); ++v)
        numbered_vertices_.emplace_back(ind[v], v);
    // By number, then by vertex: the first pair of each number holds its lowest vertex.
    std::sort(numbered_vertices_.begin(), numbered_vertices_.end());
    numbered_vertices_.erase(std::unique(numbered_vertices_.begin(), numbered_vertices_.end(),
                                         [](const auto& a, const auto& b) { return a.first == b.first; }),
                             numbered_vertices_.end());
}

void GRAPH::format_texts()
{
    // Written in place into room for the longest texts, then cut to what was written.
    texts_.resize(ind.size() * longest_texts);
    text_first_.resize(2 * ind.size() + 1);
    char* const first = texts_.data();
    char* out = first;
    const auto put = [&out](std::string_view text) {
        std::memcpy(out, text.data(), text.size());
        out += text.size();
    };
    text_first_[0] = 0;
    for (std::size_t v = 0; v < ind.size(); ++v) {
        char room[number_room];
        const std::string_view member = format_number(room, ind[v], 4, '0');
        put(member);
        *out++ = ' ';
        text_first_[2 * v + 1] = static_cast<std::size_t>(out - first);
        const bool padded = ind[v] > -100 && ind[v] < 1000;  // else the plain text is the member's
        put(padded ? format_number(room, ind[v], 0, ' ') : member);
        text_first_[2 * v + 2] = static_cast<std::size_t>(out - first);
    }
    texts_.resize(static_cast<std::size_t>(out - first));
}

int GRAPH::find_individual(int number) const
{
    if (!vertex_by_number_.empty()) {
        const long long slot = static_cast<long long>(number) - lowest_number_;
        return slot >= 0 && slot < static_cast<long long>(vertex_by_number_.size())
                   ? vertex_by_number_[static_cast<std::size_t>(slot)]
                   : -1;
    }
    auto found = std::lower_bound(numbered_vertices_.begin(), numbered_vertices_.end(), number,
                                  [](const std::pair<int, int>& pair, int n) { return pair.first < n; });
    return found != numbered_vertices_.end() && found->first == number ? found->second : -1;
}

void GRAPH::add_arc(int p, int c)
{
    in_list[c].push_back(p);
    ++in_degree[c];
    out_list[p].push_back(c);
    ++out_degree[p];
    ++num_arcs;
}

bool GRAPH::adjacency(int p, int c) const
{
    return std::find(out_list[p].begin(), out_list[p].end(), c) != out_list[p].end();
}

void GRAPH::read_graph_with_cla(const std::string& name)
{
    field_scanner in(field_scanner::load_or_stop(name));
    int n = in.read_count_or_stop("fscanf (in, \"%d \", &n) == 1", "n", name);
    std::vector<society_record> records = read_records(
        in, n, read_record,
        "fscanf (in, \"%d %c %d %d %s %s %d %d \", &ind, &gender, &father, &mother, cla, subcla, &nasc, &morte) == 8",
        name);
    store_individuals(*this, records);
    // Parents may stand anywhere in the file, so the arcs wait for every number to be known.
    link_parents(*this, records, name);
}
