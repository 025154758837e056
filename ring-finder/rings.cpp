#include "rings.h"

#include "chains.h"
#include "check.h"
#include "field_scanner.h"
#include "number_writer.h"
#include "paths.h"

#include <algorithm>
#include <iterator>
#include <optional>

long long num_per = 0;

namespace {

// The chains of the ring being put together in an orientation.
placed_chains ring_chains;

// The path sets kept for the orientations (kept_chains); null when an orientation runs on its own.
chain_store* search_chains = nullptr;

// Writes one ring of n chains (1 to 3) of an orientation: the marriages, the junctions and the
// members of the chains to the vis file; the ring number and the letters of the chains, each but
// the last followed by its marriage letter, to the rel file; the ring number, the members and the
// spouses to the per file.
void write_ring(const GRAPH* graph, const ring_frame& frame, const chain_choice* chains, int n)
{
    std::string& vis = arq_out_1.pending;
    std::string& rel = arq_out_2.pending;
    std::string& per = arq_out_3.pending;
    frame.append_heading(vis, graph, chains);
    number_ring(2 * n + 1);
    for (int c = 0; c < n; ++c) {
        const std::string_view members = chains[c].members(graph);
        vis += members;
        per += members;
        rel += chains[c].letters(graph);
        if (c + 1 < n)
            rel += chains[c].marriage_letter(graph);
    }
    vis += '\n';
    rel += '\n';
    per += frame.spouses();
}

// The two spouses of a marriage as vertices, in the order a ring's walk crosses it.
struct crossing {
    int enter;
    int leave;
};

crossing crossed(const couple& spouses, bool from_wife)
{
    return from_wife ? crossing{spouses.wife, spouses.husband} : crossing{spouses.husband, spouses.wife};
}

// Two marriages with four different spouses. Others close no ring together: one chain would join
// a spouse with himself, which has no junction, or two chains would share that spouse.
bool apart(const couple& a, const couple& b)
{
    return a.husband != a.wife && b.husband != b.wife && a.husband != b.husband && a.husband != b.wife
           && a.wife != b.husband && a.wife != b.wife;
}

// Which spouses of two marriages have junctions: bit 2a + b for spouse a of the first and spouse b
// of the second, 0 the husband and 1 the wife.
unsigned joined_spouses(const JUNCTION* junction, const couple& first, const couple& second)
{
    const int of_first[] = {first.husband, first.wife};
    const int of_second[] = {second.husband, second.wife};
    unsigned mask = 0;
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b)
            if (!junction->junctions(of_first[a], of_second[b]).empty())
                mask |= 1u << (2 * a + b);
    return mask;
}

bool joined(unsigned mask, int a, int b)
{
    return (mask >> (2 * a + b) & 1u) != 0;
}

// The same joins seen from the second marriage.
unsigned transposed(unsigned mask)
{
    return (mask & 0b1001u) | (mask & 0b0010u) << 1 | (mask & 0b0100u) >> 1;
}

// The orientations of a triple of marriages whose three junction lists are not empty, one bit each
// in the order of the search (4 * order + 2 * first_from_wife + second_from_wife), from the joins
// of the closing marriage with the marriage j and with the marriage l, and of j with l.
unsigned open_orientations(unsigned closing_j, unsigned closing_l, unsigned j_l)
{
    static const std::vector<unsigned char> table = [] {
        std::vector<unsigned char> open(1 << 12, 0);
        for (unsigned key = 0; key < open.size(); ++key) {
            const unsigned cj = key & 15u, cl = key >> 4 & 15u, jl = key >> 8;
            // For each order of the middle marriages: the joins closing-first, first-second, closing-second.
            const unsigned orders[2][3] = {{cj, jl, cl}, {cl, transposed(jl), cj}};
            for (int order = 0; order < 2; ++order)
                for (int first_from_wife = 0; first_from_wife < 2; ++first_from_wife)
                    for (int second_from_wife = 0; second_from_wife < 2; ++second_from_wife)
                        if (joined(orders[order][0], 0, first_from_wife)
                            && joined(orders[order][1], 1 - first_from_wife, second_from_wife)
                            && joined(orders[order][2], 1, 1 - second_from_wife))
                            open[key] |=
                                static_cast<unsigned char>(1u << (4 * order + 2 * first_from_wife + second_from_wife));
        }
        return open;
    }();
    return table[closing_j | closing_l << 4 | j_l << 8];
}

