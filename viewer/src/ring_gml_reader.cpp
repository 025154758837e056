#include "ring_gml.h"
#include "word_reader.h"

#include <cstdio>
#include <memory>
#include <new>

namespace {

// No word of a ring vis file is longer than the longest int, "-2147483648".
constexpr std::size_t longest_ring_word = 11;

// Reads one ring of a kind with `chains` marriages and chains: the
// marriages line, the junction line and the path line, whose node positions
// go to `walk`. False when the ring is cut off, holds a malformed token or
// its walk's line ends before the stop value.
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
        // A walk stands on a line of its own.
        if (!(walk.empty() ? words.next_int(number) : words.next_int_on_line(number)))
            return false;
        walk.push_back(position(number));
    } while (number != stop);
    return true;
}

using owned_rings = std::unique_ptr<std::vector<ring_gml*>, decltype(&delete_rings)>;

// Appends a ring with a copy of `walk` to the list, which owns both from then on.
void keep_ring(std::vector<ring_gml*>& rings, std::unique_ptr<ring_gml> ring, const std::vector<int>& walk)
{
    std::unique_ptr<std::vector<int>> path(new std::vector<int>(walk));
    rings.push_back(nullptr);
    ring->path = path.release();
    rings.back() = ring.release();
}

std::vector<ring_gml*>* read_rings_of(const std::string& file_name, graph_gml* G, int chains, ring_reading& reading)
{
    word_reader words;
    switch (words.open(file_name.c_str(), longest_ring_word)) {
        case file_opening::cannot_open:
            std::printf("Error: open file %s\n", file_name.c_str());
            return nullptr;
        case file_opening::not_regular:
            std::printf("Error reading %s: not a regular file\n", file_name.c_str());
            reading.ending = ring_reading::end::damaged;
            return nullptr;
        default:
            break;
    }
    if (!words.skip(1)) {  // the header word
        reading.ending = ring_reading::end::damaged;
        return nullptr;
    }
    if (words.at_end())
        return nullptr;

    owned_rings rings(new std::vector<ring_gml*>, &delete_rings);
    std::vector<int> walk;  // the walk being read, copied to its ring at its exact size
    while (!words.at_end()) {
        auto ring = std::make_unique<ring_gml>();
        if (!read_ring(words, *G, chains, *ring, walk)) {
            std::printf("Error reading %s: ring %d is cut off or malformed\n", file_name.c_str(), reading.rings + 1);
            reading.ending = ring_reading::end::damaged;
            break;
        }
        keep_ring(*rings, std::move(ring), walk);
        ++reading.rings;
    }
    if (rings->empty())
        return nullptr;
    return rings.release();
}

std::vector<ring_gml*>* read_ring_file(const std::string& file_name, graph_gml* G, int chains, ring_reading& reading)
{
    reading = ring_reading();
    try {
        return read_rings_of(file_name, G, chains, reading);
    } catch (const std::bad_alloc&) {
        std::printf("Error reading %s: not enough memory after %d rings\n", file_name.c_str(), reading.rings);
        reading.ending = ring_reading::end::out_of_memory;
        return nullptr;
    }
}

// The caller's report, or a place of its own for a caller that does not ask.
std::vector<ring_gml*>* read_rings(const std::string& file_name, graph_gml* G, int chains, ring_reading* reading)
{
    ring_reading unasked;
    return read_ring_file(file_name, G, chains, reading != nullptr ? *reading : unasked);
}

}  // namespace

std::vector<ring_gml*>* ring_gml::read_A1C1(std::string file_name, graph_gml* G, ring_reading* reading)
{
    return read_rings(file_name, G, 1, reading);
}

std::vector<ring_gml*>* ring_gml::read_A2C2(std::string file_name, graph_gml* G, ring_reading* reading)
{
    return read_rings(file_name, G, 2, reading);
}

std::vector<ring_gml*>* ring_gml::read_A3C3(std::string file_name, graph_gml* G, ring_reading* reading)
{
    return read_rings(file_name, G, 3, reading);
}
