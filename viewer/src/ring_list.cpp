/*
 * Lays out the ring list: each kind from 1 to 3 has a legend and a share of the window width, and
 * any other kind is treated as 1. format_ring_line writes one numbered line per ring, giving the
 * chain ends and junctions as member labels.
 */
#include "ring_list.h"

#include "ring_texts.h"
#include "text_line.h"
#include "viewer_state.h"

#include <algorithm>
#include <charconv>

namespace {

struct kind_layout {
    const char* legend;
    double width_factor;
};

const kind_layout layouts[] = {
    {"-(u v)-[s1]", 0.09474},
    {"-(u v)-(x y)-[s1 s2]", 0.1474},
    {"-(u v)-(x y)-(w z)-[s1 s2 s3]", 0.2053},
};

const kind_layout& layout_of(int kind)
{
    return layouts[(kind >= 2 && kind <= 3) ? kind - 1 : 0];
}

}  // namespace

const char* ring_legend(int kind)
{
    return layout_of(kind).legend;
}

double ring_list_width_factor(int kind)
{
    return layout_of(kind).width_factor;
}

int ring_list_width(int kind, int window_width, int whole_lines_width)
{
    const int share = static_cast<int>(ring_list_width_factor(kind) * window_width);
    // The list takes its share of the window, but at least the width of its whole lines, capped at
    // half the window. For kind 1, a window of 1000 and lines of 300: share 94, min(300, 500) =
    // 300, so the width is 300.
    return std::max(share, std::min(whole_lines_width, window_width / 2));
}

void format_ring_line(char* line, size_t size, int kind, int index, const ring_gml& R)
{
    // "%d: " and the chains' ends "-(%s %s)" pair by pair, then "-[" and the junctions, blank
    // between, and "]"; put together piece by piece, as snprintf would be slow for a long list.
    const int chains = (kind == 2 || kind == 3) ? kind : 1;
    const int ends[3][2] = {{R.pair_u, R.pair_v}, {R.pair_x, R.pair_y}, {R.pair_w, R.pair_z}};
    const int junctions[3] = {R.s_uv, R.s_xy, R.s_wz};
    char number[16];
    *std::to_chars(number, number + sizeof number - 1, index + 1).ptr = '\0';

    text_line text(line, size);
    text.add(number);
    text.add(": ");
    // For kind 2 and index 4, the line reads "5: -(a b)-(c d)-[e f]", with a to f the member
    // labels.
    for (int c = 0; c < chains; ++c) {
        text.add("-(");
        text.add(member_label(ends[c][0]));
        text.add(" ");
        text.add(member_label(ends[c][1]));
        text.add(")");
    }
    text.add("-[");
    for (int c = 0; c < chains; ++c) {
        text.add(c == 0 ? "" : " ");
        text.add(member_label(junctions[c]));
    }
    text.add("]");
}

bool first_chain_in_drawing(const ring_gml& R)
{
    // True only when u, v and s1 are all nodes of the drawing.
    return is_node(R.pair_u) && is_node(R.pair_v) && is_node(R.s_uv);
}
