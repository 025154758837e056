// cyclor: finds the matrimonial rings of a society and writes the ring files of the kinds
// A1C1, A2C2 and A3C3.
#include "graph.h"
#include "junction.h"
#include "program_stops.h"
#include "rings.h"
#include "unfinished_files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {

struct ring_kind {
    const char* name;    // "A1C1"
    const char* prefix;  // "a1c1"
};

const ring_kind a1c1 = {"A1C1", "a1c1"};
const ring_kind a2c2 = {"A2C2", "a2c2"};
const ring_kind a3c3 = {"A3C3", "a3c3"};

struct ring_file {
    ring_stream* stream;
    const char* part;       // "vis", "rel" or "per"
    const char* condition;  // what a failed opening names
};

const ring_file ring_files[] = {{&arq_out_1, "vis", "arq_out_1 != NULL"},
                                {&arq_out_2, "rel", "arq_out_2 != NULL"},
                                {&arq_out_3, "per", "arq_out_3 != NULL"}};

// Writes the ring files of a kind with `search`, which writes their contents. The viewer reads the
// two lines written here to learn how far a run got (viewer/src/ring_finder_output.cpp).
template <typename Search>
void write_ring_files(const ring_kind& kind, const std::string& society, Search search)
{
    std::printf("Creating %s files.\n", kind.name);
    for (const ring_file& file : ring_files) {
        std::string name = std::string(kind.prefix) + "-" + file.part + "-" + society;
        if (!file.stream->open(name))
            fail_check(file.condition, name + ": " + std::strerror(errno));
    }
    search();
    close_ring_output();
    std::printf("%s files created.\n\n", kind.name);
}

int run(const std::string& society, const std::string& marriages)
{
    GRAPH graph;
    graph.read_graph_with_cla(society);
    std::vector<wedding> weddings = read_weddings(marriages);

    check_descent(&graph);
    // After the cycle check, which comes first, and before any ring file is opened.
    std::vector<couple> couples = couples_of(&graph, weddings, marriages);
    {
        ring_search search(&graph);
        write_ring_files(a1c1, society, [&] { A1C1(search, couples); });
        // The lists of two spouses of different marriages are computed only once A1C1 is written:
        // a run that stops on the path limit in A1C1 never needs them.
        JUNCTION junction;
        spouse_junctions(&junction, &graph, couples);
        // A3C3 runs on the links between marriages that A2C2 found, and on the chains it built.
        link_lists links;
        write_ring_files(a2c2, society, [&] { links = A2C2(search, &junction, couples); });
        write_ring_files(a3c3, society, [&] { A3C3(search, &junction, std::move(couples), std::move(links)); });
        junction.dealloc_junctions();
    }

    graph.dealloc_graph();
    std::printf(
        "Use the akck-vis-%s files in the vistaloom program to visualize the matrimonial circuits "
        "(\"rings\") on the corresponding kinship network (in the gml format file).\n\n",
        society.c_str());
    std::printf("FINISHED\n\n");
    return 0;
}

// Stops the run when memory runs out; a ring may be cut anywhere, so the kind being written goes,
// as on a full disk.
int stop_on_memory()
{
    remove_ring_output();
    std::fflush(stdout);
    std::fprintf(stderr, "cyclor: not enough memory\n");
    return failure_status;
}

// With memory so short that not even the exception could be had, the runtime ends here instead.
[[noreturn]] void end_without_exception()
{
    const std::exception_ptr active = std::current_exception();
    bool memory = active == nullptr;
    try {
        if (active)
            std::rethrow_exception(active);
    } catch (const std::bad_alloc&) {
        memory = true;
    } catch (...) {
    }
    if (!memory)
        std::abort();
    std::_Exit(stop_on_memory());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: cyclor SOCIETY_FILE MARRIAGES_FILE\n");
        return failure_status;
    }
    std::set_terminate(end_without_exception);
    unfinished_files::install_signal_handlers();
    // Each progress line reaches a pipe at once, so that a program reading them learns which ring
    // kinds were finished even when a signal ends this one.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    try {
        return run(argv[1], argv[2]);
    } catch (const std::bad_alloc&) {
        return stop_on_memory();
    }
}
