/*
 * Drives a panel laid out like the viewer's through simulated mouse, motion and key events, and
 * checks layout, editing into the program's char buffers, callbacks, redisplay requests and
 * drawing. Callbacks land in record or list_cb, which copy what they see into file-level globals;
 * post is installed as the redisplay hook and logs each window it is asked to redraw. The
 * fixture's SetUp clears those globals, builds the controls and lays them out, and text_painter
 * captures the texts a draw produces with their positions.
 */
#include <GL/glui.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// What the callbacks saw: the id, and the live texts at the time of the call.
struct Call {
    int id;
    // Copy of the watched buffer taken when the callback ran, so later edits do not change it.
    std::string society;
};
std::vector<Call> calls;
std::vector<int> redisplays;
// The buffer record copies; while null, an empty text is recorded.
char* watched = nullptr;
GLUI_List* watched_list = nullptr;
// Current item as list_cb saw it; starts at -1 and is not reset between tests.
int current_seen = -1;

void record(int id)
{
    calls.push_back({id, watched ? watched : ""});
}

void list_cb(int id)
{
    record(id);
    // Reading the current item inside the callback shows whether the selection happened before the
    // callback ran.
    current_seen = watched_list->get_current_item();
}

void post(int window)
{
    redisplays.push_back(window);
}

// Window id handed to set_main_gfx_window; the redisplay counts look for it.
constexpr int main_window = 1;

// The viewer's panel: two edit boxes, buttons, the ring-kind listbox and the ring list.
class ViewerPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The globals outlive each test, so they are cleared first.
        calls.clear();
        redisplays.clear();
        glui_detail::post_redisplay = post;
        std::memset(society, 0, sizeof society);
        // The buffer is 160 bytes: the 150 the edit box uses, then 10 guard bytes set to #, which
        // tests check stay untouched.
        std::memset(society + 150, '#', 10);  // guard bytes after the 150-byte buffer
        watched = society;

        GLUI_Panel* text_panel = g.add_panel("Max. charac.: 150", GLUI_PANEL_EMBOSSED);
        // The edit boxes write straight into society and marriages; their callback ids are 7 and
        // 8.
        edit_society = g.add_edittext_to_panel(text_panel, "Society", GLUI_EDITTEXT_TEXT, society, 7, record);
        edit_society->set_w(303);
        edit_marriages = g.add_edittext_to_panel(text_panel, "Marriages", GLUI_EDITTEXT_TEXT, marriages, 8, record);
        edit_marriages->set_w(303);
        create = g.add_button_to_panel(g.add_panel("", GLUI_PANEL_EMBOSSED), "Create Rings", 17, record);
        status = g.add_statictext("");
        // The listbox writes picked ids into kind and is given id -1 and no callback.
        kinds = g.add_listbox("cyclor:", &kind, -1);
        kinds->add_item(0, "1-ring");
        kinds->add_item(1, "2-ring");
        kinds->add_item(2, "3-ring");
        g.add_statictext("");
        load = g.add_button_to_panel(g.add_panel("", GLUI_PANEL_EMBOSSED), "Load", 5, record);
        list_panel = g.add_panel("", GLUI_PANEL_EMBOSSED);
        // The list is built directly on its panel, with a scroll bar, id 1 and list_cb.
        list = new GLUI_List(list_panel, true, 1, list_cb);
        watched_list = list;
        quit = g.add_button_to_panel(g.add_panel("", GLUI_PANEL_EMBOSSED), "Quit", 0, record);
        g.set_main_gfx_window(main_window);
        g.natural_width();  // lays the panel out
    }
    void TearDown() override { glui_detail::post_redisplay = nullptr; }

    void press(int x, int y) { g.mouse_event(GLUT_LEFT_BUTTON, GLUT_DOWN, x, y); }
    void release(int x, int y) { g.mouse_event(GLUT_LEFT_BUTTON, GLUT_UP, x, y); }
    void click(int x, int y)
    {
        press(x, y);
        release(x, y);
    }
    // Clicks 5 pixels inside the right edge at mid height, which lands on a listbox's box rather
    // than its label.
    void click(const GLUI_Control* c) { click(c->left() + c->width() - 5, c->top() + c->height() / 2); }
    void type(const std::string& keys)
    {
        for (char k : keys)
            g.key_event(static_cast<unsigned char>(k));
    }
    void fill_list(int lines, int height)
    {
        list->delete_all();
        for (int i = 0; i < lines; ++i)
            list->add_item(i, ("line " + std::to_string(i)).c_str());
        list->set_h(height);
        list->set_w(180);
        g.natural_width();
    }
    // A point on line `row` of the list as shown.
    void click_row(int row) { click(list->left() + 10, list->top() + 2 + row * glui_detail::line_height + 5); }

    GLUI g;
    // 150 bytes for the edit box plus 10 guard bytes.
    char society[160];
    char marriages[150] = {};
    int kind = 0;
    GLUI_EditText* edit_society;
    GLUI_EditText* edit_marriages;
    GLUI_Button* create;
    GLUI_StaticText* status;
    GLUI_Button* load;
    GLUI_Button* quit;
    GLUI_Listbox* kinds;
    GLUI_Panel* list_panel;
    GLUI_List* list;
};

