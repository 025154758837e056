// The panel commands on a display-free panel: Load, the ring list, "Create Rings" and "Quit".
#include "gl_recorder.h"
#include "panel_fixture.h"
#include "render.h"
#include "window_gml.h"

#include <GL/glui.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Three A2C2 rings, three lines each, that differ only in the s1 and s2 numbers. This is why the
// list lines end in [1 2], [2 1] and [2 2].
const char* const two_rings =
    "A2C2\n"
    "5 - 4 6 - 3\ns1 1 u 5 v 6 s2 2 x 3 y 4\n0005 0001 0006 0003 0002 0004 \n"
    "5 - 4 6 - 3\ns1 2 u 5 v 6 s2 1 x 3 y 4\n0005 0002 0006 0003 0001 0004 \n"
    "5 - 4 6 - 3\ns1 2 u 5 v 6 s2 2 x 3 y 4\n0005 0002 0006 0003 0002 0004 \n";

// SetUp writes a drawing and an A2C2 ring file for society "s" and picks choice 1, the 2-ring
// kind. Window id 1 makes a redisplay show up as "glutSetWindow 1".
class panel_commands_test : public panel_test {
protected:
    void SetUp() override
    {
        panel_test::SetUp();
        gl.clear();
        id_window_glut = 1;
        curr_string = 1;
        dir.write("qxv-gml-s", drawing_gml(example_nodes(), example_edges()));
        dir.write("a2c2-vis-s", two_rings);
    }

    // Runs one panel command as the panel's callback would and returns what it printed.
    std::string command(int id)
    {
        return captured_stdout([id] { control_cb(id); });
    }

    // The lines that the ring list shows.
    std::vector<std::string> list_lines()
    {
        // Only ring list lines start with a digit and hold ": -(". This leaves out the status line
        // and the legend.
        std::vector<std::string> lines;
        for (const std::string& t : panel_texts())
            if (!t.empty() && std::isdigit(static_cast<unsigned char>(t[0])) && t.find(": -(") != std::string::npos)
                lines.push_back(t);
        return lines;
    }

    std::string status() { return status_line->get_text(); }

    // True only for exactly one redisplay of window 1 since the recorder was last cleared.
    bool redisplayed() { return std::count(gl.calls.begin(), gl.calls.end(), "glutSetWindow 1") == 1; }
};

}  // namespace

// A Load resets pan and scale, selects ring 0 and sets axcx to the kind's digit. dif_y becomes the
// fixture's window height, 800.
TEST_F(panel_commands_test, load_fills_the_list_names_its_legend_and_selects_the_first_ring)
{
    pos_x = 9;
    scale = 3;
    EXPECT_EQ(command(ID_LOAD), "");
    EXPECT_STREQ(path_graph, "qxv-gml-s");
    EXPECT_STREQ(path_rings, "a2c2-vis-s");
    EXPECT_EQ(list_lines(),
              (std::vector<std::string>{"1: -(5 6)-(3 4)-[1 2]", "2: -(5 6)-(3 4)-[2 1]", "3: -(5 6)-(3 4)-[2 2]"}));
    EXPECT_TRUE(shows("-(u v)-(x y)-[s1 s2]"));
    EXPECT_EQ(status(), "3 A2C2 rings loaded");
    EXPECT_EQ(size_list, 3);
    EXPECT_EQ(wedding, 0);
    EXPECT_EQ(axcx, 2);
    EXPECT_EQ(pos_x, 0.0);
    EXPECT_EQ(scale, 1.0);
    EXPECT_EQ(dif_y, 800.0);
    EXPECT_TRUE(redisplayed());
}

// The longest line has 21 characters: 21 × 7 + 8 = 155 pixels. A 2000-pixel window gives 294,
// about 0.147 of the width. At 200 the width stops at half the window, 100, and the lines are cut.
TEST_F(panel_commands_test, the_list_widens_to_show_its_lines_whole_up_to_half_the_window)
{
    const std::vector<std::string> lines = {"1: -(5 6)-(3 4)-[1 2]", "2: -(5 6)-(3 4)-[2 1]", "3: -(5 6)-(3 4)-[2 2]"};
    // Without the GLUT glue a character is 7 pixels wide; a line's text has 4 pixels of margin each side.
    struct width_case {
        int window_width, list_width;
        bool whole;
    } cases[] = {
        {2000, 294, true},  // 0.1474 of the window, wider than the lines
        {600, 21 * 7 + 8, true},
        {200, 100, false},  // half the window
    };
    for (const width_case& c : cases) {
        SCOPED_TRACE(c.window_width);
        window_width = c.window_width;
        command(ID_LOAD);
        EXPECT_EQ(list_lines() == lines, c.whole);
        EXPECT_EQ(list->width(), c.list_width + GLUI_List::scrollbar_width);
    }
}

