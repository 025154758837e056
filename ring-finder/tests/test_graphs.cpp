/*
 * Builds the tests' graphs, path sets and temporary files. Society text goes through a temporary
 * file into a graph, and each file name is kept in one static list that an exit handler removes.
 * ring_files_capture points the three ring output streams at anonymous temporary files for its
 * lifetime and reads them back whole.
 */
#include "test_graphs.h"

#include "rings.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

std::vector<std::string>& temp_files()
{
    static std::vector<std::string> files;
    static bool registered = false;
    // The vector is built before the handler is registered, so it is still alive when the handler
    // runs at exit. The flag keeps the handler to a single registration.
    if (!registered) {
        registered = true;
        std::atexit([] {
            for (const std::string& f : temp_files())
                std::remove(f.c_str());
        });
    }
    return files;
}

}  // namespace

std::string temp_file(const std::string& text)
{
    // mkstemp replaces the six X's in place with a unique suffix, so the array must be writable. A
    // failed create or a short write aborts the run.
    char name[] = "/tmp/cyclor-test-XXXXXX";
    int fd = mkstemp(name);
    if (fd < 0 || write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        std::abort();
    close(fd);
    temp_files().push_back(name);
    return name;
}

GRAPH graph_from_arcs(int n, const std::vector<std::pair<int, int>>& arcs)
{
    GRAPH g;
    g.num_vertices = n;
    g.alloc_mem_graph(n);
    g.num_arcs = 0;
    for (int v = 0; v < n; ++v) {
        g.ind[v] = v + 1;
        g.gender[v] = 'm';
    }
    g.index_individuals();
    for (const auto& [p, c] : arcs)
        g.add_arc(p, c);
    return g;
}

GRAPH cousins_family()
{
    // The text is a count, then one record per individual: number, sex, father and mother, with 0
    // for none. For example, individual 6 has only mother 4.
    return society(
        "6\n"
        "1 m 0 0 A a 1 2\n"
        "2 f 0 0 A a 1 2\n"
        "3 m 1 2 A a 1 2\n"
        "4 f 1 2 A a 1 2\n"
        "5 m 3 0 A a 1 2\n"
        "6 f 0 4 A a 1 2\n");
}

PATHS paths_from(const GRAPH& g, int s, int t)
{
    PATHS p;
    p.alloc_paths();
    p.all_simple_paths(&g, s, t);
    return p;
}

GRAPH society(const std::string& text)
{
    GRAPH g;
    g.read_graph_with_cla(temp_file(text));
    return g;
}

std::string literally(const std::string& text)
{
    std::string pattern;
    for (char c : text) {
        // Each regular-expression metacharacter gets a backslash in front, so "a.b" becomes
        // "a\.b".
        if (std::string("\\.[]()*+?{}|^$").find(c) != std::string::npos)
            pattern += '\\';
        pattern += c;
    }
    return pattern;
}

namespace {

std::string contents(ring_stream& stream)
{
    // Flushes first so that the bytes read back include all output written so far.
    stream.flush();
    std::rewind(stream.file);
    std::string text;
    for (int c; (c = std::fgetc(stream.file)) != EOF;)
        text += static_cast<char>(c);
    return text;
}

}  // namespace

ring_files_capture::ring_files_capture()
{
    for (ring_stream* stream : {&arq_out_1, &arq_out_2, &arq_out_3})
        if ((stream->file = std::tmpfile()) == nullptr)
            std::abort();
}

ring_files_capture::~ring_files_capture()
{
    for (ring_stream* stream : {&arq_out_1, &arq_out_2, &arq_out_3}) {
        std::fclose(stream->file);
        stream->file = nullptr;
        stream->discard();
    }
}

std::string ring_files_capture::vis() const
{
    return contents(arq_out_1);
}
std::string ring_files_capture::rel() const
{
    return contents(arq_out_2);
}
std::string ring_files_capture::per() const
{
    return contents(arq_out_3);
}
