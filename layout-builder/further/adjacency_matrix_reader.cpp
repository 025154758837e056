// Numbers and genders, then the adjacency matrix, from a fixed file name.
#include "digraph_reading.h"
#include "further_digraph.h"
#include "program_stops.h"

#include <cstdio>
#include <vector>

namespace {
// The first message covers the count and the number and gender pairs; the second covers the matrix
// entries.
const char* const graph_failure = "Erro na leitura do arquivo grafo.\n";
const char* const matrix_failure = "Erro na leitura do arquivo grafo.in.\n";
}  // namespace

// Reads the count n and then n number and gender pairs, which fix the vertices in file order. It
// then reads n by n integers row by row; entry i, j equal to 1 gives the arc i -> j.
digraph* DIGRAPHcosangcreate()
{
    FILE* arq = open_or_stop("grafo_adjacencia.in", "r");
    int n = 0;
    if (!scan_int(arq, n))
        stop_reading_with_message(arq, nullptr, stderr, graph_failure);
    std::vector<society_record> individuals;
    for (int i = 0; i < n; ++i) {
        society_record r;
        if (!scan_int(arq, r.number) || !scan_char(arq, r.gender)) {
            stop_reading_with_message(arq, nullptr, stderr, graph_failure);
        }
        individuals.push_back(r);
    }
    // From here on, g goes with the file into every stop on a failed read.
    digraph* g = digraph_of_records(n, individuals);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            int value = 0;
            if (!scan_int(arq, value))
                stop_reading_with_message(arq, g, stderr, matrix_failure);
            // Any value other than 1, such as 0, 2 or -1, adds no arc.
            if (value == 1)
                DIGRAPHinsertA(g, i, j);  // nothing on the diagonal
        }
    }
    std::fclose(arq);
    return g;
}
