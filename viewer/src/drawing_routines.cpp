/*
 * Helpers for the main window. measures finds the nodes with the smallest and largest x and y, and
 * normalize uses those indices to shift the drawing so that its smallest x and y become zero.
 * output_18 draws short texts in GLUT's Helvetica 12 bitmap font. draw_info uses the shared
 * VR_draw and G_draw with the ring_texts helpers to write the selected ring's walk as a row of
 * member labels, with kin-type letters on a second row.
 */
#include "drawing_routines.h"

#include "ring_texts.h"
#include "viewer_state.h"

#include <GL/glut.h>

#include <cstring>

int adjust_y()
{
    return window_height;
}

// All four results start at index 0 and move only on a strict improvement, so ties keep the lowest
// index and an empty drawing leaves all four at 0. Example: x values 5, 2, 2, 9 give imin_x 1 and
// imax_x 3.
void measures(graph_gml* G_draw, int* imin_x, int* imin_y, int* imax_x, int* imax_y)
{
    *imin_x = *imin_y = *imax_x = *imax_y = 0;
    const int n = static_cast<int>(G_draw->node_x.size());
    if (n == 0)
        return;
    double min_x = G_draw->node_x[0], max_x = min_x;
    double min_y = G_draw->node_y[0], max_y = min_y;
    for (int i = 1; i < n; ++i) {
        const double x = G_draw->node_x[i];
        const double y = G_draw->node_y[i];
        if (x < min_x) {
            *imin_x = i;
            min_x = x;
        }
        if (y < min_y) {
            *imin_y = i;
            min_y = y;
        }
        if (x > max_x) {
            *imax_x = i;
            max_x = x;
        }
        if (y > max_y) {
            *imax_y = i;
            max_y = y;
        }
    }
}

void normalize(graph_gml* G_draw, int imin_x, int imin_y, int /*imax_x*/, int /*imax_y*/)
{
    const int n = static_cast<int>(G_draw->node_x.size());
    // Indices outside the nodes held leave the drawing untouched; on an empty drawing, where
    // measures leaves them at 0 and n is 0, nothing is shifted.
    if (imin_x < 0 || imin_x >= n || imin_y < 0 || imin_y >= n)
        return;
    // Example: node x values 4, 7 with imin_x 0 give dx 4 and new values 0, 3. Edge bend points
    // shift by the same dx and dy, so edges stay attached to their nodes.
    const double dx = G_draw->node_x[imin_x];
    const double dy = G_draw->node_y[imin_y];
    for (int i = 0; i < n; ++i) {
        G_draw->node_x[i] -= dx;
        G_draw->node_y[i] -= dy;
    }
    for (size_t e = 0; e < G_draw->edge_num_points.size(); ++e)
        for (int p = 0; p < G_draw->edge_num_points[e]; ++p) {
            G_draw->edge_points_x[e][p] -= dx;
            G_draw->edge_points_y[e][p] -= dy;
        }
}

void output_18(int x, int y, char* string, int len)
{
    glRasterPos2f(static_cast<float>(x), static_cast<float>(y));
    // Stops after len characters or at the first zero byte, whichever comes first, so a single
    // char passed with len 1 needs no terminator.
    for (int i = 0; i < len && string[i] != '\0'; ++i)
        glutBitmapCharacter(GLUT_BITMAP_HELVETICA_12, string[i]);
}

void draw_info(int wedding)
{
    // Nothing is drawn without both a drawing and a ring list, or when wedding names no ring of
    // the list.
    if (VR_draw == nullptr || G_draw.num_nodes == 0)
        return;
    if (wedding < 0 || wedding >= static_cast<int>(VR_draw->size()))
        return;
    const ring_gml& R = *(*VR_draw)[wedding];
    glColor3f(0.0f, 0.0f, 0.0f);
    const std::vector<int>& walk = *R.path;
    if (walk.empty())
        return;
    // decreasing starts true when the walk begins at the first chain's junction, so the first
    // steps count as going down; kin_letter updates it at each step.
    bool decreasing = starts_at_junction(R);
    double x1 = 0.0;
    double x2 = 50.0;
    // Labels are 50 pixels apart on row 30. The letter for the step onto member k+1 sits in that
    // member's column on row 60: a walk of 3 members draws labels at x 0, 50, 100 and letters at
    // 50 and 100.
    for (size_t k = 0; k < walk.size(); ++k) {
        // Labels are cut to four characters; c holds four characters and the terminating zero.
        char c[5] = {};
        std::strncat(c, member_label(walk[k]), 4);
        output_18(static_cast<int>(x1), 30, c, static_cast<int>(std::strlen(c)));
        x1 += 50;
        if (k + 1 < walk.size()) {
            char carac = kin_letter(R, walk[k + 1], decreasing);
            output_18(static_cast<int>(x2), 60, &carac, 1);
            x2 += 50;
        }
    }
}
