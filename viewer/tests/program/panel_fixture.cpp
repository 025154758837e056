/*
 * Builds a display-free panel for tests and reads back what it draws. make_panel points the
 * viewer's globals at a status line, an embossed panel and a ring list inside that panel; the list
 * reports to control_cb under ID_RING_LIST. panel_test::SetUp builds that panel on the fixture's
 * GLUI, points the path globals at the fixture's buffers and sets the society name "s". TearDown
 * clears those globals before the base teardown. panel_texts draws the panel through a painter
 * that keeps only its texts, and shows looks for one exact text among them.
 */
#include "panel_fixture.h"

#include "window_gml.h"

#include <algorithm>
#include <cstring>

namespace {

// Collects the texts that the panel draws.
class text_painter : public glui_detail::Painter {
public:
    // Fills and lines are dropped, so the painter keeps only the texts, in the order the panel
    // draws them.
    void fill(int, int, int, int, glui_detail::Tone) override {}
    void line(int, int, int, int, glui_detail::Tone) override {}
    void text(int, int, const char* s, std::size_t n, glui_detail::Tone) override { texts.emplace_back(s, n); }
    std::vector<std::string> texts;
};

}  // namespace

// Created in this order: the status line first, then the panel, then the list as a child of that
// panel.
void make_panel(GLUI& g)
{
    glui = &g;
    status_line = g.add_statictext("");
    panel = g.add_panel("", GLUI_PANEL_EMBOSSED);
    list = new GLUI_List(panel, true, ID_RING_LIST, control_cb);
}

void panel_test::SetUp()
{
    make_panel(g);
    path_society = society;
    path_marriages = marriages;
    path_graph = graph;
    path_rings = rings;
    window_width = 2000;
    window_height = 800;
    // Minus one: no ring is selected before a Load.
    wedding = -1;
    std::strcpy(society, "s");
}

// Clears every global that points into this fixture's panel or buffers, so no later test reaches
// them after the fixture is gone.
void panel_test::TearDown()
{
    glui = nullptr;
    status_line = nullptr;
    panel = nullptr;
    list = nullptr;
    path_society = path_marriages = path_graph = path_rings = nullptr;
    viewer_test::TearDown();
}

// Each call draws the whole panel again, so the texts match the state at the time of the call.
std::vector<std::string> panel_test::panel_texts()
{
    text_painter p;
    g.draw(p);
    return p.texts;
}

bool panel_test::shows(const std::string& text)
{
    const std::vector<std::string> texts = panel_texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}