// For each marriage, the other marriages one of whose spouses shares a junction with one of its
// spouses, ascending. A pair or triple of marriages without such links can close no ring.
std::vector<std::vector<int>> linked_weddings(const JUNCTION* junction, const std::vector<couple>& spouses)
{
    std::vector<std::vector<int>> weddings_of(static_cast<std::size_t>(junction->num_vertices));
    for (int m = 0; m < static_cast<int>(spouses.size()); ++m)
        for (int spouse : {spouses[m].husband, spouses[m].wife}) {
            std::vector<int>& of = weddings_of[spouse];
            if (of.empty() || of.back() != m)
                of.push_back(m);
        }
    std::vector<std::vector<int>> linked(spouses.size());
    for (int a = 0; a < junction->num_vertices; ++a) {
        if (weddings_of[a].empty())
            continue;
        for (std::size_t c = junction->row_first[a]; c < junction->row_first[a + 1]; ++c)
            for (int m1 : weddings_of[a])
                for (int m2 : weddings_of[junction->cell_partner[c]])
                    if (m1 != m2) {
                        linked[m1].push_back(m2);
                        linked[m2].push_back(m1);
                    }
    }
    for (auto& l : linked) {
        std::sort(l.begin(), l.end());
        l.erase(std::unique(l.begin(), l.end()), l.end());
    }
    return linked;
}

}  // namespace

kept_chains::kept_chains() : in_charge_(search_chains == nullptr)
{
    if (in_charge_)
        search_chains = &store_;
}

kept_chains::~kept_chains()
{
    if (in_charge_)
        search_chains = nullptr;
}

std::vector<wedding> read_weddings(const std::string& name)
{
    field_scanner in(field_scanner::load_or_stop(name));
    int n = in.read_count_or_stop("fscanf (in, \"%d \", &n) == 1", "n", name);
    std::vector<wedding> weddings;
    for (int i = 0; i < n; ++i) {
        wedding w;
        if (!(in.read_int(w.husband) && in.read_int(w.wife) && in.read_int(w.spare)))
            fail_check("fscanf (in, \"%d %d %d \", &weddings[i][0], &weddings[i][1], &weddings[i][2]) == 3",
                       record_place(name, i + 1));
        weddings.push_back(w);
    }
    return weddings;
}

std::vector<couple> couples_of(const GRAPH* graph, const std::vector<wedding>& weddings, const std::string& source)
{
    std::vector<couple> couples;
    couples.reserve(weddings.size());
    for (std::size_t i = 0; i < weddings.size(); ++i) {
        const struct {
            int number;
            const char* role;
        } spouses[] = {{weddings[i].husband, "husband"}, {weddings[i].wife, "wife"}};
        int vertex[2];
        for (int k = 0; k < 2; ++k) {
            vertex[k] = graph->find_individual(spouses[k].number);
            if (vertex[k] == -1)
                fail_check("-1 != k", record_place(source, static_cast<long>(i) + 1) + ": " + spouses[k].role + " "
                                          + std::to_string(spouses[k].number) + " names no individual");
        }
        couples.push_back({vertex[0], vertex[1]});
    }
    return couples;
}

void marriage_junctions(JUNCTION* junction, const GRAPH* graph, const std::vector<couple>& couples)
{
    std::vector<std::pair<int, int>> pairs;
    pairs.reserve(couples.size());
    for (const couple& c : couples)
        pairs.push_back({c.husband, c.wife});
    junction->dealloc_junctions();
    junction->junctions_of_pairs(graph, pairs);
}

void spouse_junctions(JUNCTION* junction, const GRAPH* graph, const std::vector<couple>& couples)
{
    std::vector<int> spouses;
    spouses.reserve(2 * couples.size());
    for (const couple& c : couples) {
        spouses.push_back(c.husband);
        spouses.push_back(c.wife);
    }
    junction->dealloc_junctions();
    junction->junctions_among(graph, spouses);
}

