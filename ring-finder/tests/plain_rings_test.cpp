// The ring searches, on the junction lists the program computes, against a plain enumeration:
// junctions of every pair of individuals straight from their definition, every marriage, pair and
// triple of marriages in every orientation, descent paths walked without pruning, each ring written
// with printf.
#include "pair_junctions.h"
#include "rings.h"
#include "test_graphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdarg>
#include <functional>
#include <map>
#include <optional>
#include <random>

namespace {

std::string format(const char* f, ...)
{
    char text[256];
    va_list args;
    va_start(args, f);
    std::vsnprintf(text, sizeof text, f, args);
    va_end(args);
    return text;
}

using path = std::vector<int>;

// The vertices reachable from s without entering `avoid` (-1: none), s included unless avoided.
std::vector<bool> reachable(const GRAPH& g, int s, int avoid)
{
    std::vector<bool> seen(static_cast<std::size_t>(g.num_vertices), false);
    std::vector<int> pending;
    if (s != avoid) {
        seen[s] = true;
        pending.push_back(s);
    }
    while (!pending.empty()) {
        int x = pending.back();
        pending.pop_back();
        for (int c : g.out_list[x])
            if (c != avoid && !seen[c]) {
                seen[c] = true;
                pending.push_back(c);
            }
    }
    return seen;
}

// The junction lists of every pair of individuals as the definition gives them: s is a junction of
// two different vertices it reaches when the first vertex after s that lies on every path from s
// to the one differs from that of the other.
class plain_junctions {
public:
    explicit plain_junctions(const GRAPH& g)
    {
        const int n = g.num_vertices;
        for (int s = 0; s < n; ++s) {
            const std::vector<bool> from_s = reachable(g, s, -1);
            // first[x]: the first vertex after s on every path to x, found along some path.
            std::vector<int> first(static_cast<std::size_t>(n), -1), before(static_cast<std::size_t>(n), -1);
            std::vector<int> order{s};
            std::vector<bool> placed(static_cast<std::size_t>(n), false);
            placed[s] = true;
            for (std::size_t k = 0; k < order.size(); ++k)
                for (int c : g.out_list[order[k]])
                    if (!placed[c]) {
                        placed[c] = true;
                        before[c] = order[k];
                        order.push_back(c);
                    }
            first[s] = s;
            for (int x : order) {
                if (x == s)
                    continue;
                std::vector<int> path;  // from x back to the vertex after s
                for (int y = x; y != s; y = before[y])
                    path.push_back(y);
                for (auto d = path.rbegin(); first[x] == -1; ++d)
                    if (!reachable(g, s, *d)[x])
                        first[x] = *d;
            }
            for (int a = 0; a < n; ++a)
                for (int b = 0; b < n; ++b)
                    if (a != b && from_s[a] && from_s[b] && first[a] != first[b])
                        lists_[{a, b}].push_back(s);
        }
    }

    std::vector<int> junctions(int a, int b) const
    {
        auto found = lists_.find({a, b});
        return found == lists_.end() ? std::vector<int>{} : found->second;
    }

private:
    std::map<std::pair<int, int>, std::vector<int>> lists_;
};

struct plain_chain {
    int s;
    std::vector<path> up, down;  // paths from s to the chain's first end and to its second end
};

struct choice {
    const plain_chain* chain;
    int p, q;
};

bool meet(const path& a, const path& b, int allowed)
{
    for (int x : a)
        for (int y : b)
            if (x == y && x != allowed)
                return true;
    return false;
}

struct plain_search {
    plain_search(const GRAPH& graph, const plain_junctions& junction) : g(graph), j(junction) {}

    const GRAPH& g;
    const plain_junctions& j;
    bool past_limit = false;
    long long rings = 0;
    std::string vis, rel, per;

    void walk(int v, int t, path p, std::vector<path>& out)
    {
        p.push_back(v);
        if (v == t) {
            past_limit = past_limit || out.size() == max_paths_by_vertex_pair;
            out.push_back(p);
            return;
        }
        for (int k = 0; k < g.out_degree[v]; ++k)
            walk(g.out_list[v][k], t, p, out);
    }

    std::vector<plain_chain> chains(int a, int b)
    {
        std::vector<plain_chain> list;
        for (int s : j.junctions(a, b)) {
            list.push_back({s, {}, {}});
            walk(s, a, {}, list.back().up);
            walk(s, b, {}, list.back().down);
        }
        return list;
    }

