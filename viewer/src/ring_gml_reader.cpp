#include "ring_gml.h"
#include "word_reader.h"

#include <cstdio>
#include <memory>

namespace {

// Reads one ring of a kind with `chains` marriages and chains: the
// marriages line, the junction line and the path line, whose node positions
// go to `walk`. False when the ring is cut off or holds a malformed token.
bool read_ring(word_reader& words, graph_gml& G, int chains, ring_gml& ring, std::vector<int>& walk)
{
    auto position = [&G](int number) { return G.find_node_id_gml(number); };
    int stop = 0;
    for (int m = 0; m < chains; ++m) {
        int husband_side, wife_side;
        if (!words.next_int(husband_side) || !words.skip(1) || !words.next_int(wife_side))
            return false;
        ring.w[2 * m] = position(husband_side);
        ring.w[2 * m + 1] = position(wife_side);
        if (m == 0)
            stop = wife_side;
    }

    int* chain_fields[3][3] = {{&ring.s_uv, &ring.pair_u, &ring.pair_v},
                               {&ring.s_xy, &ring.pair_x, &ring.pair_y},
                               {&ring.s_wz, &ring.pair_w, &ring.pair_z}};
    for (int c = 0; c < chains; ++c) {
        // "s1 %d u %d v %d": each label, then its number
        for (int* field : chain_fields[c]) {
            int number;
            if (!words.skip(1) || !words.next_int(number))
                return false;
            *field = position(number);
        }
    }

    walk.clear();
    int number;
    do {
        if (!words.next_int(number))
            return false;
        walk.push_back(position(number));
    } while (number != stop);
    return true;
}

std::vector<ring_gml*>* read_ring_file(const std::string& file_name, graph_gml* G, int chains, bool& damaged)
{
    damaged = false;
    word_reader words;
    if (!words.open_streamed(file_name.c_str())) {
        std::printf("Error: open file %s\n", file_name.c_str());
        return nullptr;
    }
    if (!words.skip(1)) {  // the header word
        damaged = true;
        return nullptr;
    }
    if (words.at_end())
        return nullptr;

    auto rings = std::make_unique<std::vector<ring_gml*>>();
    std::vector<int> walk;  // the walk being read, copied to its ring at its exact size
    while (!words.at_end()) {
        ring_gml ring;
        if (!read_ring(words, *G, chains, ring, walk)) {
            std::printf("Error reading %s: ring %zu is cut off or malformed\n", file_name.c_str(), rings->size() + 1);
            damaged = true;
            break;
        }
        auto kept = std::make_unique<ring_gml>(ring);
        kept->path = new std::vector<int>(walk);
        rings->push_back(kept.release());
    }
    if (rings->empty())
        return nullptr;
    return rings.release();
}

// The caller's flag, or a place of its own for a caller that does not ask.
std::vector<ring_gml*>* read_rings(const std::string& file_name, graph_gml* G, int chains, bool* damaged)
{
    bool unasked;
    return read_ring_file(file_name, G, chains, damaged != nullptr ? *damaged : unasked);
}

}  // namespace

std::vector<ring_gml*>* ring_gml::read_A1C1(std::string file_name, graph_gml* G, bool* damaged)
{
    return read_rings(file_name, G, 1, damaged);
}

std::vector<ring_gml*>* ring_gml::read_A2C2(std::string file_name, graph_gml* G, bool* damaged)
{
    return read_rings(file_name, G, 2, damaged);
}

std::vector<ring_gml*>* ring_gml::read_A3C3(std::string file_name, graph_gml* G, bool* damaged)
{
    return read_rings(file_name, G, 3, damaged);
}