TEST_F(panel_commands_test, a_click_on_the_third_line_selects_the_third_ring)
{
    command(ID_LOAD);
    gl.clear();
    list_lines();  // lays the panel out
    const int x = list->left() + 10;
    // Ten pixels in from the left, inside the third row: a 2-pixel top offset, two 15-pixel rows,
    // then 7 more.
    const int y = list->top() + 2 + 2 * 15 + 7;
    g.mouse_event(GLUT_LEFT_BUTTON, GLUT_DOWN, x, y);
    g.mouse_event(GLUT_LEFT_BUTTON, GLUT_UP, x, y);
    EXPECT_EQ(wedding, 2);
    EXPECT_TRUE(redisplayed());
}

// A missing ring file prints "Error axcx == 0", clears the rings, the list and the legend, and
// still redisplays. The selected index is left at 2.
TEST_F(panel_commands_test, a_load_without_its_ring_file_empties_the_list_and_its_title)
{
    command(ID_LOAD);
    wedding = 2;
    gl.clear();
    std::remove(dir.file("a2c2-vis-s").c_str());
    EXPECT_EQ(command(ID_LOAD), "Error axcx == 0\n");
    EXPECT_EQ(status(), "A2C2 ring file missing");
    EXPECT_TRUE(list_lines().empty());
    EXPECT_EQ(size_list, 0);
    EXPECT_EQ(VR_draw, nullptr);
    EXPECT_EQ(wedding, 2);
    EXPECT_FALSE(shows("-(u v)-(x y)-[s1 s2]"));
    EXPECT_TRUE(redisplayed());
}

// After a Load of rings, a Load that lists none leaves no legend and has the window redrawn
// without the earlier ring.
TEST_F(panel_commands_test, every_load_redraws_the_window_from_the_state_it_leaves)
{
    struct outcome_case {
        const char* what;
        bool drawing;           // whether the drawing file stays
        const char* ring_file;  // null: no A2C2 ring file
        const char* status;
    } cases[] = {
        {"ring file missing", true, nullptr, "A2C2 ring file missing"},
        {"no rings in the ring file", true, "A2C2\n", "no A2C2 rings in the ring file"},
        {"damaged ring file", true, "", "A2C2 ring file damaged; no rings loaded"},
        {"drawing missing", false, two_rings, "drawing file missing"},
    };
    const std::string drawing = drawing_gml(example_nodes(), example_edges());
    // Each case first makes a good Load, so every failure starts from a shown legend.
    for (const outcome_case& c : cases) {
        SCOPED_TRACE(c.what);
        dir.write("qxv-gml-s", drawing);
        dir.write("a2c2-vis-s", two_rings);
        command(ID_LOAD);
        ASSERT_TRUE(shows("-(u v)-(x y)-[s1 s2]"));
        if (!c.drawing)
            std::remove(dir.file("qxv-gml-s").c_str());
        if (c.ring_file == nullptr)
            std::remove(dir.file("a2c2-vis-s").c_str());
        else
            dir.write("a2c2-vis-s", c.ring_file);
        gl.clear();
        command(ID_LOAD);
        // rfind at position 0 checks that the status starts with the expected text; more may
        // follow.
        EXPECT_EQ(status().rfind(c.status, 0), 0u) << status();
        EXPECT_TRUE(list_lines().empty());
        EXPECT_FALSE(shows("-(u v)-(x y)-[s1 s2]"));
        EXPECT_FALSE(shows("-(u v)-[s1]"));
        EXPECT_TRUE(redisplayed());
        // The frame holds the help line alone: no network, ring, marriage or ring texts.
        gl.clear();
        // With nothing loaded, a redraw draws no primitives and only the help message.
        my_display();
        EXPECT_TRUE(gl.primitives.empty());
        ASSERT_EQ(gl.texts.size(), 1u);
        EXPECT_EQ(gl.texts[0].text, message);
    }
}

// Each choice writes an empty file under its own prefix, and the status names the kind chosen, not
// one read from the file.
TEST_F(panel_commands_test, an_empty_ring_file_is_named_by_the_kind_chosen)
{
    const char* const files[] = {"a1c1-vis-s", "a2c2-vis-s", "a3c3-vis-s"};
    const char* const statuses[] = {"A1C1 ring file damaged; no rings loaded",
                                    "A2C2 ring file damaged; no rings loaded",
                                    "A3C3 ring file damaged; no rings loaded"};
    for (int choice = 0; choice < 3; ++choice) {
        dir.write(files[choice], "");
        curr_string = choice;
        command(ID_LOAD);
        EXPECT_EQ(status(), statuses[choice]);
        EXPECT_EQ(VR_draw, nullptr);
    }
}

