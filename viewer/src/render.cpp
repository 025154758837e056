/*
 * Draws the viewer's GLUT window: my_display clears it, sets a window-sized orthographic
 * projection, writes the status message and the selected ring's texts, then pans, scales and draws
 * the network's grey edges, the visible nodes and, when a wedding is picked, that ring on top.
 * Node and edge geometry come prebuilt in G_arrays as x, y float pairs, drawn through
 * vertex_array. Ring members take their colour from their class code.
 */
#include "render.h"

#include "ring_texts.h"
#include "viewer_state.h"

#include <GL/glut.h>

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
    // A class that matches no entry of the table, the empty string included, is drawn near-black.
    glColor3f(0.01f, 0.01f, 0.01f);
}

void vertex_of_node(int n)
{
    glVertex2f(static_cast<float>(G_draw.node_x[n]), static_cast<float>(G_draw.node_y[n]));
}

// Points GL's vertex array at x, y pairs while it lives.
class vertex_array {
public:
    explicit vertex_array(const std::vector<float>& vertices)
    {
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(2, GL_FLOAT, 0, vertices.data());
    }
    ~vertex_array() { glDisableClientState(GL_VERTEX_ARRAY); }
    vertex_array(const vertex_array&) = delete;
    vertex_array& operator=(const vertex_array&) = delete;
};

// A man is a triangle with its apex up on the screen, anyone else a disc.
void draw_node_shape(int n)
{
    // The vertex array is enabled and pointed at the node vertices for this one draw, and disabled
    // again when nodes goes out of scope. Node n's vertices start at node_first[n].
    const vertex_array nodes(G_arrays.node_vertices);
    if (G_draw.node_is_man[n])
        glDrawArrays(GL_TRIANGLES, G_arrays.node_first[n], MAN_VERTICES);
    else
        glDrawArrays(GL_TRIANGLE_FAN, G_arrays.node_first[n], WOMAN_VERTICES);
}

void draw_edge(int e)
{
    const vertex_array edges(G_arrays.edge_vertices);
    glDrawArrays(GL_LINES, G_arrays.edge_first[e], G_arrays.edge_count[e]);
}

void draw_text(int x, int y, const char* text)
{
    glRasterPos2i(x, y);
    for (const char* c = text; *c != '\0'; ++c)
        glutBitmapCharacter(GLUT_BITMAP_HELVETICA_18, *c);
}

bool network_loaded()
{
    // Nothing is drawn until the network has nodes and VR_draw is set; draw_edges, draw_nodes and
    // draw_ring_in_graph all check this first.
    return G_draw.num_nodes != 0 && VR_draw != nullptr;
}

void draw_member(int m)
{
    set_class_colour(G_draw.node_cla[m]);
    draw_node_shape(m);
    // The label starts zeroed, so strncat appends to an empty string and copies at most six
    // characters: "123456789" becomes "123456", and the seventh byte stays the terminator.
    char label[label_length + 1] = {};
    std::strncat(label, G_draw.node_label[m].c_str(), label_length);
    glColor3f(0.0f, 0.0f, 0.0f);
    output_10(static_cast<int>(G_draw.node_x[m] - 10), static_cast<int>(G_draw.node_y[m] - 15), label);
}

void draw_chain_step(int from, int to)
{
    // The edge is looked up by the integer values of the two members' labels. atoi gives 0 for a
    // label that is not a number, and -1 means no edge joins them, so nothing is drawn.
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

    // Each frame moves the pan by the pending differences, x subtracted and y added. dif_y is
    // cleared after the buffers swap, so it applies once.
    pos_x = pos_x - dif_x;
    pos_y = pos_y + dif_y;
    // The translation comes before the scaling, so a node at (x, y) lands at (pos_x + scale·x,
    // pos_y + scale·y).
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
    const vertex_array edges(G_arrays.edge_vertices);
    // Each vertex is an x, y pair, so the vertex count is half the number of floats. Every edge is
    // drawn in this one call.
    glDrawArrays(GL_LINES, 0, static_cast<int>(G_arrays.edge_vertices.size() / 2));
}

void draw_nodes()
{
    if (!network_loaded())
        return;
    visible_nodes& visible = G_arrays.shown;
    // select fills the first and count lists from the current pan, scale and window size, so only
    // those nodes are drawn: men as triangles and women as fans, in two multi-draw calls.
    visible.select(G_draw, G_arrays, {pos_x, pos_y, scale, window_width, window_height});
    glColor3f(network_grey, network_grey, network_grey);
    const vertex_array nodes(G_arrays.node_vertices);
    glMultiDrawArrays(GL_TRIANGLES, visible.man_first.data(), visible.man_count.data(),
                      static_cast<int>(visible.man_first.size()));
    glMultiDrawArrays(GL_TRIANGLE_FAN, visible.woman_first.data(), visible.woman_count.data(),
                      static_cast<int>(visible.woman_first.size()));
}

void draw_ring_in_graph()
{
    // Ring lines are drawn thicker. The network width is set back at the end even when no ring is
    // drawn.
    glLineWidth(ring_line_width);
    ring_gml* R = network_loaded() ? selected_ring() : nullptr;
    if (R != nullptr) {
        const std::vector<int>& walk = *R->path;
        // For each member but the last, the marriages are drawn. A member that is not a node is
        // skipped along with its step. A chain step is drawn to the next member only when that
        // member is a node too.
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
    // axcx counts the marriages to draw only from 1 to 3; any other value draws none. Marriage i
    // joins w[2i] and w[2i+1] with a red line, and is skipped when either is not a node.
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
    // At most six characters are printed, however long the string is.
    for (int i = 0; i < label_length && string[i] != '\0'; ++i)
        glutBitmapCharacter(GLUT_BITMAP_HELVETICA_12, string[i]);
}
