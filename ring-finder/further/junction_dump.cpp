/*
 * Prints the junction list J(a, b) of two vertices on one line, either as raw positions or, given
 * the graph, as individual numbers.
 */
#include "argument_checks.h"
#include "junction.h"

#include <algorithm>
#include <cstdio>

void JUNCTION::print_junctions(int a, int b) const
{
    check_vertex_arguments({a, b}, num_vertices, "print_junctions");
    std::printf("J(%5d, %5d): ", a, b);
    for (int s : junctions(a, b))
        std::printf("%5d", s);
    std::printf("\n");
}

void JUNCTION::print_junctions(const GRAPH* graph, int a, int b) const
{
    // a and b index both the junction matrix and graph->ind, so the smaller of the two vertex
    // counts bounds them.
    check_vertex_arguments({a, b}, std::min(num_vertices, graph->num_vertices), "print_junctions");
    std::printf("J(%5d, %5d): ", graph->ind[a], graph->ind[b]);
    for (int s : junctions(a, b))
        std::printf("%5d", graph->ind[s]);
    std::printf("\n");
}
