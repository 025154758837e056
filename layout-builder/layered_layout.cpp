#include "layered_layout.h"

#include "layout_settings.h"

#include <ogdf/basic/Logger.h>
#include <ogdf/basic/basic.h>
#include <ogdf/fileformats/GraphIO.h>
#include <ogdf/layered/DfsAcyclicSubgraph.h>
#include <ogdf/layered/FastHierarchyLayout.h>
#include <ogdf/layered/LongestPathRanking.h>
#include <ogdf/layered/MedianHeuristic.h>
#include <ogdf/layered/SugiyamaLayout.h>
#include <ogdf/packing/TileToRowsCCPacker.h>

#include <fstream>
#include <sstream>
#include <unordered_map>
#include <vector>

using ogdf::GraphAttributes;

const long drawing_attributes = GraphAttributes::nodeGraphics | GraphAttributes::edgeGraphics
                                | GraphAttributes::nodeLabel | GraphAttributes::nodeStyle | GraphAttributes::edgeStyle
                                | GraphAttributes::nodeTemplate;

namespace {

// The reader makes one node per node block; the later blocks of an id hold
// its final values and its edges. Folds them into the first block's node.
void merge_repeated_ids(GraphAttributes& GA, ogdf::Graph& G)
{
    std::unordered_map<std::string, ogdf::node> first_of_label;
    std::vector<ogdf::node> repeated;
    std::vector<ogdf::edge> edges;
    for (ogdf::node v : G.nodes) {
        const auto [place, fresh] = first_of_label.emplace(GA.label(v), v);
        if (fresh)
            continue;
        const ogdf::node first = place->second;
        GA.templateNode(first) = GA.templateNode(v);
        GA.fillColor(first) = GA.fillColor(v);
        GA.shape(first) = GA.shape(v);
        edges.clear();
        for (ogdf::adjEntry adj : v->adjEntries)
            edges.push_back(adj->theEdge());
        for (ogdf::edge e : edges) {
            if (e->source() == v)
                G.moveSource(e, first);
            if (e->target() == v)
                G.moveTarget(e, first);
        }
        repeated.push_back(v);
    }
    for (ogdf::node v : repeated)
        G.delNode(v);
}

// Shape names and style numbers the reader does not know leave values
// outside their enumerations; only rectangle and oval are meant.
void repair_unknown_styles(GraphAttributes& GA, const ogdf::Graph& G)
{
    for (ogdf::node v : G.nodes) {
        if (GA.shape(v) != ogdf::Shape::Rect)
            GA.shape(v) = ogdf::Shape::Ellipse;
        GA.fillPattern(v) = ogdf::FillPattern::Solid;
        GA.strokeType(v) = ogdf::StrokeType::Solid;
    }
    for (ogdf::edge e : G.edges)
        GA.strokeType(e) = ogdf::StrokeType::Solid;
}

// The reader keeps a table over the whole range of node ids: numbers far apart
// cost memory in proportion to their distance, and a distance beyond int
// breaks it. So it is given the file with every id, source and target number
// replaced by the position of that number's first node block; the labels keep
// the numbers, and blocks that share a number still share an id.
bool read_with_compact_ids(std::istream& in, std::ostream& text)
{
    std::unordered_map<std::string, int> position_of;
    std::string line;
    const auto replace_number = [&line](size_t key_length, int position) {
        line.replace(key_length, std::string::npos, std::to_string(position));
    };
    while (std::getline(in, line)) {
        if (line.rfind("id ", 0) == 0) {
            const auto next = static_cast<int>(position_of.size());
            replace_number(3, position_of.emplace(line.substr(3), next).first->second);
        } else if (line.rfind("source ", 0) == 0 || line.rfind("target ", 0) == 0) {
            // A number without a node block gets a position without a node, which the reader rejects.
            const auto found = position_of.find(line.substr(7));
            replace_number(7, found == position_of.end() ? -1 : found->second);
        }
        text << line << '\n';
    }
    return in.eof() && !in.bad();
}

}  // namespace

void silence_library_output()
{
    static std::ostream nowhere(nullptr);
    ogdf::Logger::setWorldStream(nowhere);
    ogdf::Logger::globalLogLevel(ogdf::Logger::Level::Force);
}

bool read_first_gml(GraphAttributes& GA, ogdf::Graph& G, const std::string& name,
                    const std::vector<std::string>& templates)
{
    std::ifstream file(name);
    std::stringstream text;
    text.exceptions(std::ios::badbit);  // out of memory: throw rather than hand on a cut text
    if (!file || !read_with_compact_ids(file, text))
        return false;
    if (!ogdf::GraphIO::readGML(GA, G, text))
        return false;
    if (static_cast<size_t>(G.numberOfNodes()) != templates.size())
        return false;
    auto template_text = templates.begin();
    for (ogdf::node v : G.nodes)
        GA.templateNode(v) = *template_text++;
    merge_repeated_ids(GA, G);
    repair_unknown_styles(GA, G);
    return true;
}

void lay_out(GraphAttributes& GA)
{
    auto* subgraph = new ogdf::DfsAcyclicSubgraph;
    auto* ranking = new ogdf::LongestPathRanking;
    ranking->setSubgraph(subgraph);
    ranking->separateDeg0Layer(true);
    ranking->separateMultiEdges(true);
    ranking->optimizeEdgeLength(true);

    auto* coordinates = new ogdf::FastHierarchyLayout;
    coordinates->nodeDistance(node_distance);
    coordinates->layerDistance(layer_distance);
    coordinates->fixedLayerDistance(false);

    ogdf::SugiyamaLayout layout;
    layout.setRanking(ranking);
    layout.setCrossMin(new ogdf::MedianHeuristic);
    layout.setLayout(coordinates);
    layout.setPacker(new ogdf::TileToRowsCCPacker);
    layout.runs(crossing_runs);
    layout.fails(crossing_fails);
    layout.transpose(true);
    layout.arrangeCCs(true);
    layout.minDistCC(component_distance);
    layout.pageRatio(page_ratio);
    layout.maxThreads(layout_threads);

    ogdf::setSeed(layout_seed);
    layout.call(GA);
}
