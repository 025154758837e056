/*
 * Holds a ring's pieces: up to three marriages in w as pairs of node positions, the junction and
 * chain-end positions, and a walk of node positions reached through path. The constructor marks
 * every position as -1. delete_rings frees each ring's walk, then the ring, then the list.
 */
#include "ring_gml.h"

#include <cstdio>
#include <cstring>

ring_gml::ring_gml()
    : w{-1, -1, -1, -1, -1, -1},
      pair_u(-1),
      pair_v(-1),
      s_uv(-1),
      pair_x(-1),
      pair_y(-1),
      s_xy(-1),
      pair_w(-1),
      pair_z(-1),
      s_wz(-1),
      path(nullptr)
{
}

void ring_gml::clear_gml()
{
    if (path != nullptr)
        path->clear();
}

namespace {

const char* label_of(const graph_gml* G, int position)
{
    // A position outside the labels, -1 included, prints as "?".
    if (position < 0 || static_cast<std::size_t>(position) >= G->node_label.size())
        return "?";
    return G->node_label[position].c_str();
}

}  // namespace

void ring_gml::print_A1C1_rings(graph_gml* G)
{
    std::printf("%4s - %4s\n", label_of(G, w[0]), label_of(G, w[1]));
    std::printf("s1%5s u%5s v%5s\n", label_of(G, s_uv), label_of(G, pair_u), label_of(G, pair_v));
    if (path != nullptr)
        for (int position : *path)
            std::printf("%5d", position);
    std::printf("\n");
}

void delete_rings(std::vector<ring_gml*>* rings)
{
    if (rings == nullptr)
        return;
    for (ring_gml* ring : *rings) {
        // A ring whose path is still null is fine here, since deleting a null pointer does
        // nothing.
        delete ring->path;
        delete ring;
    }
    delete rings;
}

void treat(char* s)
{
    std::size_t length = std::strlen(s);
    // Drops the first three characters in place: "abcde" becomes "de", and a string of three or
    // fewer becomes empty. memmove carries the terminator along.
    std::size_t cut = length < 3 ? length : 3;
    std::memmove(s, s + cut, length - cut + 1);
}