// Collects the texts that the panel draws, with their places.
class text_painter : public glui_detail::Painter {
public:
    struct drawn {
        int x, baseline;
        std::string text;
    };
    void fill(int, int, int, int, glui_detail::Tone) override {}
    void line(int, int, int, int, glui_detail::Tone) override {}
    void text(int x, int baseline, const char* s, std::size_t n, glui_detail::Tone) override
    {
        // Empty texts are not collected.
        if (n != 0)
            texts.push_back({x, baseline, std::string(s, n)});
    }
    std::vector<drawn> texts;
};

}  // namespace

TEST_F(ViewerPanel, StacksControlsTopToBottomInsideTheirPanels)
{
    std::vector<const GLUI_Control*> order = {edit_society, edit_marriages, create, kinds, load, list, quit};
    // Each control starts at or below the bottom of the one before it.
    for (std::size_t i = 1; i < order.size(); ++i)
        EXPECT_GE(order[i]->top(), order[i - 1]->top() + order[i - 1]->height()) << i;
    EXPECT_EQ(edit_society->width(), 303);
    EXPECT_EQ(edit_society->left(), edit_marriages->left());
    // The list sits inside its panel's frame.
    EXPECT_GT(list->left(), list_panel->left());
    EXPECT_LT(list->left() + list->width(), list_panel->left() + list_panel->width());
    EXPECT_GT(list->top(), list_panel->top());
    EXPECT_LT(list->top() + list->height(), list_panel->top() + list_panel->height());
}

TEST_F(ViewerPanel, WidensWhenTheListGrowsAndStaysWhenTitlesChange)
{
    int before = g.natural_width();
    list->set_w(600);
    list->set_h(400);
    int after = g.natural_width();
    // The panel ends up wider than the list and its scroll bar together, and retitling the list's
    // panel leaves that width unchanged.
    EXPECT_GT(after, 600 + GLUI_List::scrollbar_width);
    EXPECT_GT(after, before);
    EXPECT_EQ(list->height(), 400);
    EXPECT_GE(quit->top(), list->top() + 400);
    list_panel->set_name("-(u v)-(x y)-(w z)-[s1 s2 s3]");
    EXPECT_EQ(g.natural_width(), after);
}

TEST_F(ViewerPanel, FocusedEditBoxTakesEveryKey)
{
    EXPECT_FALSE(g.key_event('q'));  // no focus: the main window gets the key
    click(edit_society);
    ASSERT_TRUE(g.has_key_focus());
    // Escape and tab are taken too, as are F1 and the up arrow below, but only printable
    // characters reach the buffer.
    for (char k : std::string("qmMQ \x1b\t"))
        EXPECT_TRUE(g.key_event(static_cast<unsigned char>(k)));
    EXPECT_TRUE(g.special_event(GLUT_KEY_F1));
    EXPECT_TRUE(g.special_event(GLUT_KEY_UP));
    // Only the five printable characters were inserted, and no callback ran while the box kept
    // focus.
    EXPECT_STREQ(society, "qmMQ ");
    EXPECT_TRUE(calls.empty());
}

