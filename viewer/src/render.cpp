#include "render.h"

#include "ring_texts.h"
#include "viewer_state.h"

#include <GL/glut.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

const float background = 0.9602941f;
const float network_grey = 0.9f;
const float network_line_width = 1.5f;
const float ring_line_width = 2.5f;
const int label_length = 6;

struct class_colour {
    const char* cla;
    float r, g, b;
};

const class_colour class_colours[] = {
    {"AW", 1.0f, 0.0f, 0.0f},
    {"AH", 0.0f, 1.0f, 0.0f},
    {"KL", 1.0f, 1.0f, 0.0f},
    {"KK", 0.0f, 0.0f, 1.0f},
    {"MR", 1.0f, 0.5f, 0.0f},
    {"XX", 1.0f, 1.0f, 1.0f},
    {"KN", 0.647059f, 0.164706f, 0.164706f},
    {"ML", 1.0f, 0.0f, 1.0f},
    {"LH", 0.5f, 0.0f, 0.0f},
    {"KH", 0.0f, 0.0f, 0.0f},
};

void set_class_colour(const std::string& cla)
{
    for (const class_colour& c : class_colours)
        if (cla == c.cla) {
            glColor3f(c.r, c.g, c.b);
            return;
        }
    glColor3f(0.01f, 0.01f, 0.01f);
}

// Rim of a disc of radius 5: 41 points, the last one nearly closing it at the first.
struct disc_rim {
    float dx[41], dy[41];
    disc_rim()
    {
        const int sections = 40;
        const float radius = 5.0f;
        const float twoPi = 6.28318f;
        for (int i = 0; i <= sections; ++i) {
            dx[i] = radius * static_cast<float>(std::cos(i * twoPi / sections));
            dy[i] = radius * static_cast<float>(std::sin(i * twoPi / sections));
        }
    }
};

void vertex_of_node(int n)
{
    glVertex2f(static_cast<float>(G_draw.node_x[n]), static_cast<float>(G_draw.node_y[n]));
}

// A man is a triangle with its apex up on the screen, anyone else a disc.
void draw_node_shape(int n)
{
    static const disc_rim rim;
    const float x = static_cast<float>(G_draw.node_x[n]);
    const float y = static_cast<float>(G_draw.node_y[n]);
    if (G_draw.node_type[n] == "rectangle") {
        glBegin(GL_TRIANGLES);
        glVertex2f(x, y - 5);
        glVertex2f(x - 5, y + 5);
        glVertex2f(x + 5, y + 5);
        glEnd();
        return;
    }
    glBegin(GL_TRIANGLE_FAN);
    glVertex2f(x, y);
    for (int i = 0; i <= 40; ++i)
        glVertex2f(x + rim.dx[i], y + rim.dy[i]);
    glEnd();
}

// Straight between the end centres without points, nothing with one point,
// else from each point to the next.
void draw_edge(int e)
{
    const int points = G_draw.edge_num_points[e];
    glBegin(GL_LINES);
    if (points == 0) {
        vertex_of_node(G_draw.edge_source[e]);
        vertex_of_node(G_draw.edge_target[e]);
    }
    for (int p = 0; p + 1 < points; ++p) {
        glVertex2f(static_cast<float>(G_draw.edge_points_x[e][p]), static_cast<float>(G_draw.edge_points_y[e][p]));
        glVertex2f(static_cast<float>(G_draw.edge_points_x[e][p + 1]),
                   static_cast<float>(G_draw.edge_points_y[e][p + 1]));
    }
    glEnd();
}

void draw_text(int x, int y, const char* text)
{
    glRasterPos2i(x, y);
    for (const char* c = text; *c != '\0'; ++c)
        glutBitmapCharacter(GLUT_BITMAP_HELVETICA_18, *c);
}

bool network_loaded()
{
    return G_draw.num_nodes != 0 && VR_draw != nullptr;
}

