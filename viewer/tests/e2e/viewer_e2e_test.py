"""vistaloom driven as a user drives it, in a private X server: names typed into the panel,
"Create Rings" running the real stratoplot and cyclor, "2-ring" and "Load", a click on the third
ring of the list, a drag, M, a Load without its ring file, and the quit paths; then a society on
which the ring finder stops at the path limit, a Load without its ring file, and a Load of the
rings written before the stop; last the example society, whose A2C2 lines are wider than the
list's share of the window, and Loads of its A2C2 file cut before a line end and inside its header
word. The screen is checked against the places that the drawing GML file gives, and the status
line and the list lines against the texts as the panel's font draws them."""
import os
import shutil
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'program'))
sys.path.insert(0, HERE)
from panel_text import LINE_HEIGHT, PanelFont, column, is_black, panel_left  # noqa: E402
from suite_files import Drawing, read_rings  # noqa: E402
from viewer_driver import (BACKGROUND, CREATE_RINGS, HEIGHT, LOAD, MARRIAGES_BOX, PROGRAMS, QUIT,  # noqa: E402
                           SOCIETY_BOX, STATUS_ROWS, WIDTH, Viewer, highlight_end, highlighted_row, is_dark,
                           is_grey, is_red, near, network_shown)
from xsession import XSession, wait_for_exit  # noqa: E402

TEXT_PROBE = None  # set from the command line
EXAMPLES = os.path.join(HERE, '..', '..', '..', 'examples')
PATH_LIMIT = ('cyclor stopped: more than 10 descent paths between one junction and one individual; '
              'the ring files are incomplete')
INCOMPLETE_IN_A1C1 = 'the ring file is incomplete: the last Create Rings stopped on the path limit in A1C1'