TEST_F(ViewerPanel, EditingRewritesTheLiveBuffer)
{
    click(edit_society);
    type("soc.txt");
    EXPECT_STREQ(society, "soc.txt");
    // Home then Right puts the cursor after s and Delete drops o, giving sc.txt; End then Left
    // puts it before the last t, and backspace drops x.
    g.special_event(GLUT_KEY_HOME);
    g.special_event(GLUT_KEY_RIGHT);
    type("\x7f");  // Delete
    g.special_event(GLUT_KEY_END);
    g.special_event(GLUT_KEY_LEFT);
    type("\b");
    EXPECT_STREQ(society, "sc.tt");
    EXPECT_EQ(edit_society->get_text(), "sc.tt");
}

TEST_F(ViewerPanel, CallbackRunsWithTheIdAfterTheLiveBufferIsUpdated)
{
    click(edit_society);
    type("a b");
    // Only the redisplays caused by leaving the box are counted.
    redisplays.clear();
    click(edit_marriages);  // leaving a changed box runs its callback
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].id, 7);
    EXPECT_EQ(calls[0].society, "a b");
    // The edited live buffer brings one redraw request for the main window.
    EXPECT_EQ(std::count(redisplays.begin(), redisplays.end(), main_window), 1);

    click(edit_society);
    click(edit_marriages);  // unchanged: no callback
    EXPECT_EQ(calls.size(), 1u);

    click(edit_society);
    type("c\r");  // Enter runs it and ends the editing
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].id, 7);
    EXPECT_EQ(calls[1].society, "a bc");
    EXPECT_FALSE(g.has_key_focus());
    // Losing focus through Enter does not run the callback a second time.
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(ViewerPanel, DropFocusEndsTheEditing)
{
    click(edit_society);
    type("x");
    g.drop_focus();  // what a click in the main window does
    EXPECT_FALSE(g.has_key_focus());
    EXPECT_FALSE(g.key_event('q'));
    // Dropping focus runs the changed box's callback with its text already written.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].society, "x");
}

TEST_F(ViewerPanel, TextNeverRunsPastTheBuffer)
{
    click(edit_society);
    // Of 200 keys only 149 fit, leaving room for the terminating zero inside 150 bytes.
    type(std::string(200, 'n'));
    EXPECT_EQ(std::strlen(society), 149u);
    // The guard bytes after the buffer are unchanged.
    EXPECT_EQ(std::string(society + 150, 10), std::string(10, '#'));
    g.special_event(GLUT_KEY_HOME);
    // Typing into a full box inserts nothing, even at the start.
    type("zz");
    EXPECT_EQ(society[0], 'n');
    EXPECT_EQ(std::strlen(society), 149u);
}

TEST_F(ViewerPanel, ExplicitBufferSizeLimitsTheText)
{
    char small[8] = "";
    // The last argument gives the buffer size, 8, so at most 7 characters fit.
    GLUI_EditText* e = g.add_edittext_to_panel(nullptr, "Small", GLUI_EDITTEXT_TEXT, small, 9, nullptr, sizeof small);
    g.natural_width();
    click(e);
    type("0123456789");
    EXPECT_STREQ(small, "0123456");
}

TEST_F(ViewerPanel, SyncLiveTakesTheBuffersIntoTheControls)
{
    std::strcpy(society, "from program");
    // kind is set too, though only the edit box's text is checked here.
    kind = 2;
    g.sync_live();
    EXPECT_EQ(edit_society->get_text(), "from program");

    std::memset(society, 'u', 150);  // no terminating zero within the buffer
    g.sync_live();
    // The control keeps 149 characters, and the test expects the buffer terminated at index 149
    // with the guards intact.
    EXPECT_EQ(edit_society->get_text(), std::string(149, 'u'));
    EXPECT_EQ(society[149], '\0');
    EXPECT_EQ(society[150], '#');
}

