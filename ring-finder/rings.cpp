#include "rings.h"

#include "check.h"
#include "field_scanner.h"
#include "number_writer.h"
#include "paths.h"

#include <algorithm>
#include <iterator>

std::FILE* arq_out_1 = nullptr;
std::FILE* arq_out_2 = nullptr;
std::FILE* arq_out_3 = nullptr;
long long num_per = 0;

namespace {

// The descent paths of one chain through junction s: to its first end and to its second end.
struct chain_paths {
    int s;
    PATHS to_first;
    PATHS to_second;
};

chain_paths build_chain(const GRAPH* graph, int s, int a, int b)
{
    chain_paths c{s, {}, {}};
    c.to_first.alloc_paths();
    c.to_first.all_simple_paths(graph, s, a);
    c.to_second.alloc_paths();
    c.to_second.all_simple_paths(graph, s, b);
    return c;
}

// Path sets of every junction of the pair (a, b), in list order.
std::vector<chain_paths> build_chains(const GRAPH* graph, const JUNCTION* junction, int a, int b)
{
    std::vector<chain_paths> chains;
    for (int s : junction->junctions(a, b))
        chains.push_back(build_chain(graph, s, a, b));
    return chains;
}

// One chosen pair of paths of a chain.
struct chain_choice {
    const chain_paths* chain;
    int p;  // path to the first end
    int q;  // path to the second end