class ViewerEndToEndTest(unittest.TestCase):
    def setUp(self):
        # Cleanups, unlike tearDown, also run when setUp fails half way.
        self.work = tempfile.mkdtemp(prefix='vistaloom-e2e-')
        self.addCleanup(shutil.rmtree, self.work, ignore_errors=True)
        for name in os.listdir(os.path.join(HERE, 'fixture')):
            shutil.copy(os.path.join(HERE, 'fixture', name), self.work)
        self.xserver = XSession(WIDTH, HEIGHT)
        self.addCleanup(self.xserver.close)
        self.viewer = Viewer(self.xserver, self.work)
        self.addCleanup(self.viewer.close)
        self.font = PanelFont(self.xserver, TEXT_PROBE)

    def status_shows(self, text):
        """Waits for the status line to show `text`; true when it does."""
        def shows(image):
            return self.font.static_text_shows(image, text, *STATUS_ROWS)
        return shows(self.viewer.screen(shows))

    def status_shift(self, text):
        """How far the status line's `text`, as the panel now wraps it, moves the controls under it."""
        return (len(self.font.wrap(text, column(self.viewer.screen()))) - 1) * LINE_HEIGHT

    def quit_with_q(self):
        """q typed over the main window ends the viewer with status 0."""
        self.viewer.click((600, 600))  # the keys go to the main window
        self.viewer.key('q')
        self.assertEqual(wait_for_exit(self.viewer.process), 0)

    def test_create_load_select_pan_zoom_and_quit(self):
        v = self.viewer
        # "q" typed into a name goes to the box, not to the main window's keys.
        v.type_into(SOCIETY_BOX, 'society.txtq')
        v.key('BackSpace')
        v.type_into(MARRIAGES_BOX, 'marriages.txt')
        v.click(CREATE_RINGS)
        self.assertTrue(self.status_shows('stratoplot and cyclor ended well'), v.printed())
        v.choose_ring_kind(1)
        v.click(LOAD)
        # The real programs ran on the typed names and the Load shows their output.
        image = v.screen(network_shown)
        self.assertIsNone(v.process.poll(), v.printed())
        for name in ('qxv-gml-society.txt', 'a2c2-vis-society.txt'):
            self.assertTrue(os.path.exists(os.path.join(self.work, name)), name)
        printed = v.printed()
        self.assertIn('qxv-gml-society.txt', printed)       # the layout builder's report
        self.assertIn('akck-vis-society.txt', printed)      # the ring finder's report
        drawing = Drawing(os.path.join(self.work, 'qxv-gml-society.txt'))
        rings = read_rings(os.path.join(self.work, 'a2c2-vis-society.txt'))
        self.assertGreaterEqual(len(rings), 3)
        self.assertEqual(image.pixel(600, 600), BACKGROUND)
        self.assertTrue(self.status_shows('%d A2C2 rings loaded' % len(rings)))

        v.select_line(image, 2)
        ring = rings[2]
        last = ring['walk'][-1]
        lx, ly = drawing.centre(last)
        # Every ring of the fixture ends at the same member: wait for a marriage of the third only.
        self.assertNotIn(ring['marriages'][1], rings[0]['marriages'])
        image = v.screen(lambda im: self.marriages_show(im, drawing, ring, 0, 0, 1))
        self.check_ring(image, drawing, ring, 0, 0, 1)
        # Nodes outside the ring stay light grey.
        others = [n for n in drawing.nodes if n['label'] not in ring['walk']]
        self.assertTrue(others)
        self.assertTrue(any(near(image, n['x'], n['y'] + 2, is_grey, 1) for n in others))

        # "3-ring", for the Load at the end, is picked here: the pick has the window redrawn, and the
        # frames of the drag and the zoom below show that this is done before that Load.
        v.choose_ring_kind(2)

        # A drag of (40, 30) pixels moves the drawing five times as far; the texts stay.
        v.drag((500, 500), (540, 530), lambda im: self.member_shows(im, drawing, last, 200, 150, 1))
        image = v.screen()
        self.check_ring(image, drawing, ring, 200, 150, 1)
        self.assertEqual(image.pixel(int(lx), int(ly) + 2), BACKGROUND)
        # The PATHS and RELATIVES rows, clear of the moved drawing.
        self.assertTrue(self.text_in_rows(image, 36, 51))
        self.assertTrue(self.text_in_rows(image, 61, 76))
        self.assertFalse(self.text_in_rows(image, 53, 58))

        # M zooms by 0.02 about the window's top left corner plus the pan: the member's centre
        # moves by 0.02 times its drawing coordinates, a few pixels, told apart to within one.
        self.assertTrue(self.member_shows(image, drawing, last, 200, 150, 1))
        self.assertFalse(self.member_shows(image, drawing, last, 200, 150, 1.02))
        v.key('M')
        image = v.screen(lambda im: self.member_shows(im, drawing, last, 200, 150, 1.02))
        self.check_ring(image, drawing, ring, 200, 150, 1.02)
        self.check_panel(image)

        # A Load that finds no ring file redraws the window at once: nothing of the ring before it
        # stays, and the list loses its title. The window is checked before the status line, whose
        # check may open the font's window over it, and so have it redrawn.
        self.assertTrue(self.list_title_shown(image))
        os.remove(os.path.join(self.work, 'a3c3-vis-society.txt'))
        v.click(LOAD)
        image = v.screen(lambda im: not self.text_in_rows(im, 36, 76))
        self.assertFalse(self.text_in_rows(image, 36, 76))
        self.assertFalse(self.red_in_drawing_area(image))
        self.assertTrue(self.status_shows('A3C3 ring file missing'))
        self.assertFalse(self.list_title_shown(v.screen()))

        self.quit_with_q()

    def create_rings_up_to_the_path_limit(self):
        """Runs "Create Rings" on the society on which the ring finder stops at the path limit in A1C1.
        Returns how far the status text's lines below the first move the controls under it."""
        v = self.viewer
        v.type_into(SOCIETY_BOX, 'limit-society.txt')
        v.type_into(MARRIAGES_BOX, 'limit-marriages.txt')
        v.click(CREATE_RINGS)
        # The whole text, wrapped in the panel's column.
        self.assertTrue(self.status_shows(PATH_LIMIT), v.printed())
        return (len(self.font.wrap(PATH_LIMIT, column(v.screen()))) - 1) * LINE_HEIGHT

    def test_status_line_after_a_path_limit_and_a_missing_ring_file(self):
        v = self.viewer
        shift = self.create_rings_up_to_the_path_limit()
        # The console keeps the ring finder's message.
        self.assertIn('Creating A1C1 files.\nAumente a constante max_paths_by_vertex_pair.\n', v.printed())
        self.assertFalse(os.path.exists(os.path.join(self.work, 'a2c2-vis-limit-society.txt')))

        # The lines below the first move the listbox and "Load" down.
        self.assertGreater(shift, 0)
        v.choose_ring_kind(1, shift)
        v.click((LOAD[0], LOAD[1] + shift))
        self.assertTrue(self.status_shows('A2C2 ring file missing'), v.printed())
        # One line again: "Quit" is back in its place. The viewer's own message comes out as it ends.
        v.click(QUIT)
        self.assertEqual(wait_for_exit(v.process), 0)
        self.assertTrue(v.printed().endswith('max_paths_by_vertex_pair.\nError axcx == 0\n'), v.printed())

    def test_a_load_after_a_path_limit_says_the_rings_are_incomplete(self):
        v = self.viewer
        shift = self.create_rings_up_to_the_path_limit()
        rings = read_rings(os.path.join(self.work, 'a1c1-vis-limit-society.txt'))
        self.assertEqual(len(rings), 1)
        # "1-ring" is chosen from the start.
        v.click((LOAD[0], LOAD[1] + shift))
        self.assertTrue(self.status_shows('1 A1C1 ring loaded; ' + INCOMPLETE_IN_A1C1), v.printed())
        v.screen(network_shown)
        self.quit_with_q()

    def test_the_example_society_s_a2c2_lines_read_whole(self):
        """The list widens to its widest line: each line of the file's rings is drawn whole. Cut, the
        file gives the whole rings before the cut."""
        v = self.viewer
        for name in ('society.txt', 'marriages.txt'):
            shutil.copy(os.path.join(EXAMPLES, name), os.path.join(self.work, 'example-' + name))
        v.type_into(SOCIETY_BOX, 'example-society.txt')
        v.type_into(MARRIAGES_BOX, 'example-marriages.txt')
        v.click(CREATE_RINGS)
        self.assertTrue(self.status_shows('stratoplot and cyclor ended well'), v.printed())
        v.choose_ring_kind(1)
        v.click(LOAD)
        rings = read_rings(os.path.join(self.work, 'a2c2-vis-example-society.txt'))
        lines = [list_line(k + 1, ring['ends']) for k, ring in enumerate(rings)]
        self.assertEqual(len(lines), 16)
        # The list's share of the window, 0.1474 of it with 4 pixels of margin each side, would cut them.
        self.assertGreater(max(self.font.width(line) for line in lines), int(0.1474 * WIDTH) - 8)

        # Each line in black, whole, left of the scroll bar; the first, highlighted, once the last is
        # selected.
        self.font.learn(lines)
        image = v.screen(network_shown)
        top = highlighted_row(image)
        right = highlight_end(image, top)
        for k, line in enumerate(lines[1:], 1):
            row = top + k * LINE_HEIGHT
            self.assertTrue(self.font.static_text_shows(image, line, row, row + LINE_HEIGHT, right), line)
        v.select_line(image, 15)

        def first_line_shows(im):
            return self.font.static_text_shows(im, lines[0], top, top + LINE_HEIGHT, right)
        self.assertTrue(first_line_shows(v.screen(first_line_shows)), lines[0])

        # Cut just before the line end of ring 4's path line: the three whole rings before it are
        # listed, and the first of them is drawn.
        path = os.path.join(self.work, 'a2c2-vis-example-society.txt')
        with open(path) as f:
            whole = f.read()
        with open(path, 'w') as f:
            f.write('\n'.join(whole.split('\n')[:1 + 3 * 4]))
        drawing = Drawing(os.path.join(self.work, 'qxv-gml-example-society.txt'))

        def first_of_three_shown(im):
            return self.list_shows(im, lines[1:3]) and self.marriages_show(im, drawing, rings[0], 0, 0, 1)
        v.click(LOAD)
        image = v.screen(first_of_three_shown)
        self.assertTrue(first_of_three_shown(image))
        self.assertTrue(network_shown(image))
        status = 'A2C2 ring file damaged; 3 rings loaded'
        self.assertTrue(self.status_shows(status))
        self.assertTrue(self.list_title_shown(v.screen(), self.status_shift(status)))

        # Cut inside the header word: no ring is read, and none is drawn. The status text's lines
        # below the first move "Load" down.
        with open(path, 'w') as f:
            f.write(whole[:2])
        v.click((LOAD[0], LOAD[1] + self.status_shift(status)))
        image = v.screen(lambda im: not self.text_in_rows(im, 36, 76))
        self.assertFalse(self.text_in_rows(image, 36, 76))
        self.assertFalse(self.red_in_drawing_area(image))
        status = 'A2C2 ring file damaged; no rings loaded'
        self.assertTrue(self.status_shows(status))
        self.assertFalse(self.list_title_shown(v.screen(), self.status_shift(status)))

        # The viewer's own messages come out as it ends.
        self.quit_with_q()
        self.assertIn('Error reading a2c2-vis-example-society.txt: ring 4 ends without its newline\n'
                      'Error reading a2c2-vis-example-society.txt: the header word is not four characters\n',
                      v.printed())

    def test_quit_button_ends_with_status_zero(self):
        self.viewer.click(QUIT)
        self.assertEqual(wait_for_exit(self.viewer.process), 0)

    # Checks on a screenshot; (dx, dy) is the pan in pixels and s the zoom factor.

    @staticmethod
    def member_shows(image, drawing, label, dx, dy, s):
        """The member's disc in its class colour is centred, to within a pixel, where the drawing
        puts the member's centre."""
        x, y = drawing.centre(label)
        colour = (0, 0, 255)  # class "KK" of the fixture's last member, the only one of that class
        cx, cy = dx + s * x, dy + s * y
        found = [(px, py) for px in range(max(0, int(cx) - 12), min(image.width, int(cx) + 13))
                 for py in range(max(0, int(cy) - 12), min(image.height, int(cy) + 13))
                 if image.pixel(px, py) == colour]
        if not found:
            return False
        # Pixel (px, py) covers the square from (px, py) to (px + 1, py + 1).
        mx = sum(p[0] for p in found) / len(found) + 0.5
        my = sum(p[1] for p in found) / len(found) + 0.5
        return abs(mx - cx) <= 1 and abs(my - cy) <= 1

    @staticmethod
    def marriages_show(image, drawing, ring, dx, dy, s):
        """Every marriage of the ring is a red line between the spouses' centres."""
        for a, b in ring['marriages']:
            (ax, ay), (bx, by) = [(dx + s * x, dy + s * y) for x, y in (drawing.centre(a), drawing.centre(b))]
            if not any(near(image, ax + t * (bx - ax), ay + t * (by - ay), is_red) for t in (0.3, 0.4, 0.5, 0.6, 0.7)):
                return False
        return True

    def check_ring(self, image, drawing, ring, dx, dy, s):
        def at(point):
            return dx + s * point[0], dy + s * point[1]

        self.assertTrue(self.marriages_show(image, drawing, ring, dx, dy, s))
        # The chain edges between consecutive members in black.
        walk = ring['walk']
        chain_edges = [drawing.edge_between(a, b) for a, b in zip(walk, walk[1:])]
        chain_edges = [e for e in chain_edges if e is not None]
        self.assertTrue(chain_edges)
        for e in chain_edges:
            p, q = drawing.first_segment(e)
            (px, py), (qx, qy) = at(p), at(q)
            self.assertTrue(any(near(image, px + t * (qx - px), py + t * (qy - py), is_dark)
                                for t in (0.4, 0.5, 0.6)), e)
        # The last member in its class colour.
        self.assertTrue(self.member_shows(image, drawing, walk[-1], dx, dy, s))

    def check_panel(self, image):
        for y in (2, HEIGHT // 2, HEIGHT - 2):
            left = WIDTH - 1
            while image.pixel(left, y) != BACKGROUND:
                left -= 1
            self.assertGreaterEqual(WIDTH - 1 - left, int(0.1579 * WIDTH))
            self.assertLess(WIDTH - 1 - left, int(0.25 * WIDTH))

    @staticmethod
    def list_title_shown(image, shift=0):
        """Black in the rows of the ring list's title, between "Load" and the list's first line,
        left of the scroll bar; `shift` is how far a status text of several lines moved them down."""
        left = panel_left(image)
        return any(is_black(image.pixel(x, y)) for y in range(LOAD[1] + shift + 15, LOAD[1] + shift + 40)
                   for x in range(left, left + 150))

    def list_shows(self, image, lines):
        """The ring list's highlighted line is followed by `lines`, each whole and in black, and then
        by no line."""
        try:
            top = highlighted_row(image)
        except AssertionError:
            return False
        right = highlight_end(image, top)
        for k, line in enumerate(lines, 1):
            row = top + k * LINE_HEIGHT
            if not self.font.static_text_shows(image, line, row, row + LINE_HEIGHT, right):
                return False
        row = top + (len(lines) + 1) * LINE_HEIGHT
        return not any(is_black(image.pixel(x, y)) for y in range(row, row + LINE_HEIGHT)
                       for x in range(panel_left(image), right))

    @staticmethod
    def red_in_drawing_area(image):
        """Red anywhere left of the panel."""
        width = panel_left(image)
        return any(is_red(p) for row in image.rows
                   for p in zip(row[0:3 * width:3], row[1:3 * width:3], row[2:3 * width:3]))

    @staticmethod
    def text_in_rows(image, top, bottom):
        return any(is_dark(image.pixel(px, py)) for py in range(top, bottom + 1) for px in range(20, 220))


def list_line(number, ends):
    """The ring list's line of ring `number` from its chain ends and junctions in the ring vis file."""
    pairs = ''.join('-(%d %d)' % (ends[a], ends[b]) for a, b in (('u', 'v'), ('x', 'y'), ('w', 'z')) if a in ends)
    junctions = ' '.join(str(ends[s]) for s in ('s1', 's2', 's3') if s in ends)
    return '%d: %s-[%s]' % (number, pairs, junctions)


if __name__ == '__main__':
    for name in ('vistaloom', 'stratoplot', 'cyclor'):
        PROGRAMS[name] = os.path.abspath(sys.argv.pop(1))
    TEXT_PROBE = os.path.abspath(sys.argv.pop(1))
    unittest.main()
