#include "rings.h"

#include "chains.h"
#include "check.h"
#include "field_scanner.h"
#include "number_writer.h"
#include "pair_junctions.h"
#include "ring_frame.h"

#include <algorithm>
#include <array>
#include <optional>

long long num_per = 0;

namespace {

// The chains of the ring being put together in an orientation.
placed_chains ring_chains;

// The frame of the orientation being searched, formatted with its first ring.
ring_frame frame;

// The chains kept for the orientations (kept_chains); null when an orientation runs on its own.
chain_store* search_chains = nullptr;

// Counts a new ring: its number, right-aligned in `width`, and ": ".
std::string_view next_ring_number(int width)
{
    static count_text ring_number;
    return ring_number.of(++num_per, width);
}

// Writes one ring of the frame's orientation and leading chains, with `last` as its last chain:
// the marriages, the junctions and the members of the chains to the vis file; the ring number and
// the letters of the chains, each but the last followed by its marriage letter, to the rel file;
// the ring number, the members and the spouses to the per file.
void write_ring(const GRAPH* graph, const chain& last)
{
    frame.format(graph);
    const std::string_view number = next_ring_number(2 * frame.size() + 1);
    const std::string_view vis[] = {frame.heading(), graph->number_text(last.s), frame.last_ends(), frame.members(),
                                    last.members_line()};
    const std::string_view per[] = {number, frame.members(), last.members_text(), frame.spouses()};
    const std::string_view rel[] = {number, frame.letters(), last.letters_line()};
    arq_out_1.append(vis);
    arq_out_3.append(per);
    arq_out_2.append(rel);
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

// A later marriage linked to the marriage whose list holds it: a spouse of each has junctions
// with a spouse of the other.
struct link {
    int marriage;
    unsigned joined;  // bit 2a + b: spouse a of the list's marriage and spouse b of this one (0 the
                      // husband, 1 the wife) have junctions
};

// For each marriage, the later marriages linked to it, ascending. A pair or triple of marriages
// without such links can close no ring.
std::vector<std::vector<link>> marriage_links(const JUNCTION* junction, const std::vector<couple>& spouses)
{
    // The marriages of each vertex, with bit 0 set when it is their husband and bit 1 their wife.
    struct role {
        int marriage;
        unsigned sides;
    };
    std::vector<std::vector<role>> roles_of(static_cast<std::size_t>(junction->num_vertices));
    for (int m = 0; m < static_cast<int>(spouses.size()); ++m) {
        roles_of[spouses[m].husband].push_back({m, 1u});
        std::vector<role>& of_wife = roles_of[spouses[m].wife];
        if (!of_wife.empty() && of_wife.back().marriage == m)
            of_wife.back().sides |= 2u;
        else
            of_wife.push_back({m, 2u});
    }
    // Calls join(earlier, later, 2a + b) for each spouse a of a marriage and spouse b of a later one
    // that have junctions.
    auto for_each_join = [&](auto join) {
        for (int a = 0; a < junction->num_vertices; ++a) {
            if (roles_of[a].empty())
                continue;
            for (std::size_t c = junction->row_first[a]; c < junction->row_first[a + 1]; ++c)
                for (const role& of_a : roles_of[a])
                    for (const role& of_b : roles_of[junction->cell_partner[c]]) {
                        if (of_a.marriage == of_b.marriage)
                            continue;
                        const bool a_first = of_a.marriage < of_b.marriage;
                        const role& earlier = a_first ? of_a : of_b;
                        const role& later = a_first ? of_b : of_a;
                        for (unsigned side_e = 0; side_e < 2; ++side_e)
                            for (unsigned side_l = 0; side_l < 2; ++side_l)
                                if ((earlier.sides >> side_e & 1u) != 0 && (later.sides >> side_l & 1u) != 0)
                                    join(earlier.marriage, later.marriage, 2 * side_e + side_l);
                    }
        }
    };
    // Per marriage, a link for each join with a later marriage, in lists counted first so that they
    // take no more room than they need, then merged into one link per marriage in place.
    std::vector<std::size_t> joins(spouses.size(), 0);
    for_each_join([&](int earlier, int, unsigned) { ++joins[earlier]; });
    std::vector<std::vector<link>> links(spouses.size());
    for (std::size_t m = 0; m < spouses.size(); ++m)
        links[m].reserve(joins[m]);
    joins = {};
    for_each_join([&](int earlier, int later, unsigned at) { links[earlier].push_back({later, 1u << at}); });
    for (std::vector<link>& of : links) {
        std::sort(of.begin(), of.end(), [](const link& x, const link& y) { return x.marriage < y.marriage; });
        std::size_t merged = 0;
        for (const link& l : of) {
            if (merged > 0 && of[merged - 1].marriage == l.marriage)
                of[merged - 1].joined |= l.joined;
            else
                of[merged++] = l;
        }
        of.resize(merged);
        of.shrink_to_fit();
    }
    return links;
}

// Calls visit(m) for each marriage m in both ascending lists, in ascending order. Each marriage of
// the shorter list is sought in what remains of the longer, in steps that double from the place of
// the last one found, so the cost follows the shorter list, and lists of like length are walked
// about as in a merge.
template <typename Visit>
void for_each_common(const int* a_first, const int* a_last, const int* b_first, const int* b_last, Visit visit)
{
    if (a_last - a_first > b_last - b_first) {
        std::swap(a_first, b_first);
        std::swap(a_last, b_last);
    }
    for (; a_first != a_last && b_first != b_last; ++a_first) {
        const int marriage = *a_first;
        std::ptrdiff_t step = 1;
        while (step < b_last - b_first && b_first[step] < marriage) {
            b_first += step;
            step *= 2;
        }
        b_first = std::lower_bound(b_first, step < b_last - b_first ? b_first + step : b_last, marriage);
        if (b_first != b_last && *b_first == marriage)
            visit(marriage);
    }
}

// For each marriage and join 2a + b, the later marriages linked to it with that join, ascending.
class link_joins {
public:
    explicit link_joins(const std::vector<std::vector<link>>& links) : first_(4 * links.size() + 1, 0)
    {
        for (std::size_t m = 0; m < links.size(); ++m)
            for (const link& l : links[m])
                for (unsigned join = 0; join < 4; ++join)
                    first_[4 * m + join + 1] += l.joined >> join & 1u;
        for (std::size_t at = 1; at < first_.size(); ++at)
            first_[at] += first_[at - 1];
        marriages_.resize(first_.back());
        std::vector<std::size_t> next(first_.begin(), first_.end() - 1);
        for (std::size_t m = 0; m < links.size(); ++m)
            for (const link& l : links[m])
                for (unsigned join = 0; join < 4; ++join)
                    if ((l.joined >> join & 1u) != 0)
                        marriages_[next[4 * m + join]++] = l.marriage;
        any_.resize(links.size());
        for (std::size_t m = 0; m < links.size(); ++m)
            for (unsigned join = 0; join < 4; ++join)
                any_[m] |=
                    static_cast<unsigned char>((first_[4 * m + join + 1] > first_[4 * m + join] ? 1u : 0u) << join);
    }
    // Whether the list of the marriage and join is not empty; told without reading the list.
    bool any(int marriage, unsigned join) const { return (any_[static_cast<std::size_t>(marriage)] >> join & 1u) != 0; }
    const int* begin(int marriage, unsigned join) const { return marriages_.data() + first_[4 * marriage + join]; }
    const int* end(int marriage, unsigned join) const { return marriages_.data() + first_[4 * marriage + join + 1]; }

private:
    std::vector<std::size_t> first_;  // of the list of marriage m and join j, at 4m + j
    std::vector<int> marriages_;
    std::vector<unsigned char> any_;  // per marriage, bit j: its list of join j is not empty
};

bool joined(unsigned mask, unsigned a, unsigned b)
{
    return (mask >> (2 * a + b) & 1u) != 0;
}

// The joins, as 2a + b, that orientation o (4 * order + 2 * first_from_wife + second_from_wife) of
// the closing marriage i and the middle marriages j and l needs: spouse a of the first marriage
// named with spouse b of the second, for i with j, i with l, and j with l.
struct joins_of_third {
    unsigned closing_j;
    unsigned closing_l;
    unsigned j_l;
};

joins_of_third joins_for(unsigned o)
{
    const unsigned order = o >> 2, first_from_wife = o >> 1 & 1u, second_from_wife = o & 1u;
    // The walk: the closing husband, the first middle marriage entered, left, the second, the closing wife.
    if (order == 0)
        return {first_from_wife, 2 + 1 - second_from_wife, 2 * (1 - first_from_wife) + second_from_wife};
    return {2 + 1 - second_from_wife, first_from_wife, 2 * second_from_wife + 1 - first_from_wife};
}

// Places c1 as the first chain of a ring of n chains with these ends; whether it holds no end of
// the other chains, without which no ring has it.
bool place_first(const GRAPH* graph, const chain& c1, const int* ends, int n)
{
    ring_chains.place(graph, 0, c1);
    for (int k = 2; k < 2 * n; ++k)
        if (ring_chains.holds(0, ends[k]))
            return false;
    return true;
}

chain_store& store_of_search(std::optional<chain_store>& own)
{
    if (search_chains != nullptr)
        return *search_chains;
    return own.emplace();
}

// An A2C2 orientation whose chain ends, u, v, x, y, have the junction lists of the stored cells
// cells[0] (u and v) and cells[1] (x and y).
void a2c2_orientation(const GRAPH* graph, const JUNCTION* junction, chain_store& store, const int* ends,
                      const std::ptrdiff_t* cells)
{
    store.trim();
    // Every path set of the orientation is built (or was, by an orientation before) before the first
    // test; with an empty junction list no ring can be written, and the others are only checked.
    if (cells[0] == -1 || cells[1] == -1) {
        store.make_sure_built(graph, junction, ends[0], ends[1], cells[0]);
        store.make_sure_built(graph, junction, ends[2], ends[3], cells[1]);
        return;
    }
    const chain_list chains1 = store.chains(graph, junction, ends[0], ends[1], cells[0]);
    const chain_list chains2 = store.chains(graph, junction, ends[2], ends[3], cells[1]);
    frame.start(ends, 2);
    for (const chain& c1 : chains1) {
        if (!place_first(graph, c1, ends, 2))
            continue;
        const chain* leading[] = {&c1};
        frame.lead_with(leading);
        for (const chain& c2 : chains2)
            if (!ring_chains.meets_inside(0, c2))
                write_ring(graph, c2);
    }
}

// The rings of an A3C3 orientation whose chain ends, u, v, x, y, w, z, have the chains `first`
// (u and v) and `last` (w and z); middle() gives those of x and y, sought only once a first and a
// last chain apart are found, without which no ring closes.
template <typename Middle>
void write_a3c3_rings(const GRAPH* graph, const int* ends, chain_list first, Middle middle, chain_list last)
{
    frame.start(ends, 3);
    std::optional<chain_list> middle_chains;
    for (const chain& c1 : first) {
        if (!place_first(graph, c1, ends, 3)
            || std::all_of(last.begin(), last.end(), [](const chain& c3) { return ring_chains.meets_inside(0, c3); }))
            continue;
        if (!middle_chains)
            middle_chains = middle();
        for (const chain& c2 : *middle_chains) {
            if (ring_chains.meets_inside(0, c2))
                continue;
            ring_chains.place(graph, 1, c2);
            if (ring_chains.holds(1, ends[4]) || ring_chains.holds(1, ends[5]))
                continue;
            const chain* leading[] = {&c1, &c2};
            frame.lead_with(leading);
            for (const chain& c3 : last)
                if (!ring_chains.meets_inside(1, c3))
                    write_ring(graph, c3);
        }
    }
}

}  // namespace

kept_chains::kept_chains(std::size_t bound) : store_(bound), in_charge_(search_chains == nullptr)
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
        out->append(word);
        out->append('\n');
    }
    num_per = 0;
}