    std::string members(const choice& c) const
    {
        std::string text;
        const path& up = c.chain->up[c.p];
        for (auto x = up.rbegin(); x != up.rend(); ++x)
            text += format("%04d ", g.ind[*x]);
        const path& down = c.chain->down[c.q];
        for (std::size_t k = 1; k < down.size(); ++k)
            text += format("%04d ", g.ind[down[k]]);
        return text;
    }

    std::string letters(const choice& c, bool marriage) const
    {
        std::string text;
        const path& up = c.chain->up[c.p];
        for (int k = static_cast<int>(up.size()) - 2; k >= 0; --k)
            text += g.gender[up[k]] == 'm' ? 'F' : 'M';
        const path& down = c.chain->down[c.q];
        for (std::size_t k = 1; k < down.size(); ++k)
            text += g.gender[down[k]] == 'm' ? 'S' : 'D';
        if (marriage)
            text += g.gender[down.back()] == 'm' ? 'W' : 'H';
        return text;
    }

    // Every combination of sound chains that share nobody, chain after chain.
    template <typename Write>
    void combine(const std::vector<std::vector<plain_chain>>& lists, std::vector<choice>& picked, Write write)
    {
        if (picked.size() == lists.size())
            return write(picked);
        for (const plain_chain& c : lists[picked.size()])
            for (int p = 0; p < static_cast<int>(c.up.size()); ++p)
                for (int q = 0; q < static_cast<int>(c.down.size()); ++q) {
                    if (meet(c.up[p], c.down[q], c.s))
                        continue;
                    bool apart = true;
                    for (const choice& o : picked)
                        for (const path* mine : {&c.up[p], &c.down[q]})
                            for (const path* theirs : {&o.chain->up[o.p], &o.chain->down[o.q]})
                                apart = apart && !meet(*mine, *theirs, -1);
                    if (!apart)
                        continue;
                    picked.push_back({&c, p, q});
                    combine(lists, picked, write);
                    picked.pop_back();
                }
    }

    // ends: u, v, x, y (w, z) as vertices.
    template <typename Write>
    void orientation(const std::vector<int>& ends, Write write)
    {
        std::vector<std::vector<plain_chain>> lists;
        for (std::size_t k = 0; k < ends.size(); k += 2)
            lists.push_back(chains(ends[k], ends[k + 1]));
        std::vector<choice> picked;
        combine(lists, picked, write);
    }

    void ring_body(const std::vector<choice>& ring, const char* number_format)
    {
        ++rings;
        per += format(number_format, rings);
        rel += format(number_format, rings);
        for (std::size_t c = 0; c < ring.size(); ++c) {
            vis += members(ring[c]);
            per += members(ring[c]);
            rel += letters(ring[c], c + 1 < ring.size());
        }
        vis += "\n";
        rel += "\n";
    }

    void A1C1(const std::vector<wedding>& weddings)
    {
        for (const wedding& w : weddings) {
            int u = g.find_individual(w.husband), v = g.find_individual(w.wife);
            orientation({u, v}, [&](const std::vector<choice>& r) {
                vis += format("%d - %d\n", w.husband, w.wife);
                vis += format("s1 %d u %d v %d\n", g.ind[r[0].chain->s], g.ind[u], g.ind[v]);
                ring_body(r, "%3lld: ");
                per += format("|| %d %d\n", g.ind[u], g.ind[v]);
            });
        }
    }

    void A2C2(const std::vector<wedding>& weddings)
    {
        const int k = static_cast<int>(weddings.size());
        for (int i = 0; i + 1 < k; ++i)
            for (int l = i + 1; l < k; ++l) {
                int hi = g.find_individual(weddings[i].husband), wi = g.find_individual(weddings[i].wife);
                int hj = g.find_individual(weddings[l].husband), wj = g.find_individual(weddings[l].wife);
                for (const std::vector<int>& e : {std::vector<int>{hi, hj, wj, wi}, std::vector<int>{hi, wj, hj, wi}})
                    orientation(e, [&](const std::vector<choice>& r) {
                        const int* n = g.ind.data();
                        vis += format("%d - %d %d - %d\n", n[e[0]], n[e[3]], n[e[1]], n[e[2]]);
                        vis += format("s1 %d u %d v %d s2 %d x %d y %d\n", n[r[0].chain->s], n[e[0]], n[e[1]],
                                      n[r[1].chain->s], n[e[2]], n[e[3]]);
                        ring_body(r, "%5lld: ");
                        per += format("|| %d %d %d %d\n", n[e[1]], n[e[2]], n[e[0]], n[e[3]]);
                    });
            }
    }

