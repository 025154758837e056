#include "visible_nodes.h"

#include "network_arrays.h"

#include <algorithm>
#include <cmath>

namespace {

// True when a pixel centre i + 0.5, for i from 0 to pixels - 1, lies within `half` of `centre`,
// widened by a margin. The window position is pan + offset; the graphics library computes it in
// single precision, with an error of a few roundings of its largest terms, and snaps vertices to
// 1/256 pixel: the margin holds both many times over.
bool holds_pixel_centre(double pan, double offset, double half, int pixels)
{
    const double margin = 1.0 / 64 + (std::fabs(pan) + std::fabs(offset) + pixels) / (1 << 20);
    const double centre = pan + offset;
    const double first = std::max(0.0, std::ceil(centre - half - margin - 0.5));
    const double last = std::min(pixels - 1.0, std::floor(centre + half + margin - 0.5));
    return first <= last;
}

}  // namespace

void visible_nodes::reserve(std::size_t nodes)
{
    for (std::vector<int>* ranges : {&man_first, &man_count, &woman_first, &woman_count})
        ranges->reserve(nodes);
}

void visible_nodes::select(const graph_gml& G, const network_arrays& arrays, const window_view& view)
{
    man_first.clear();
    man_count.clear();
    woman_first.clear();
    const double half = NODE_HALF_SIZE * view.scale;
    const int nodes = static_cast<int>(arrays.node_first.size());
    for (int n = 0; n < nodes; ++n) {
        if (!holds_pixel_centre(view.pos_x, view.scale * G.node_x[n], half, view.width)
            || !holds_pixel_centre(view.pos_y, -view.scale * G.node_y[n], half, view.height))
            continue;
        const int first = arrays.node_first[n];
        if (!G.node_is_man[n])
            woman_first.push_back(first);
        else if (!man_first.empty() && man_first.back() + man_count.back() == first)
            man_count.back() += MAN_VERTICES;
        else {
            man_first.push_back(first);
            man_count.push_back(MAN_VERTICES);
        }
    }
    woman_count.assign(woman_first.size(), WOMAN_VERTICES);
}