void number_ring(int width)
{
    const std::string_view number = next_ring_number(width);
    arq_out_3.append(number);
    arq_out_2.append(number);
}

void A1C1(const GRAPH* graph, const std::vector<wedding>& weddings)
{
    begin_ring_kind("A1C1", {&arq_out_1, &arq_out_2, &arq_out_3});
    // The junctions of each marriage are sought when the search reaches it, so that a stop on the
    // path limit seeks none for the marriages after it.
    pair_junctions junctions_of(graph);
    std::vector<int> junctions;
    for (const wedding& w : weddings) {
        // The vertices found for the spouses' numbers carry those numbers.
        const int ends[] = {graph->find_individual(w.husband), graph->find_individual(w.wife)};
        junctions.clear();
        if (ends[0] != ends[1])
            junctions_of.find(ends[0], ends[1], junctions);
        frame.start(ends, 1);
        for_each_chain_by_junction(graph, {junctions.data(), junctions.data() + junctions.size()}, ends[0], ends[1],
                                   [&](const chain& c1) { write_ring(graph, c1); });
    }
}

void variation(const GRAPH* graph, const JUNCTION* junction, int u, int v, int x, int y)
{
    std::optional<chain_store> own;
    const int ends[] = {u, v, x, y};
    const std::ptrdiff_t cells[] = {junction->stored_cell(u, v), junction->stored_cell(x, y)};
    a2c2_orientation(graph, junction, store_of_search(own), ends, cells);
}

