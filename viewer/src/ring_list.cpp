#include "ring_list.h"

#include "ring_texts.h"
#include "viewer_state.h"

#include <cstdio>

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

void format_ring_line(char* line, size_t size, int kind, int index, const ring_gml& R)
{
    const int number = index + 1;
    auto l = member_label;
    switch (kind) {
        case 2:
            std::snprintf(line, size, "%d: -(%s %s)-(%s %s)-[%s %s]", number, l(R.pair_u), l(R.pair_v), l(R.pair_x),
                          l(R.pair_y), l(R.s_uv), l(R.s_xy));
            break;
        case 3:
            std::snprintf(line, size, "%d: -(%s %s)-(%s %s)-(%s %s)-[%s %s %s]", number, l(R.pair_u), l(R.pair_v),
                          l(R.pair_x), l(R.pair_y), l(R.pair_w), l(R.pair_z), l(R.s_uv), l(R.s_xy), l(R.s_wz));
            break;
        default:
            std::snprintf(line, size, "%d: -(%s %s)-[%s]", number, l(R.pair_u), l(R.pair_v), l(R.s_uv));
            break;
    }
}

bool first_chain_in_drawing(const ring_gml& R)
{
    return is_node(R.pair_u) && is_node(R.pair_v) && is_node(R.s_uv);
}
