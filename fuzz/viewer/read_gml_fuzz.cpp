// graph_gml::read_gml on any text: it reads the drawing whole and
// consistent, or refuses it as damaged and leaves the drawing empty; it never ends the viewer.
#include "expect.h"
#include "graph_gml.h"
#include "input_file.h"
#include "word_reader.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// True when every vector has exactly size elements; the fold over && is true when no vector is
// given.
template <typename... Vectors>
bool all_sized(std::size_t size, const Vectors&... vectors)
{
    return ((vectors.size() == size) && ...);
}

void expect_consistent(const graph_gml& G)
{
    // The casts come before the sign check, but the sizes are only used after that check has
    // passed.
    const std::size_t nodes = static_cast<std::size_t>(G.num_nodes);
    const std::size_t edges = static_cast<std::size_t>(G.num_edges);
    FUZZ_EXPECT(G.num_nodes >= 1 && G.num_edges >= 0);
    FUZZ_EXPECT(all_sized(nodes, G.node_id, G.node_label, G.node_x, G.node_y, G.node_w, G.node_h, G.node_fill,
                          G.node_line, G.node_cla, G.node_subcla, G.node_nasc, G.node_morte, G.node_lineWidth,
                          G.node_type, G.node_width));
    FUZZ_EXPECT(all_sized(edges, G.edge_source, G.edge_target, G.edge_lineWidth, G.edge_fill, G.edge_num_points,
                          G.edge_points_x, G.edge_points_y));
    for (std::size_t i = 0; i < nodes; ++i) {
        // Node ids are positions: node i must carry id i.
        FUZZ_EXPECT(G.node_id[i] == static_cast<int>(i));
        // A class code holds at most two characters.
        FUZZ_EXPECT(G.node_cla[i].size() <= 2);
    }
    for (std::size_t e = 0; e < edges; ++e) {
        FUZZ_EXPECT(G.edge_source[e] >= 0 && G.edge_source[e] < G.num_nodes);
        FUZZ_EXPECT(G.edge_target[e] >= 0 && G.edge_target[e] < G.num_nodes);
        const int points = G.edge_num_points[e];
        // An edge has at most MAX_POINTS_EDGES bend points. Its two point arrays are present
        // together or absent together, and a positive count needs them present.
        FUZZ_EXPECT(points >= 0 && points <= MAX_POINTS_EDGES);
        FUZZ_EXPECT((G.edge_points_x[e] == nullptr) == (G.edge_points_y[e] == nullptr));
        FUZZ_EXPECT(points == 0 || G.edge_points_x[e] != nullptr);
    }
}

// After a refused reading every count is zero and every table empty, so a damaged file leaves no
// half-filled drawing.
void expect_empty(const graph_gml& G)
{
    FUZZ_EXPECT(G.num_nodes == 0 && G.num_edges == 0);
    FUZZ_EXPECT(all_sized(0, G.node_id, G.node_label, G.node_x, G.node_y, G.node_w, G.node_h, G.node_fill, G.node_line,
                          G.node_cla, G.node_subcla, G.node_nasc, G.node_morte, G.node_lineWidth, G.node_type,
                          G.node_width));
    FUZZ_EXPECT(all_sized(0, G.edge_source, G.edge_target, G.edge_lineWidth, G.edge_fill, G.edge_num_points,
                          G.edge_points_x, G.edge_points_y));
}

// The lookups the ring readers and the rendering use, on every node and edge.
void expect_lookups(graph_gml& G)
{
    // Each label's leading number must lead back to a node no later than this one with the same
    // number, because the lookup gives the first node of a number. Example: labels 7, 3, 7 give
    // found 0 for node 2.
    for (int i = 0; i < G.num_nodes; ++i) {
        const int label = leading_int(G.node_label[i]);
        const int found = G.find_node_id_gml(label);
        FUZZ_EXPECT(found >= 0 && found <= i && leading_int(G.node_label[found]) == label);
    }
    // The endpoint numbers of each edge must find the same edge, or -1, in either order.
    for (int e = 0; e < G.num_edges; ++e) {
        const int a = leading_int(G.node_label[G.edge_source[e]]);
        const int b = leading_int(G.node_label[G.edge_target[e]]);
        const int found = G.find_edge_id_gml(a, b);
        FUZZ_EXPECT(found >= -1 && found < G.num_edges);
        FUZZ_EXPECT(found == G.find_edge_id_gml(b, a));
        if (found != -1) {  // it joins the first nodes of the two numbers
            const int from = G.find_node_id_gml(a), to = G.find_node_id_gml(b);
            FUZZ_EXPECT((G.edge_source[found] == from && G.edge_target[found] == to)
                        || (G.edge_source[found] == to && G.edge_target[found] == from));
        }
    }
}

}  // namespace

// One static file serves every input, and the drawing is read through the file's name.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static input_file file("qxv-gml-society");
    std::string name = file.hold(data, size);

    graph_gml G;
    G.num_nodes = 0;
    const drawing_reading reading = G.read_gml(name.data());
    // Only the outcomes read and damaged are accepted; any other result, or an end of the viewer,
    // is a finding.
    FUZZ_EXPECT(reading == drawing_reading::read || reading == drawing_reading::damaged);
    if (reading == drawing_reading::read) {
        expect_consistent(G);
        expect_lookups(G);
    } else {
        expect_empty(G);
    }
    // The drawing is cleared after either outcome, before the next input.
    G.clear_gml();
    return 0;
}