void variation(const GRAPH* graph, const JUNCTION* junction, int u, int v, int x, int y, int w, int z)
{
    std::optional<chain_store> own;
    chain_store& store = store_of_search(own);
    store.trim();
    const int ends[] = {u, v, x, y, w, z};
    chain_list chains[3];
    for (int c = 0; c < 3; ++c)
        chains[c] = store.chains(graph, junction, ends[2 * c], ends[2 * c + 1]);
    write_a3c3_rings(
        graph, ends, chains[0], [&] { return chains[1]; }, chains[2]);
}

void A2C2(const GRAPH* graph, const JUNCTION* junction, const std::vector<wedding>& weddings)
{
    begin_ring_kind("A2C2", {&arq_out_1, &arq_out_2, &arq_out_3});
    // Pairs of unlinked marriages build no path set and close no ring, so only linked pairs are visited.
    const std::vector<couple> spouses = couples_of(graph, weddings);
    const std::vector<std::vector<link>> links = marriage_links(junction, spouses);
    kept_chains kept;
    chain_store& store = *search_chains;
    for (int i = 0; i < static_cast<int>(spouses.size()); ++i) {
        const couple& closing = spouses[i];
        for (const link& ij : links[i]) {
            const bool may_close = apart(closing, spouses[ij.marriage]);
            for (int from_wife = 0; from_wife < 2; ++from_wife) {
                const crossing middle = crossed(spouses[ij.marriage], from_wife != 0);
                const int ends[] = {closing.husband, middle.enter, middle.leave, closing.wife};
                const std::ptrdiff_t cells[] = {
                    joined(ij.joined, 0, from_wife) ? junction->stored_cell(ends[0], ends[1]) : -1,
                    joined(ij.joined, 1, 1 - from_wife) ? junction->stored_cell(ends[2], ends[3]) : -1};
                if (may_close) {
                    a2c2_orientation(graph, junction, store, ends, cells);
                } else {
                    // No ring, but the path sets are sought as the orientation would seek them, so
                    // that the path limit stops the run where it would.
                    store.make_sure_built(graph, junction, ends[0], ends[1], cells[0]);
                    store.make_sure_built(graph, junction, ends[2], ends[3], cells[1]);
                }
            }
        }
    }
}