TEST_F(ViewerPanel, ListboxPicksAnItemIntoItsLiveVariable)
{
    click(kinds);  // opens the menu under the box
    // Near the right end of the box, inside the menu's columns; the menu's rows start one frame
    // pixel under the box.
    int item_x = kinds->left() + kinds->width() - 10;
    int menu_top = kinds->top() + kinds->height() + 1;
    redisplays.clear();
    // Row 2 of the menu, 5 pixels into the line, picks the item with id 2.
    click(item_x, menu_top + 2 * glui_detail::line_height + 5);
    EXPECT_EQ(kind, 2);
    // Changing the live variable brings one redraw of the main window.
    EXPECT_EQ(std::count(redisplays.begin(), redisplays.end(), main_window), 1);

    click(item_x, menu_top + 5);  // the menu is closed: this hits the control below
    EXPECT_EQ(kind, 2);

    click(kinds);
    click(kinds);  // a second click on the box closes the menu
    click(item_x, menu_top + 5);
    EXPECT_EQ(kind, 2);
    // None of these clicks records a call.
    EXPECT_TRUE(calls.empty());
}

TEST_F(ViewerPanel, ClickingALineMakesItCurrentBeforeTheCallback)
{
    fill_list(5, 100);
    redisplays.clear();
    click_row(2);
    // Unlike the listbox pick, a list selection asks for no redraw of the main window.
    EXPECT_EQ(std::count(redisplays.begin(), redisplays.end(), main_window), 0);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].id, 1);
    EXPECT_EQ(current_seen, 2);
    EXPECT_EQ(list->get_current_item(), 2);

    click_row(5);  // below the last line
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(list->get_current_item(), 2);

    list->delete_all();
    // delete_all resets the current item to 0.
    EXPECT_EQ(list->get_current_item(), 0);
}

TEST_F(ViewerPanel, ScrollBarMovesTheLinesShown)
{
    // 100 pixels: 6 rows of 15 pixels inside the border; 20 lines.
    fill_list(20, 100);
    // Half a bar width left of the list's right edge, inside the scroll bar.
    int bar_x = list->left() + list->width() - GLUI_List::scrollbar_width / 2;
    int bottom = list->top() + list->height() - 1;

    click(bar_x, bottom - 3);  // down arrow: one line
    // Row 0 now shows the start line, so clicking it reports that line.
    click_row(0);
    EXPECT_EQ(current_seen, 1);

    click(bar_x, bottom - 20);  // track under the thumb: one page
    click_row(0);
    // A page is 6 rows, so the start goes from 1 to 7.
    EXPECT_EQ(current_seen, 7);

    click(bar_x, list->top() + 3);  // up arrow
    click_row(0);
    EXPECT_EQ(current_seen, 6);

    // Mouse button 4 is taken as one wheel notch down, 3 lines: 6 becomes 9.
    g.mouse_event(4, GLUT_DOWN, list->left() + 10, list->top() + 10);  // wheel down
    click_row(0);
    EXPECT_EQ(current_seen, 9);

    list->set_start_line(100);  // clamped to the last full page
    click_row(5);
    EXPECT_EQ(current_seen, 19);
    list->set_start_line(0);
    click_row(0);
    EXPECT_EQ(current_seen, 0);
}

TEST_F(ViewerPanel, DraggingTheThumbScrolls)
{
    fill_list(40, 400);  // 26 rows: the start goes from 0 to 14
    int bar_x = list->left() + list->width() - GLUI_List::scrollbar_width / 2;
    // 5 pixels into the thumb, which starts at the track's top while the start is 0.
    int thumb_y = list->top() + GLUI_List::scrollbar_width + 5;
    press(bar_x, thumb_y);
    // A drag far past the track clamps to the last start, 14.
    g.motion_event(bar_x, thumb_y + 1000);
    release(bar_x, thumb_y + 1000);
    click_row(0);
    EXPECT_EQ(current_seen, 14);
}

