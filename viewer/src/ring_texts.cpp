/*
 * Builds the two lines shown over a ring: PATHS lists the label of each walk member, and RELATIVES
 * gives a letter for each step to the next member. kin_letter picks the letter from the member's
 * sex and from whether the walk has passed a junction, carrying that state from step to step.
 */
#include "ring_texts.h"

#include "text_line.h"
#include "viewer_state.h"

namespace {

bool is_man(int m)
{
    return G_draw.node_is_man[m];
}

}  // namespace

const char* member_label(int m)
{
    return is_node(m) ? G_draw.node_label[m].c_str() : "?";
}

bool starts_at_junction(const ring_gml& R)
{
    // The -1 test keeps a walk that begins with -1 from matching an s_uv that is also -1.
    return !R.path->empty() && R.path->front() != -1 && R.path->front() == R.s_uv;
}

char kin_letter(const ring_gml& R, int m, bool& decreasing)
{
    if (!is_node(m))
        return '?';
    // x and w begin a chain and get H or W by sex. The state turns decreasing only if that member
    // is also a junction.
    if (m == R.pair_x || m == R.pair_w) {
        decreasing = (m == R.s_xy || m == R.s_wz);
        return is_man(m) ? 'H' : 'W';
    }
    // Before a junction a man gets F and a woman M; after one, S and D. Reaching a junction
    // switches the rest of the chain to S and D.
    char letter = decreasing ? (is_man(m) ? 'S' : 'D') : (is_man(m) ? 'F' : 'M');
    if (m == R.s_uv || m == R.s_xy || m == R.s_wz)
        decreasing = true;
    return letter;
}

void build_ring_texts(const ring_gml& R, char* percurse, char* relative, size_t size)
{
    text_line paths(percurse, size);
    text_line relatives(relative, size);
    paths.add("PATHS: ");
    relatives.add("RELATIVES: ");
    bool decreasing = starts_at_junction(R);
    const std::vector<int>& walk = *R.path;
    for (size_t k = 0; k < walk.size(); ++k) {
        paths.add(member_label(walk[k]));
        paths.add(" ");
        if (k + 1 < walk.size()) {
            // Each letter follows a blank. The last member has no step after it, so it adds none.
            const char step[3] = {' ', kin_letter(R, walk[k + 1], decreasing), '\0'};
            relatives.add(step);
        }
    }
}
