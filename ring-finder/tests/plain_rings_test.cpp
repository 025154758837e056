// The ring searches against a plain enumeration: every marriage, pair and triple of marriages in
// every orientation, descent paths walked without pruning, each ring written with printf.
#include "rings.h"
#include "test_graphs.h"

#include <gtest/gtest.h>

#include <cstdarg>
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
    plain_search(const GRAPH& graph, const JUNCTION& junction) : g(graph), j(junction) {}

    const GRAPH& g;
    const JUNCTION& j;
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

TEST(PlainRings, RandomSocietiesGiveTheRingFilesOfThePlainEnumeration)
{
    using search = void (*)(const GRAPH*, const JUNCTION*, const std::vector<wedding>&);
    std::mt19937 random(1101);
    long long rings[3] = {0, 0, 0};
    for (int round = 0; round < 400; ++round) {
        auto [text, weddings] = random_society(random);
        GRAPH g = society(text);
        JUNCTION j;
        j.all_pairs_all_junctions(&g);
        const struct {
            const char* word;
            search run;
            void (plain_search::*plain)(const std::vector<wedding>&);
        } kinds[] = {{"A1C1", A1C1, &plain_search::A1C1},
                     {"A2C2", A2C2, &plain_search::A2C2},
                     {"A3C3", A3C3, &plain_search::A3C3}};
        for (int k = 0; k < 3; ++k) {
            plain_search expected(g, j);
            (expected.*kinds[k].plain)(weddings);
            if (expected.past_limit)
                break;  // the run would stop here
            rings[k] += expected.rings;
            ring_files_capture files;
            kinds[k].run(&g, &j, weddings);
            const std::string header = std::string(kinds[k].word) + "\n";
            ASSERT_EQ(files.vis(), header + expected.vis) << "round " << round << "\n" << text;
            ASSERT_EQ(files.rel(), header + expected.rel) << "round " << round << "\n" << text;
            ASSERT_EQ(files.per(), header + expected.per) << "round " << round << "\n" << text;
        }
    }
    // The societies must hold rings of every kind for the comparison to mean something.
    EXPECT_GT(rings[0], 100);
    EXPECT_GT(rings[1], 100);
    EXPECT_GT(rings[2], 20);
}

}  // namespace