// At the width it names, the list draws every line whole; a pixel less cuts the widest.
TEST_F(ViewerPanel, WholeLinesWidthShowsEveryLineWhole)
{
    const std::vector<std::string> lines = {"1: -(5 6)-[1]", "12: -(105 106)-(108 107)-[101 103]", "3: -(7 8)-[2]"};
    for (std::size_t i = 0; i < lines.size(); ++i)
        list->add_item(static_cast<int>(i), lines[i].c_str());
    list->set_h(100);
    for (int less : {0, 1}) {
        // At whole_lines_width the widest line is drawn whole; one pixel less cuts it, while the
        // shorter first line still fits.
        list->set_w(list->whole_lines_width() - less);
        g.natural_width();
        text_painter p;
        g.draw(p);
        std::vector<std::string> shown;
        for (const text_painter::drawn& d : p.texts)
            if (d.text.find(": -(") != std::string::npos)
                shown.push_back(d.text);
        ASSERT_EQ(shown.size(), lines.size()) << less;
        EXPECT_EQ(shown[1] == lines[1], less == 0) << shown[1];
        EXPECT_EQ(shown[0], lines[0]);
    }
}

TEST_F(ViewerPanel, ButtonFiresOnReleaseOverIt)
{
    int x = load->left() + 10, y = load->top() + 10;
    press(x, y);
    // Pressing alone fires nothing.
    EXPECT_TRUE(calls.empty());
    release(x, y);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].id, 5);

    press(x, y);
    g.motion_event(x, y - 200);
    release(x, y - 200);  // released elsewhere: no command
    EXPECT_EQ(calls.size(), 1u);

    click(create);
    click(quit);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].id, 17);
    // The Create Rings and Quit buttons report ids 17 and 0.
    EXPECT_EQ(calls[2].id, 0);
    // No live variable changed: redrawing the main window is up to the callbacks.
    EXPECT_EQ(std::count(redisplays.begin(), redisplays.end(), main_window), 0);
}

TEST_F(ViewerPanel, ButtonClickEndsTheEditingFirst)
{
    click(edit_society);
    type("s");
    // Clicking a button while editing first ends the edit, running the edit box's callback, then
    // the button's.
    click(load);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].id, 7);
    EXPECT_EQ(calls[1].id, 5);
    // The button's callback already sees the edited text.
    EXPECT_EQ(calls[1].society, "s");
    EXPECT_FALSE(g.has_key_focus());
}

TEST_F(ViewerPanel, StatusTextWrapsInItsColumnAndMovesTheControlsBelow)
{
    const int width = g.natural_width();
    const int kinds_top = kinds->top();
    const int column = status->width();
    EXPECT_EQ(status->height(), glui_detail::line_height);
    // The column is the edit boxes' 303 pixels and their panel's padding.
    ASSERT_EQ(column, 315);
    std::string text;
    for (int i = 0; i < 35; ++i)
        text += "word" + std::to_string(i % 10) + " ";
    status->set_text(text.c_str());
    EXPECT_EQ(status->get_text(), text);
    EXPECT_EQ(g.natural_width(), width);
    // Seven words to a line make 5 lines, and the listbox moves down by the 4 lines added.
    EXPECT_EQ(status->height(), 5 * glui_detail::line_height);
    EXPECT_EQ(kinds->top(), kinds_top + 4 * glui_detail::line_height);

    text_painter p;
    g.draw(p);
    std::vector<std::string> lines;
    for (const text_painter::drawn& d : p.texts)
        if (d.text.rfind("word", 0) == 0) {
            EXPECT_EQ(d.x, status->left());
            // Each line starts at the status text's left edge, one line height below the one
            // before.
            EXPECT_EQ(d.baseline, status->top() + glui_detail::text_ascent
                                      + static_cast<int>(lines.size()) * glui_detail::line_height);
            EXPECT_LE(glui_detail::text_width(d.text.data(), d.text.size()), column);
            lines.push_back(d.text);
        }
    // 315 pixels hold 45 characters: seven words and their blanks, the last blank dropped.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "word0 word1 word2 word3 word4 word5 word6");
    // The last line holds words 28 to 34, whose digits run 8, 9 and then 0 to 4.
    EXPECT_EQ(lines[4], "word8 word9 word0 word1 word2 word3 word4");

    status->set_text("done");
    g.natural_width();
    // A short text shrinks the status back to one line, and the controls below return to their
    // places.
    EXPECT_EQ(status->height(), glui_detail::line_height);
    EXPECT_EQ(kinds->top(), kinds_top);
}