    // Both paths meet only at the junction.
    bool sound() const { return chain->to_first.inter_equal_s(&chain->to_second, p, q); }
    // No member in common with another chain.
    bool apart_from(const chain_choice& o) const
    {
        const PATHS* mine[] = {&chain->to_first, &chain->to_second};
        const int my_index[] = {p, q};
        const PATHS* theirs[] = {&o.chain->to_first, &o.chain->to_second};
        const int their_index[] = {o.p, o.q};
        for (int a = 0; a < 2; ++a)
            for (int b = 0; b < 2; ++b)
                if (!mine[a]->inter_empty(theirs[b], my_index[a], their_index[b]))
                    return false;
        return true;
    }
    void write_members(std::FILE* out, const GRAPH* graph) const
    {
        chain->to_first.print_paths(out, graph, p, &chain->to_second, q);
    }
    void write_letters(std::FILE* out, const GRAPH* graph, bool with_marriage) const
    {
        if (with_marriage)
            chain->to_first.print_paths_relatives_with_afim(out, graph, p, &chain->to_second, q);
        else
            chain->to_first.print_paths_relatives(out, graph, p, &chain->to_second, q);
    }
};

// Calls visit for every sound choice of paths of every chain, in list and enumeration order.
template <typename Visit>
void for_each_sound_choice(const std::vector<chain_paths>& chains, Visit visit)
{
    for (const chain_paths& c : chains)
        for (int p = 0; p < c.to_first.num_paths; ++p)
            for (int q = 0; q < c.to_second.num_paths; ++q) {
                chain_choice choice{&c, p, q};
                if (choice.sound())
                    visit(choice);
            }
}

void write_headers(const char* word)
{
    for (std::FILE* out : {arq_out_1, arq_out_2, arq_out_3})
        std::fprintf(out, "%s\n", word);
    num_per = 0;
}

// Writes one ring of n chains: the members of each chain to the vis and per files and their
// letters to the rel file, each chain but the last followed by its marriage letter.
void write_ring_chains(const GRAPH* graph, int number_width, const chain_choice* chains, int n)
{
    ++num_per;
    for (std::FILE* out : {arq_out_3, arq_out_2}) {
        write_number(out, num_per, number_width, ' ');
        std::fputs(": ", out);
    }
    for (int c = 0; c < n; ++c) {
        chains[c].write_members(arq_out_1, graph);
        chains[c].write_members(arq_out_3, graph);
        chains[c].write_letters(arq_out_2, graph, c + 1 < n);
    }
    std::fputc('\n', arq_out_1);
    std::fputc('\n', arq_out_2);
}

// The two spouses of a marriage as vertices, in the order a ring's walk crosses it.
struct crossing {
    int enter;
    int leave;
};

// Each marriage crossed from the husband to the wife.
std::vector<crossing> spouse_vertices(const GRAPH* graph, const std::vector<wedding>& weddings)
{
    std::vector<crossing> spouses;
    spouses.reserve(weddings.size());
    for (const wedding& w : weddings)
        spouses.push_back({graph->find_individual(w.husband), graph->find_individual(w.wife)});
    return spouses;
}

crossing crossed(const crossing& from_husband, bool from_wife)
{
    return from_wife ? crossing{from_husband.leave, from_husband.enter} : from_husband;
}

// For each marriage, the other marriages one of whose spouses shares a junction with one of its
// spouses, ascending. A pair or triple of marriages without such links can close no ring.
std::vector<std::vector<int>> linked_weddings(const JUNCTION* junction, const std::vector<crossing>& spouses)
{
    std::vector<std::vector<int>> weddings_of(static_cast<std::size_t>(junction->num_vertices));
    for (int m = 0; m < static_cast<int>(spouses.size()); ++m)
        for (int spouse : {spouses[m].enter, spouses[m].leave}) {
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

std::vector<wedding> read_weddings(const std::string& name)
{
    field_scanner in(field_scanner::load_or_stop(name));
    int n;
    if (!in.read_int(n))
        fail_check("fscanf (in, \"%d \", &n) == 1", name);
    if (n < 0)
        fail_check("n >= 0", name + ": count " + std::to_string(n));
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

void check_spouses(const GRAPH* graph, const std::vector<wedding>& weddings, const std::string& name)
{
    for (std::size_t i = 0; i < weddings.size(); ++i) {
        const struct { int number; const char* role; } spouses[] = {{weddings[i].husband, "husband"},
                                                                     {weddings[i].wife, "wife"}};
        for (const auto& spouse : spouses)
            if (graph->find_individual(spouse.number) == -1)
                fail_check("-1 != k", record_place(name, static_cast<long>(i) + 1) + ": " + spouse.role + " "
                                          + std::to_string(spouse.number) + " names no individual");
    }
}

void A1C1(const GRAPH* graph, const JUNCTION* junction, const std::vector<wedding>& weddings)
{
    write_headers("A1C1");
    for (const wedding& w : weddings) {
        int u = graph->find_individual(w.husband);
        int v = graph->find_individual(w.wife);
        for (int s : junction->junctions(u, v)) {
            // One junction at a time: its rings are written before the next junction's paths are sought.
            std::vector<chain_paths> chain;
            chain.push_back(build_chain(graph, s, u, v));
            for_each_sound_choice(chain, [&](const chain_choice& c1) {
                std::fprintf(arq_out_1, "%d - %d\n", w.husband, w.wife);
                std::fprintf(arq_out_1, "s1 %d u %d v %d\n", graph->ind[s], graph->ind[u], graph->ind[v]);
                write_ring_chains(graph, 3, &c1, 1);
                std::fprintf(arq_out_3, "|| %d %d\n", graph->ind[u], graph->ind[v]);
            });
        }
    }
}

void variation(const GRAPH* graph, const JUNCTION* junction, int u, int v, int x, int y)
{
    // Every path set of the orientation is built before the first test.
    std::vector<chain_paths> chains1 = build_chains(graph, junction, u, v);
    std::vector<chain_paths> chains2 = build_chains(graph, junction, x, y);
    const int* ind = graph->ind.data();
    for_each_sound_choice(chains1, [&](const chain_choice& c1) {
        for_each_sound_choice(chains2, [&](const chain_choice& c2) {
            if (!c1.apart_from(c2))
                return;
            std::fprintf(arq_out_1, "%d - %d %d - %d\n", ind[u], ind[y], ind[v], ind[x]);
            std::fprintf(arq_out_1, "s1 %d u %d v %d s2 %d x %d y %d\n", ind[c1.chain->s], ind[u], ind[v],
                         ind[c2.chain->s], ind[x], ind[y]);
            const chain_choice ring[] = {c1, c2};
            write_ring_chains(graph, 5, ring, 2);
            std::fprintf(arq_out_3, "|| %d %d %d %d\n", ind[v], ind[x], ind[u], ind[y]);
        });
    });
}

void variation(const GRAPH* graph, const JUNCTION* junction, int u, int v, int x, int y, int w, int z)
{
    std::vector<chain_paths> chains1 = build_chains(graph, junction, u, v);
    std::vector<chain_paths> chains2 = build_chains(graph, junction, x, y);
    std::vector<chain_paths> chains3 = build_chains(graph, junction, w, z);
    const int* ind = graph->ind.data();
    for_each_sound_choice(chains1, [&](const chain_choice& c1) {
        for_each_sound_choice(chains2, [&](const chain_choice& c2) {
            if (!c1.apart_from(c2))
                return;
            for_each_sound_choice(chains3, [&](const chain_choice& c3) {
                if (!c1.apart_from(c3) || !c2.apart_from(c3))
                    return;
                std::fprintf(arq_out_1, "%d - %d %d - %d %d - %d\n", ind[u], ind[z], ind[v], ind[x], ind[y],
                             ind[w]);
                std::fprintf(arq_out_1, "s1 %d u %d v %d s2 %d x %d y %d s3 %d w %d z %d\n", ind[c1.chain->s],
                             ind[u], ind[v], ind[c2.chain->s], ind[x], ind[y], ind[c3.chain->s], ind[w], ind[z]);
                const chain_choice ring[] = {c1, c2, c3};
                write_ring_chains(graph, 7, ring, 3);
                std::fprintf(arq_out_3, "|| %d %d %d %d %d %d\n", ind[y], ind[w], ind[v], ind[x], ind[u], ind[z]);
            });
        });
    });
}

void A2C2(const GRAPH* graph, const JUNCTION* junction, const std::vector<wedding>& weddings)
{
    write_headers("A2C2");
    // Pairs of unlinked marriages build no path set and close no ring, so only linked pairs are visited.
    std::vector<crossing> spouses = spouse_vertices(graph, weddings);
    std::vector<std::vector<int>> linked = linked_weddings(junction, spouses);
    for (int i = 0; i < static_cast<int>(spouses.size()); ++i) {
        const crossing& closing = spouses[i];
        for (int j : linked[i]) {
            if (j < i)
                continue;
            for (bool from_wife : {false, true}) {
                crossing middle = crossed(spouses[j], from_wife);
                variation(graph, junction, closing.enter, middle.enter, middle.leave, closing.leave);
            }
        }
    }
}

void A3C3(const GRAPH* graph, const JUNCTION* junction, const std::vector<wedding>& weddings)
{
    write_headers("A3C3");
    // Here every chain between two marriages has had its paths built by A2C2 without reaching the
    // path limit, so an orientation with an empty junction list writes nothing and stops nothing:
    // only triples of mutually linked marriages, and their orientations with three lists, are run.
    std::vector<crossing> spouses = spouse_vertices(graph, weddings);
    std::vector<std::vector<int>> linked = linked_weddings(junction, spouses);
    std::vector<int> common;
    for (int i = 0; i < static_cast<int>(spouses.size()); ++i) {
        const crossing& closing = spouses[i];
        for (int j : linked[i]) {
            if (j < i)
                continue;
            common.clear();
            std::set_intersection(linked[i].begin(), linked[i].end(), linked[j].begin(), linked[j].end(),
                                  std::back_inserter(common));
            for (int l : common) {
                if (l < j)
                    continue;
                const int orders[2][2] = {{j, l}, {l, j}};
                for (const auto& order : orders)
                    for (bool first_from_wife : {false, true})
                        for (bool second_from_wife : {false, true}) {
                            crossing m1 = crossed(spouses[order[0]], first_from_wife);
                            crossing m2 = crossed(spouses[order[1]], second_from_wife);
                            int u = closing.enter, v = m1.enter, x = m1.leave, y = m2.enter, w = m2.leave,
                                z = closing.leave;
                            if (junction->junctions(u, v).empty() || junction->junctions(x, y).empty()
                                || junction->junctions(w, z).empty())
                                continue;
                            variation(graph, junction, u, v, x, y, w, z);
                        }
            }
        }
    }
}