// 141 characters do not fit the 150-byte names. The earlier Load stays whole: the names, the list,
// the rings, the six nodes and the pan. Nothing is redrawn.
TEST_F(panel_commands_test, a_society_name_too_long_for_its_file_names_changes_nothing)
{
    command(ID_LOAD);
    gl.clear();
    pos_x = 9;
    std::memset(society, 's', 141);
    EXPECT_EQ(command(ID_LOAD), "Error: society name too long: at most 140 characters.\n");
    EXPECT_EQ(status(), "society name too long");
    EXPECT_STREQ(path_graph, "qxv-gml-s");
    EXPECT_EQ(list_lines().size(), 3u);
    ASSERT_NE(VR_draw, nullptr);
    EXPECT_EQ(VR_draw->size(), 3u);
    EXPECT_EQ(G_draw.num_nodes, 6);
    EXPECT_EQ(pos_x, 9.0);
    EXPECT_FALSE(redisplayed());
}

// Node 7 is not in the six-node drawing, so the Load throws away even the drawing, with no nodes
// and the selection at 0.
TEST_F(panel_commands_test, an_a1c1_ring_outside_the_drawing_abandons_the_load)
{
    command(ID_LOAD);
    gl.clear();
    curr_string = 0;
    dir.write("a1c1-vis-s", "A1C1\n7 - 6\ns1 1 u 7 v 6\n0007 0001 0006 \n");
    EXPECT_EQ(command(ID_LOAD), "Erro no create_glui_A1C1\n.");
    EXPECT_EQ(status(), "A1C1 rings not in the drawing: nothing loaded");
    EXPECT_TRUE(list_lines().empty());
    EXPECT_EQ(VR_draw, nullptr);
    EXPECT_EQ(G_draw.num_nodes, 0);
    EXPECT_EQ(wedding, 0);
    EXPECT_TRUE(redisplayed());
}

// Each program gets each typed name as one argument, spaces and quotes included. stratoplot gets
// the society; cyclor gets the society and the marriages. The pan is reset without a redisplay.
TEST_F(panel_commands_test, create_rings_runs_both_programs_on_the_typed_names)
{
    write_program(dir, "stratoplot", logging_script("stratoplot"));
    write_program(dir, "cyclor", logging_script("cyclor"));
    std::strcpy(society, "a society; 'x'");
    std::strcpy(marriages, "m \"y\"");
    pos_x = 9;
    EXPECT_EQ(command(ID_CREATE_RINGS), "");
    EXPECT_EQ(read_file(dir.file("calls.log")),
              "stratoplot 1\n[a society; 'x']\ncyclor 2\n[a society; 'x']\n[m \"y\"]\n");
    EXPECT_EQ(status(), "stratoplot and cyclor ended well");
    EXPECT_EQ(pos_x, 0.0);
    EXPECT_FALSE(redisplayed());
}

// The programs' output reaches the console as it is. cyclor's message together with its failing
// exit picks the path-limit status.
TEST_F(panel_commands_test, create_rings_shows_a_path_limit_and_keeps_the_console_output)
{
    write_program(dir, "stratoplot", "#!/bin/sh\necho layout\n");
    write_program(dir, "cyclor",
                  "#!/bin/sh\nprintf 'Creating A1C1 files.\\nAumente a constante max_paths_by_vertex_pair.\\n'\n"
                  "exit 1\n");
    command(ID_LOAD);
    gl.clear();
    EXPECT_EQ(command(ID_CREATE_RINGS),
              "layout\nCreating A1C1 files.\nAumente a constante max_paths_by_vertex_pair.\n");
    EXPECT_EQ(status(),
              "cyclor stopped: more than 10 descent paths between one junction and one individual; "
              "the ring files are incomplete");
    // Nothing else changes: the rings of the Load stay listed.
    EXPECT_EQ(list_lines().size(), 3u);
    EXPECT_FALSE(redisplayed());
}