void A3C3(const GRAPH* graph, const JUNCTION* junction, const std::vector<wedding>& weddings)
{
    begin_ring_kind("A3C3", {&arq_out_1, &arq_out_2, &arq_out_3});
    // Here every chain between two marriages has had its paths built by A2C2 without reaching the
    // path limit, so building chains stops nothing, and an orientation with an empty junction list
    // writes nothing: only triples of mutually linked marriages, and their orientations with three
    // lists, are run, and their chains are built in any order or not at all when no ring needs them.
    // Marriages with a spouse in common close no ring together, so only marriages apart are linked.
    const std::vector<couple> spouses = couples_of(graph, weddings);
    std::vector<std::vector<link>> links = marriage_links(junction, spouses);
    for (std::size_t i = 0; i < spouses.size(); ++i)
        links[i].erase(std::remove_if(links[i].begin(), links[i].end(),
                                      [&](const link& l) { return !apart(spouses[i], spouses[l.marriage]); }),
                       links[i].end());
    kept_chains kept;
    chain_store& store = *search_chains;
    // Per link k of the closing marriage i and spouse a of i with spouse b of the other, at 4k + 2a + b:
    // the chains of their junction list once sought for this closing marriage while the store keeps them.
    struct closing_chains {
        chain_list chains;
        std::size_t closing = 0;   // 1 + the closing marriage when sought, 0 before
        std::size_t releases = 0;  // the store's releases when sought
    };
    std::vector<closing_chains> closing_lists;
    std::size_t closing_now = 0;
    auto closing_list = [&](std::size_t at, int a, int b) {
        closing_chains& c = closing_lists[at];
        if (c.closing != closing_now || c.releases != store.releases()) {
            c.chains = store.chains(graph, junction, a, b);
            c.closing = closing_now;
            c.releases = store.releases();
        }
        return c.chains;
    };
    // The marriages after j linked to both i and j with open orientations: the place of i's link to
    // each, and the orientations.
    struct third {
        std::size_t of_closing;
        unsigned open;
    };
    std::vector<third> thirds;
    const link_joins joins(links);
    for (int i = 0; i < static_cast<int>(spouses.size()); ++i) {
        const couple& closing = spouses[i];
        const std::vector<link>& of_closing = links[i];
        if (closing_lists.size() < 4 * of_closing.size())
            closing_lists.resize(4 * of_closing.size());
        closing_now = static_cast<std::size_t>(i) + 1;
        // Per join, the first marriage of the closing marriage's list after j.
        const int* after_j[4];
        for (unsigned join = 0; join < 4; ++join)
            after_j[join] = joins.begin(i, join);
        for (std::size_t k_j = 0; k_j < of_closing.size(); ++k_j) {
            const link& ij = of_closing[k_j];
            thirds.clear();
            // Each orientation asks for one join of i with l and one of j with l: the marriages l
            // that have both are those in the two lists of these joins.
            for (unsigned o = 0; o < 8; ++o) {
                const joins_of_third needed = joins_for(o);
                if (!joined(ij.joined, needed.closing_j / 2, needed.closing_j % 2))
                    continue;
                if (!joins.any(ij.marriage, needed.j_l))
                    continue;
                // The closing marriage's links after j are to marriages after j, as all of j's are.
                const int*& of_i_l = after_j[needed.closing_l];
                while (of_i_l != joins.end(i, needed.closing_l) && *of_i_l <= ij.marriage)
                    ++of_i_l;
                for_each_common(of_i_l, joins.end(i, needed.closing_l), joins.begin(ij.marriage, needed.j_l),
                                joins.end(ij.marriage, needed.j_l), [&](int l) {
                                    const auto at = std::partition_point(of_closing.begin(), of_closing.end(),
                                                                         [l](const link& x) { return x.marriage < l; });
                                    thirds.push_back({static_cast<std::size_t>(at - of_closing.begin()), 1u << o});
                                });
            }
            std::sort(thirds.begin(), thirds.end(),
                      [](const third& x, const third& y) { return x.of_closing < y.of_closing; });
            std::size_t merged = 0;
            for (const third& l : thirds) {
                if (merged > 0 && thirds[merged - 1].of_closing == l.of_closing)
                    thirds[merged - 1].open |= l.open;
                else
                    thirds[merged++] = l;
            }
            thirds.resize(merged);
            for (const third& l : thirds) {
                const unsigned open = l.open;
                for (int order = 0; order < 2; ++order) {
                    // The middle marriages in walk order, as places of their links to the closing marriage.
                    const std::size_t first = order == 0 ? k_j : l.of_closing;
                    const std::size_t second = order == 0 ? l.of_closing : k_j;
                    for (int first_from_wife = 0; first_from_wife < 2; ++first_from_wife)
                        for (int second_from_wife = 0; second_from_wife < 2; ++second_from_wife) {
                            if ((open >> (4 * order + 2 * first_from_wife + second_from_wife) & 1u) == 0)
                                continue;
                            const crossing m1 = crossed(spouses[of_closing[first].marriage], first_from_wife != 0);
                            const crossing m2 = crossed(spouses[of_closing[second].marriage], second_from_wife != 0);
                            const int ends[] = {closing.husband, m1.enter, m1.leave, m2.enter, m2.leave, closing.wife};
                            store.trim();
                            const chain_list first_chains = closing_list(4 * first + first_from_wife, ends[0], ends[1]);
                            const chain_list last_chains =
                                closing_list(4 * second + 2 + 1 - second_from_wife, ends[4], ends[5]);
                            write_a3c3_rings(
                                graph, ends, first_chains,
                                [&] { return store.chains(graph, junction, ends[2], ends[3]); }, last_chains);
                        }
                }
            }
        }
    }
}