void draw_member(int m)
{
    set_class_colour(G_draw.node_cla[m]);
    draw_node_shape(m);
    char label[label_length + 1] = {};
    std::strncat(label, G_draw.node_label[m].c_str(), label_length);
    glColor3f(0.0f, 0.0f, 0.0f);
    output_10(static_cast<int>(G_draw.node_x[m] - 10), static_cast<int>(G_draw.node_y[m] - 15), label);
}

void draw_chain_step(int from, int to)
{
    const int e =
        G_draw.find_edge_id_gml(std::atoi(G_draw.node_label[from].c_str()), std::atoi(G_draw.node_label[to].c_str()));
    if (e == -1)
        return;
    glColor3f(0.0f, 0.0f, 0.0f);
    draw_edge(e);
}

}  // namespace

void my_display()
{
    glClearColor(background, background, background, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, window_width, 0, window_height, -1, 1);

    glColor3f(0.0f, 0.0f, 0.0f);
    draw_text(20, -5, message);

    const ring_gml* R = selected_ring();
    if (R != nullptr && G_draw.num_nodes != 0) {
        char percurse[RING_TEXT_SIZE];
        char relative[RING_TEXT_SIZE];
        build_ring_texts(*R, percurse, relative, RING_TEXT_SIZE);
        glColor3f(0.0f, 0.0f, 0.0f);
        draw_text(20, 50 - window_height, percurse);
        draw_text(20, 75 - window_height, relative);
    }

    pos_x = pos_x - dif_x;
    pos_y = pos_y + dif_y;
    glTranslatef(static_cast<float>(pos_x), static_cast<float>(pos_y), 0.0f);
    glScalef(static_cast<float>(scale), static_cast<float>(scale), 1.0f);

    draw_edges();
    draw_nodes();
    if (wedding != -1)
        draw_ring_in_graph();

    glutSwapBuffers();
    dif_y = 0.0;
}

void draw_edges()
{
    if (!network_loaded())
        return;
    glColor3f(network_grey, network_grey, network_grey);
    for (int e = 0; e < static_cast<int>(G_draw.edge_num_points.size()); ++e)
        draw_edge(e);
}

void draw_nodes()
{
    if (!network_loaded())
        return;
    glColor3f(network_grey, network_grey, network_grey);
    for (int n = 0; n < static_cast<int>(G_draw.node_x.size()); ++n)
        draw_node_shape(n);
}

void draw_ring_in_graph()
{
    glLineWidth(ring_line_width);
    ring_gml* R = network_loaded() ? selected_ring() : nullptr;
    if (R != nullptr) {
        const std::vector<int>& walk = *R->path;
        for (size_t k = 0; k < walk.size(); ++k) {
            const bool last = k + 1 == walk.size();
            if (!last)
                draw_weddings(R);
            if (!is_node(walk[k]))
                continue;
            draw_member(walk[k]);
            if (!last && is_node(walk[k + 1]))
                draw_chain_step(walk[k], walk[k + 1]);
        }
    }
    glLineWidth(network_line_width);
}

void draw_weddings(ring_gml* R)
{
    const int marriages = (axcx >= 1 && axcx <= 3) ? axcx : 0;
    glColor3f(1.0f, 0.0f, 0.0f);
    glBegin(GL_LINES);
    for (int i = 0; i < marriages; ++i) {
        const int husband_or_wife = R->w[2 * i];
        const int spouse = R->w[2 * i + 1];
        if (!is_node(husband_or_wife) || !is_node(spouse))
            continue;
        vertex_of_node(husband_or_wife);
        vertex_of_node(spouse);
    }
    glEnd();
}

void output_10(int x, int y, char* string)
{
    glRasterPos2f(static_cast<float>(x), static_cast<float>(y));
    for (int i = 0; i < label_length && string[i] != '\0'; ++i)
        glutBitmapCharacter(GLUT_BITMAP_HELVETICA_12, string[i]);
}