void begin_ring_kind(const char* word, std::initializer_list<ring_stream*> files)
{
    for (ring_stream* out : files) {
        out->pending += word;
        out->pending += '\n';
    }
    num_per = 0;
}

void number_ring(int width)
{
    for (ring_stream* out : {&arq_out_1, &arq_out_2, &arq_out_3})
        out->flush_when_full();
    ++num_per;
    for (ring_stream* out : {&arq_out_3, &arq_out_2}) {
        append_number(out->pending, num_per, width, ' ');
        out->pending += ": ";
    }
}

void A1C1(const GRAPH* graph, const JUNCTION* junction, const std::vector<wedding>& weddings)
{
    begin_ring_kind("A1C1", {&arq_out_1, &arq_out_2, &arq_out_3});
    for (const wedding& w : weddings) {
        // The vertices found for the spouses' numbers carry those numbers.
        const int ends[] = {graph->find_individual(w.husband), graph->find_individual(w.wife)};
        const ring_frame frame(graph, ends, 1);
        for_each_sound_choice_by_junction(graph, junction, ends[0], ends[1],
                                          [&](const chain_choice& c1) { write_ring(graph, frame, &c1, 1); });
    }
}

void variation(const GRAPH* graph, const JUNCTION* junction, int u, int v, int x, int y)
{
    chain_store own;
    chain_store& store = search_chains != nullptr ? *search_chains : own;
    store.trim();
    // Every path set of the orientation is built (or was, by an orientation before) before the first
    // test; with an empty junction list no ring can be written, and the others are only checked.
    if (junction->junctions(u, v).empty() || junction->junctions(x, y).empty()) {
        store.make_sure_built(graph, junction, u, v);
        store.make_sure_built(graph, junction, x, y);
        return;
    }
    const std::vector<chain_paths>& chains1 = store.chains(graph, junction, u, v);
    const std::vector<chain_paths>& chains2 = store.chains(graph, junction, x, y);
    const int ends[] = {u, v, x, y};
    std::optional<ring_frame> frame;  // formatted with the first ring
    for_each_sound_choice(chains1, [&](const chain_choice& c1) {
        ring_chains.place(graph, 0, c1);
        for_each_sound_choice(chains2, [&](const chain_choice& c2) {
            if (ring_chains.meets(1, c2))
                return;
            const chain_choice ring[] = {c1, c2};
            if (!frame)
                frame.emplace(graph, ends, 2);
            write_ring(graph, *frame, ring, 2);
        });
    });
}

void variation(const GRAPH* graph, const JUNCTION* junction, int u, int v, int x, int y, int w, int z)
{
    chain_store own;
    chain_store& store = search_chains != nullptr ? *search_chains : own;
    store.trim();
    const std::vector<chain_paths>& chains1 = store.chains(graph, junction, u, v);
    const std::vector<chain_paths>& chains2 = store.chains(graph, junction, x, y);
    const std::vector<chain_paths>& chains3 = store.chains(graph, junction, w, z);
    const int ends[] = {u, v, x, y, w, z};
    std::optional<ring_frame> frame;
    for_each_sound_choice(chains1, [&](const chain_choice& c1) {
        ring_chains.place(graph, 0, c1);
        for_each_sound_choice(chains2, [&](const chain_choice& c2) {
            if (ring_chains.meets(1, c2))
                return;
            ring_chains.place(graph, 1, c2);
            for_each_sound_choice(chains3, [&](const chain_choice& c3) {
                if (ring_chains.meets(2, c3))
                    return;
                const chain_choice ring[] = {c1, c2, c3};
                if (!frame)
                    frame.emplace(graph, ends, 3);
                write_ring(graph, *frame, ring, 3);
            });
        });
    });
}

