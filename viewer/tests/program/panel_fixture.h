// The control panel made without a display, for the tests of the panel's commands.
#ifndef VISTALOOM_PANEL_FIXTURE_H
#define VISTALOOM_PANEL_FIXTURE_H

#include "fixtures.h"
#include "viewer_state.h"

#include <GL/glui.h>

#include <string>
#include <vector>

// Makes in `g` the controls that the commands use: glui, status_line, panel and list point to them.
void make_panel(GLUI& g);

// A viewer test with the panel made, the four name buffers in place, the society named "s", the
// folder as the working folder and a window of 2000 by 800 pixels, wide enough for the ring list
// to show whole lines.
class panel_test : public viewer_test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The texts that the panel draws, the list's title and lines among them.
    std::vector<std::string> panel_texts();
    bool shows(const std::string& text);

    GLUI g;
    char society[NAME_SIZE] = {}, marriages[NAME_SIZE] = {}, graph[NAME_SIZE] = {}, rings[NAME_SIZE] = {};
    scoped_cwd cwd{dir.path()};
};

#endif
