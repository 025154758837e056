"""Drives vistaloom in a private X server as a user does: clicks on the panel, typed names, keys."""
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'program'))

PROGRAMS = {}  # vistaloom, stratoplot, cyclor: set from the command line
WIDTH, HEIGHT = 1280, 800
BACKGROUND = (245, 245, 245)
NETWORK_GREY = 230

# Places of the panel's controls at 1280 x 800, before a Load resizes the ring list and while the
# status line under "Create Rings" holds one line at the most.
SOCIETY_BOX = (1190, 30)
MARRIAGES_BOX = (1197, 53)
CREATE_RINGS = (1168, 92)
STATUS_ROWS = (108, 123)  # where the first line of the status line begins
RING_KIND = (1134, 140)
RING_KIND_ITEM_HEIGHT = 15
LOAD = (1168, 191)
QUIT = (1168, 348)
LIST_X = 1100  # a column inside the ring list's lines, also once a Load has widened the panel
LIST_LINE_HEIGHT = 15


def is_red(p):
    return p[0] > 180 and p[1] < 100 and p[2] < 100


def is_dark(p):
    return sum(p) < 200


def is_grey(p):
    return all(abs(c - NETWORK_GREY) <= 2 for c in p)


def near(image, x, y, test, radius=2):
    x, y = int(x), int(y)
    return any(test(image.pixel(px, py))
               for px in range(max(0, x - radius), min(image.width, x + radius + 1))
               for py in range(max(0, y - radius), min(image.height, y + radius + 1)))


class Viewer:
    """One vistaloom process in a temporary working folder with the fixture society."""

    def __init__(self, x, work):
        self.x = x
        self.work = work
        self.out_path = os.path.join(work, 'out.txt')
        self.out = open(self.out_path, 'w')
        self.x.env['PATH'] = os.pathsep.join([os.path.dirname(PROGRAMS['stratoplot']),
                                              os.path.dirname(PROGRAMS['cyclor']), os.environ['PATH']])
        self.process = x.start([PROGRAMS['vistaloom']], work, self.out)
        try:
            x.wait_for_window('Genvora', self.process)
        except RuntimeError as e:
            printed = self.printed()
            self.close()
            raise RuntimeError('%s; it printed: %s' % (e, printed)) from None
        self.shots = 0
        self.screen(lambda im: im.pixel(10, 10) == BACKGROUND and im.pixel(WIDTH - 2, HEIGHT // 2) != BACKGROUND)

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.out.close()

    def printed(self):
        self.out.flush()
        with open(self.out_path) as f:
            return f.read()

    def screen(self, ready=lambda im: True):
        self.shots += 1
        return self.x.wait_for_screen(os.path.join(self.work, 'shot%d.xwd' % self.shots), ready)

    def click(self, place):
        self.x.xdotool('mousemove', place[0], place[1], 'click', 1)

    def type_into(self, place, text):
        self.click(place)
        self.x.xdotool('type', '--delay', 20, text)

    def key(self, *keys):
        self.x.xdotool('key', *keys)

    def drag(self, start, end, moved):
        """Drags with the left button; releases it only once a frame shows the move (moved(image)),
        since the release clears the pan step that the next frame would apply."""
        self.x.xdotool('mousemove', start[0], start[1], 'mousedown', 1)
        self.x.xdotool('mousemove', end[0], end[1])
        image = self.screen(moved)
        self.x.xdotool('mouseup', 1)
        return image

    def choose_ring_kind(self, item, shift=0):
        """Picks item `item` (0 "1-ring", 1 "2-ring", 2 "3-ring"); `shift` is how far a status text of
        several lines moved the listbox down."""
        self.click((RING_KIND[0], RING_KIND[1] + shift))
        self.click((RING_KIND[0] - 10, RING_KIND[1] + shift + 18 + item * RING_KIND_ITEM_HEIGHT))

    def select_line(self, image, line):
        """Clicks line `line` (from 0) of the ring list, found below its highlighted first line."""
        top = highlighted_row(image)
        self.click((LIST_X, top + line * LIST_LINE_HEIGHT + LIST_LINE_HEIGHT // 2))


def network_shown(image):
    return any(is_grey(image.pixel(px, py)) for px in range(0, 400, 2) for py in range(0, 300, 2))


def highlighted_row(image):
    """Top row of the highlighted (current) line of the ring list."""
    for y in range(200, image.height):
        p = image.pixel(LIST_X, y)
        if p[2] > 80 and p[0] < 60 and p[1] < 80:
            return y
    raise AssertionError('no highlighted line in the ring list')


def highlight_end(image, top):
    """The first column right of the highlighted line of the ring list, whose top row is `top`."""
    x = LIST_X
    while image.pixel(x, top) == image.pixel(LIST_X, top):
        x += 1
    return x