void A2C2(const GRAPH* graph, const JUNCTION* junction, const std::vector<wedding>& weddings)
{
    begin_ring_kind("A2C2", {&arq_out_1, &arq_out_2, &arq_out_3});
    // Pairs of unlinked marriages build no path set and close no ring, so only linked pairs are visited.
    std::vector<couple> spouses = couples_of(graph, weddings);
    std::vector<std::vector<int>> linked = linked_weddings(junction, spouses);
    kept_chains kept;
    for (int i = 0; i < static_cast<int>(spouses.size()); ++i) {
        const couple& closing = spouses[i];
        for (int j : linked[i]) {
            if (j < i)
                continue;
            const bool may_close = apart(closing, spouses[j]);
            for (bool from_wife : {false, true}) {
                crossing middle = crossed(spouses[j], from_wife);
                if (may_close) {
                    variation(graph, junction, closing.husband, middle.enter, middle.leave, closing.wife);
                } else {
                    // No ring, but the path sets are sought as the orientation would seek them, so
                    // that the path limit stops the run where it would.
                    search_chains->make_sure_built(graph, junction, closing.husband, middle.enter);
                    search_chains->make_sure_built(graph, junction, middle.leave, closing.wife);
                }
            }
        }
    }
}

void A3C3(const GRAPH* graph, const JUNCTION* junction, const std::vector<wedding>& weddings)
{
    begin_ring_kind("A3C3", {&arq_out_1, &arq_out_2, &arq_out_3});
    // Here every chain between two marriages has had its paths built by A2C2 without reaching the
    // path limit, so an orientation with an empty junction list writes nothing and stops nothing:
    // only triples of mutually linked marriages, and their orientations with three lists, are run.
    // Marriages with a spouse in common close no ring together, so only marriages apart are linked.
    std::vector<couple> spouses = couples_of(graph, weddings);
    std::vector<std::vector<int>> linked = linked_weddings(junction, spouses);
    struct link {
        int marriage;
        unsigned joined;  // joined_spouses of the marriage owning the list and this one
    };
    std::vector<std::vector<link>> links(spouses.size());
    for (std::size_t i = 0; i < spouses.size(); ++i)
        for (int j : linked[i])
            if (apart(spouses[i], spouses[j]))
                links[i].push_back({j, joined_spouses(junction, spouses[i], spouses[j])});
    kept_chains kept;
    struct third {
        int marriage;
        unsigned joined_first, joined_second;  // with the first and with the second marriage
    };
    std::vector<third> thirds;
    // Per marriage, 1 + its joins with the closing marriage i when linked to it, else 0.
    std::vector<unsigned> joined_closing(spouses.size(), 0);
    for (int i = 0; i < static_cast<int>(spouses.size()); ++i) {
        const couple& closing = spouses[i];
        for (const link& il : links[i])
            joined_closing[il.marriage] = 1 + il.joined;
        for (const link& ij : links[i]) {
            const int j = ij.marriage;
            if (j < i)
                continue;
            // The marriages after j linked to both i and j.
            thirds.clear();
            auto jl = std::upper_bound(links[j].begin(), links[j].end(), j,
                                       [](int m, const link& k) { return m < k.marriage; });
            for (; jl != links[j].end(); ++jl)
                if (joined_closing[jl->marriage] != 0)
                    thirds.push_back({jl->marriage, joined_closing[jl->marriage] - 1, jl->joined});
            for (const third& l : thirds) {
                const unsigned open = open_orientations(ij.joined, l.joined_first, l.joined_second);
                if (open == 0)
                    continue;
                const int middle[2][2] = {{j, l.marriage}, {l.marriage, j}};  // in walk order
                for (int order = 0; order < 2; ++order)
                    for (int first_from_wife = 0; first_from_wife < 2; ++first_from_wife)
                        for (int second_from_wife = 0; second_from_wife < 2; ++second_from_wife) {
                            if ((open >> (4 * order + 2 * first_from_wife + second_from_wife) & 1u) == 0)
                                continue;
                            crossing m1 = crossed(spouses[middle[order][0]], first_from_wife != 0);
                            crossing m2 = crossed(spouses[middle[order][1]], second_from_wife != 0);
                            variation(graph, junction, closing.husband, m1.enter, m1.leave, m2.enter, m2.leave,
                                      closing.wife);
                        }
            }
        }
        for (const link& il : links[i])
            joined_closing[il.marriage] = 0;
    }
}