    void A3C3(const std::vector<wedding>& weddings)
    {
        const int k = static_cast<int>(weddings.size());
        for (int i = 0; i + 2 < k; ++i)
            for (int j2 = i + 1; j2 + 1 < k; ++j2)
                for (int l = j2 + 1; l < k; ++l) {
                    auto h = [&](int m) { return g.find_individual(weddings[m].husband); };
                    auto w = [&](int m) { return g.find_individual(weddings[m].wife); };
                    const std::vector<int> table[8] = {
                        {h(i), h(j2), w(j2), h(l), w(l), w(i)}, {h(i), h(j2), w(j2), w(l), h(l), w(i)},
                        {h(i), w(j2), h(j2), h(l), w(l), w(i)}, {h(i), w(j2), h(j2), w(l), h(l), w(i)},
                        {h(i), h(l), w(l), h(j2), w(j2), w(i)}, {h(i), h(l), w(l), w(j2), h(j2), w(i)},
                        {h(i), w(l), h(l), h(j2), w(j2), w(i)}, {h(i), w(l), h(l), w(j2), h(j2), w(i)}};
                    for (const std::vector<int>& e : table)
                        orientation(e, [&](const std::vector<choice>& r) {
                            const int* n = g.ind.data();
                            vis += format("%d - %d %d - %d %d - %d\n", n[e[0]], n[e[5]], n[e[1]], n[e[2]], n[e[3]],
                                          n[e[4]]);
                            vis +=
                                format("s1 %d u %d v %d s2 %d x %d y %d s3 %d w %d z %d\n", n[r[0].chain->s], n[e[0]],
                                       n[e[1]], n[r[1].chain->s], n[e[2]], n[e[3]], n[r[2].chain->s], n[e[4]], n[e[5]]);
                            ring_body(r, "%7lld: ");
                            per +=
                                format("|| %d %d %d %d %d %d\n", n[e[3]], n[e[4]], n[e[1]], n[e[2]], n[e[0]], n[e[5]]);
                        });
                }
    }
};

// A small endogamous society as a society file and its marriages: parents drawn from the last few
// individuals, the same parent twice now and then, repeated numbers, repeated, reversed and
// self marriages. Records stand in a shuffled order only while numbers are unique, so that no
// individual descends from itself.
std::pair<std::string, std::vector<wedding>> random_society(std::mt19937& random)
{
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const int n = 1 + below(12);
    std::vector<int> numbers;
    std::vector<std::string> records;
    bool repeated = false;
    for (int i = 0; i < n; ++i) {
        int number = 1 + i * 7 + below(7);
        if (i > 0 && below(16) == 0) {
            number = numbers[below(i)];
            repeated = true;
        }
        numbers.push_back(number);
        int parent[2] = {0, 0};
        for (int& p : parent)
            if (i > 0 && below(4) != 0)
                p = numbers[std::max(0, i - 6) + below(std::min(i, 6))];
        if (below(20) == 0)
            parent[1] = parent[0];
        records.push_back(format("%d %c %d %d A a 0 0\n", number, "mfmfM"[below(5)], parent[0], parent[1]));
    }
    if (!repeated)
        std::shuffle(records.begin(), records.end(), random);
    std::string text = format("%d\n", n);
    for (const std::string& r : records)
        text += r;
    std::vector<wedding> weddings;
    for (int m = below(8); m > 0; --m) {
        wedding w{numbers[below(n)], numbers[below(n)], 0};
        if (!weddings.empty() && below(8) == 0)
            w = below(2) ? weddings.back() : wedding{weddings.back().wife, weddings.back().husband, 0};
        weddings.push_back(w);
    }
    return {text, weddings};
}

// A society of `generations` generations of two or three individuals numbered in order, each the
// child of someone of the generation before and now and then of a second parent one or two
// generations up: long lines of descent that meet again here and there. Its marriages join
// individuals of the last generations.
std::pair<std::string, std::vector<wedding>> deep_society(std::mt19937& random, int generations)
{
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::vector<std::vector<int>> generation;
    std::string records;
    int n = 0;
    for (int k = 0; k < generations; ++k) {
        generation.emplace_back();
        for (int i = 2 + below(2); i > 0; --i) {
            int parent[2] = {0, 0};
            if (k > 0 && below(10) != 0)
                parent[0] = generation[k - 1][below(static_cast<int>(generation[k - 1].size()))];
            if (k > 1 && below(4) == 0) {
                const std::vector<int>& up = generation[k - 1 - below(2)];
                parent[1] = up[below(static_cast<int>(up.size()))];
            }
            generation[k].push_back(++n);
            records += format("%d %c %d %d A a 0 0\n", n, "mf"[below(2)], parent[0], parent[1]);
        }
    }
    std::vector<wedding> weddings;
    auto recent = [&] { return n - below(std::min(n, 12)); };
    for (int m = 2 + below(5); m > 0; --m)
        weddings.push_back({recent(), recent(), 0});
    return {format("%d\n", n) + records, weddings};
}

// The marriages of a few individuals among themselves: the same record again, the spouses the other
// way round, one spouse with several others, now and then someone married to himself.
std::vector<wedding> shared_spouse_weddings(std::mt19937& random, const std::vector<int>& numbers)
{
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::vector<int> few;
    for (int k = 3 + below(3); k > 0; --k)
        few.push_back(numbers[below(static_cast<int>(numbers.size()))]);
    std::vector<wedding> weddings;
    for (int m = 3 + below(5); m > 0; --m)
        weddings.push_back({few[below(static_cast<int>(few.size()))], few[below(static_cast<int>(few.size()))], 0});
    return weddings;
}

// Runs the three searches on the junction lists the program computes for them, A2C2 and A3C3 with
// chains kept across both as in the program, within kept_bytes, and compares every file with the
// plain enumeration up to the kind in which the path limit would stop the run. Adds the rings of
// each kind to rings.
void expect_plain_rings(const std::string& text, const std::vector<wedding>& weddings, std::size_t kept_bytes,
                        long long rings[3])
{
    GRAPH g = society(text);
    const plain_junctions oracle(g);
    const std::vector<couple> couples = couples_of(&g, weddings);
    JUNCTION j;
    std::vector<int> spouses;
    for (const couple& c : couples)
        for (int spouse : {c.husband, c.wife})
            spouses.push_back(spouse);
    ring_search search(&g, kept_bytes);
    link_lists links;
    const struct {
        const char* word;
        std::function<void()> run;
        void (plain_search::*plain)(const std::vector<wedding>&);
    } kinds[] = {{"A1C1", [&] { A1C1(search, couples); }, &plain_search::A1C1},
                 {"A2C2", [&] { links = A2C2(search, &j, couples); }, &plain_search::A2C2},
                 {"A3C3", [&] { A3C3(search, &j, couples, std::move(links)); }, &plain_search::A3C3}};
    for (int k = 0; k < 3; ++k) {
        if (k == 0) {
            // A1C1 seeks the junctions of each marriage's spouses on its own.
            pair_junctions finder(&g);
            std::vector<int> found;
            for (const couple& c : couples) {
                found.clear();
                if (c.husband != c.wife)
                    finder.find(c.husband, c.wife, found);
                ASSERT_EQ(found, oracle.junctions(c.husband, c.wife)) << c.husband << " " << c.wife << "\n" << text;
            }
        } else if (k == 1) {
            spouse_junctions(&j, &g, couples);
            for (int a : spouses)
                for (int b : spouses) {
                    junction_list l = j.junctions(a, b);
                    ASSERT_EQ(std::vector<int>(l.begin(), l.end()), oracle.junctions(a, b)) << a << " " << b << "\n"
                                                                                            << text;
                }
        }
        plain_search expected(g, oracle);
        (expected.*kinds[k].plain)(weddings);
        if (expected.past_limit)
            return;  // the run would stop here
        rings[k] += expected.rings;
        ring_files_capture files;
        kinds[k].run();
        const std::string header = std::string(kinds[k].word) + "\n";
        ASSERT_EQ(files.vis(), header + expected.vis) << text;
        ASSERT_EQ(files.rel(), header + expected.rel) << text;
        ASSERT_EQ(files.per(), header + expected.per) << text;
    }
}

// A2C2 or A3C3 as the plain loops over every pair or triple of marriages, each orientation handed
// to variation() on its own, with no chains kept from one to the next.
void by_orientations(const GRAPH& g, const JUNCTION& j, const std::vector<wedding>& weddings, bool triples)
{
    const std::vector<couple> c = couples_of(&g, weddings);
    const int k = static_cast<int>(c.size());
    ring_search search(&g, 0);
    search.begin_kind(triples ? "A3C3" : "A2C2");
    for (int i = 0; i < k; ++i)
        for (int m = i + 1; m < k; ++m) {
            if (!triples) {
                variation(search, &j, c[i].husband, c[m].husband, c[m].wife, c[i].wife);
                variation(search, &j, c[i].husband, c[m].wife, c[m].husband, c[i].wife);
                continue;
            }
            for (int l = m + 1; l < k; ++l)
                for (int order = 0; order < 2; ++order)
                    for (int first_from_wife = 0; first_from_wife < 2; ++first_from_wife)
                        for (int second_from_wife = 0; second_from_wife < 2; ++second_from_wife) {
                            const couple& m1 = c[order == 0 ? m : l];
                            const couple& m2 = c[order == 0 ? l : m];
                            const int enter1 = first_from_wife ? m1.wife : m1.husband;
                            const int leave1 = first_from_wife ? m1.husband : m1.wife;
                            const int enter2 = second_from_wife ? m2.wife : m2.husband;
                            const int leave2 = second_from_wife ? m2.husband : m2.wife;
                            variation(search, &j, c[i].husband, enter1, leave1, enter2, leave2, c[i].wife);
                        }
        }
}

TEST(PlainRings, OrientationsRunOnTheirOwnWriteWhatTheSearchesWrite)
{
    std::mt19937 random(1104);
    long long rings[2] = {0, 0};
    for (int round = 0; round < 500; ++round) {
        auto [text, weddings] = random_society(random);
        GRAPH g = society(text);
        const plain_junctions oracle(g);
        plain_search pairs(g, oracle), triples(g, oracle);
        pairs.A2C2(weddings);
        triples.A3C3(weddings);
        if (pairs.past_limit || triples.past_limit)
            continue;  // the path limit would end the test
        JUNCTION j;
        const std::vector<couple> couples = couples_of(&g, weddings);
        spouse_junctions(&j, &g, couples);
        ring_search search(&g);
        link_lists links;
        for (bool triples : {false, true}) {
            std::string vis, rel, per;
            {
                ring_files_capture searched;
                if (triples)
                    A3C3(search, &j, couples, std::move(links));
                else
                    links = A2C2(search, &j, couples);
                vis = searched.vis(), rel = searched.rel(), per = searched.per();
            }
            ring_files_capture plain_loops;
            by_orientations(g, j, weddings, triples);
            ASSERT_EQ(plain_loops.vis(), vis) << text;
            ASSERT_EQ(plain_loops.rel(), rel) << text;
            ASSERT_EQ(plain_loops.per(), per) << text;
        }
        rings[0] += pairs.rings;
        rings[1] += triples.rings;
    }
    EXPECT_GT(rings[0], 100);
    EXPECT_GT(rings[1], 20);
}

std::string marriages_text(const std::vector<wedding>& weddings)
{
    std::string text = "marriages:";
    for (const wedding& w : weddings)
        text += format(" %d-%d", w.husband, w.wife);
    return text;
}

// Compares the societies that next(round) gives for `rounds` rounds with the plain enumeration;
// they must hold rings of every kind for the comparison to mean something.
template <typename Next>
void expect_plain_rings_in(int rounds, Next next, std::size_t kept_bytes = chain_store::default_bound)
{
    long long rings[3] = {0, 0, 0};
    for (int round = 0; round < rounds; ++round) {
        auto [text, weddings] = next(round);
        SCOPED_TRACE("round " + std::to_string(round) + ", " + marriages_text(weddings));
        expect_plain_rings(text, weddings, kept_bytes, rings);
        if (testing::Test::HasFatalFailure())
            return;
    }
    EXPECT_GT(rings[0], 100);
    EXPECT_GT(rings[1], 100);
    EXPECT_GT(rings[2], 20);
}

TEST(PlainRings, RandomSocietiesGiveTheRingFilesOfThePlainEnumeration)
{
    std::mt19937 random(1101);
    expect_plain_rings_in(400, [&](int) { return random_society(random); });
}

TEST(PlainRings, DeepSocietiesGiveTheRingFilesOfThePlainEnumeration)
{
    std::mt19937 random(1102);
    // Nothing is kept from one orientation to the next: every chain and path is built again.
    expect_plain_rings_in(
        150, [&](int round) { return deep_society(random, 12 + round % 14); }, 0);
}

TEST(PlainRings, RepeatedAndSharedSpousesGiveTheRingFilesOfThePlainEnumeration)
{
    std::mt19937 random(1103);
    expect_plain_rings_in(300, [&](int round) {
        // A small society or a deep one, with some marriages sharing spouses and some apart.
        auto society = round % 2 == 0 ? random_society(random) : deep_society(random, 10);
        std::vector<int> numbers;
        const std::string& text = society.first;
        for (std::size_t at = text.find('\n') + 1; at < text.size(); at = text.find('\n', at) + 1)
            numbers.push_back(std::stoi(text.substr(at)));
        std::vector<wedding> shared = shared_spouse_weddings(random, numbers);
        std::vector<wedding>& weddings = society.second;
        weddings.insert(weddings.begin() + static_cast<std::ptrdiff_t>(random() % (weddings.size() + 1)),
                        shared.begin(), shared.end());
        return society;
    });
}

}  // namespace