// Clearing the buffer first gives each length its own terminating zero. For each length, Create
// Rings and Load refuse or accept alike: Load's output starts with the same message, and
// path_graph changes only when the name is accepted.
TEST_F(panel_commands_test, create_rings_refuses_at_once_a_society_name_that_load_would_refuse)
{
    write_program(dir, "stratoplot", logging_script("stratoplot"));
    write_program(dir, "cyclor", logging_script("cyclor"));
    struct name_case {
        std::size_t length;
        std::string printed;
        std::string status;
    };
    const name_case cases[] = {
        {140, "", "stratoplot and cyclor ended well"},
        {141, "Error: society name too long: at most 140 characters.\n", "society name too long"},
        {149, "Error: society name too long: at most 140 characters.\n", "society name too long"},
    };
    for (const name_case& c : cases) {
        SCOPED_TRACE(c.length);
        std::remove(dir.file("calls.log").c_str());
        std::memset(society, 0, sizeof society);
        std::memset(society, 's', c.length);
        pos_x = 9;
        EXPECT_EQ(command(ID_CREATE_RINGS), c.printed);
        EXPECT_EQ(status(), c.status);
        const bool ran = c.printed.empty();
        EXPECT_EQ(read_file(dir.file("calls.log")).empty(), !ran);
        EXPECT_EQ(pos_x, ran ? 0.0 : 9.0);
        // Load takes what Create Rings takes and refuses what it refuses.
        EXPECT_EQ(command(ID_LOAD).find(c.printed), 0u);
        EXPECT_EQ(status() == "society name too long", !ran);
        EXPECT_EQ(std::string(path_graph) == "qxv-gml-" + std::string(c.length, 's'), ran);
    }
}

// The real ring finder on each kind of run, over ring files left by an earlier run, then a Load of
// each ring kind.
TEST_F(panel_commands_test, load_tells_what_the_last_create_rings_wrote_of_each_kind)
{
    std::vector<node_spec> nodes;
    for (int label = 1; label <= 8; ++label)
        nodes.push_back({label, label != 6 && label != 8, "AW", 20.0 * label, 20});
    ASSERT_EQ(symlink(ring_finder_program().c_str(), dir.file("cyclor").c_str()), 0);
    std::strcpy(society, "society.txt");
    std::strcpy(marriages, "marriages.txt");
    struct run_case {
        const char* what;
        const society_files* files;  // null: no Create Rings
        std::string statuses[3];     // of a Load of 1-ring, 2-ring and 3-ring
        int layout_status = 0;       // the exit status of the stand-in stratoplot
    };
    const std::string limit_in_a1c1 = "the last Create Rings stopped on the path limit in A1C1";
    const std::string not_drawn =
        "drawing file not from the last Create Rings, whose stratoplot did not end well: nothing loaded";
    const run_case cases[] = {
        {"no run yet",
         nullptr,
         {"no A1C1 rings in the ring file", "no A2C2 rings in the ring file", "no A3C3 rings in the ring file"}},
        {"complete",
         &first_cousins,
         {"2 A1C1 rings loaded", "no A2C2 rings in the ring file", "no A3C3 rings in the ring file"}},
        {"path limit in A1C1",
         &path_limit_in_a1c1,
         {"1 A1C1 ring loaded; the ring file is incomplete: " + limit_in_a1c1,
          "A2C2 ring file not from the last Create Rings, which stopped before A2C2: no rings loaded",
          "A3C3 ring file not from the last Create Rings, which stopped before A3C3: no rings loaded"}},
        {"cycle of descent",
         &own_father,
         {"A1C1 ring file not from the last Create Rings, which stopped before A1C1: no rings loaded",
          "A2C2 ring file not from the last Create Rings, which stopped before A2C2: no rings loaded",
          "A3C3 ring file not from the last Create Rings, which stopped before A3C3: no rings loaded"}},
        {"stratoplot ended with status 1, an older drawing in the folder",
         &first_cousins,
         {not_drawn, not_drawn, not_drawn},
         1},
    };
    for (const run_case& c : cases) {
        SCOPED_TRACE(c.what);
        dir.write("qxv-gml-society.txt", drawing_gml(nodes, {}));
        dir.write("a1c1-vis-society.txt", "A1C1\n");
        dir.write("a2c2-vis-society.txt", "A2C2\n");
        dir.write("a3c3-vis-society.txt", "A3C3\n");
        if (c.files != nullptr) {
            write_program(dir, "stratoplot", "#!/bin/sh\nexit " + std::to_string(c.layout_status) + "\n");
            write_society(dir, *c.files);
            command(ID_CREATE_RINGS);
        }
        // Every kind is loaded after each case; the list is empty exactly when no rings are held.
        for (int choice = 0; choice < 3; ++choice) {
            curr_string = choice;
            command(ID_LOAD);
            EXPECT_EQ(status(), c.statuses[choice]) << "choice " << choice;
            EXPECT_EQ(VR_draw == nullptr, list_lines().empty());
        }
    }
}

// Quit ends the process with status 0 even with rings loaded.
TEST_F(panel_commands_test, quit_ends_with_status_zero)
{
    command(ID_LOAD);
    EXPECT_EXIT(control_cb(ID_QUIT), testing::ExitedWithCode(0), "");
}
