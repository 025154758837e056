// One ring vis reader of ring_gml (RING_READER, a kind of RING_CHAINS
// marriages and chains) on any text, against a loaded drawing: it returns
// null or a non-empty list of complete rings whose members are node
// positions of the drawing or -1, each walk from u to the stop value with
// every junction and chain end on it; it never ends the viewer.
#include "expect.h"
#include "graph_gml.h"
#include "input_file.h"
#include "ring_gml.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

bool member(const graph_gml& G, int position)
{
    return position >= -1 && position < G.num_nodes;
}

void expect_ring(const graph_gml& G, const ring_gml& ring)
{
    for (int i = 0; i < 6; ++i)
        FUZZ_EXPECT(i < 2 * RING_CHAINS ? member(G, ring.w[i]) : ring.w[i] == -1);
    const int chain_fields[3][3] = {{ring.s_uv, ring.pair_u, ring.pair_v},
                                    {ring.s_xy, ring.pair_x, ring.pair_y},
                                    {ring.s_wz, ring.pair_w, ring.pair_z}};
    for (int c = 0; c < 3; ++c)
        for (int field : chain_fields[c])
            FUZZ_EXPECT(c < RING_CHAINS ? member(G, field) : field == -1);
    FUZZ_EXPECT(ring.path != nullptr && ring.path->size() >= 2 * RING_CHAINS);
    for (int position : *ring.path)
        FUZZ_EXPECT(member(G, position));
    // The walk runs from u to the stop value, and every junction and chain end is on it.
    FUZZ_EXPECT(ring.path->front() == ring.w[0]);
    FUZZ_EXPECT(ring.path->back() == ring.w[1]);
    for (int c = 0; c < RING_CHAINS; ++c)
        for (int field : chain_fields[c])
            FUZZ_EXPECT(std::find(ring.path->begin(), ring.path->end(), field) != ring.path->end());
}

// The drawing the rings are read against: a seed of the drawing reader.
graph_gml& loaded_drawing()
{
    static graph_gml G;
    static bool loaded = false;
    if (!loaded) {
        std::string name = RINGS_DRAWING;
        G.num_nodes = 0;
        FUZZ_EXPECT(G.read_gml(name.data()) == drawing_reading::read && G.num_nodes > 0);
        loaded = true;
    }
    return G;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static input_file file("ring-vis-society");
    graph_gml& G = loaded_drawing();
    const std::string& name = file.hold(data, size);

    ring_gml reader;
    std::vector<ring_gml*>* rings = reader.RING_READER(name, &G);
    if (rings != nullptr) {
        FUZZ_EXPECT(!rings->empty());
        for (const ring_gml* ring : *rings)
            expect_ring(G, *ring);
    }
    delete_rings(rings);
    return 0;
}
