"""Texts of the control panel as GLUT's font draws them (asked of vistaloom_text_probe), found
pixel for pixel on a screenshot."""
import subprocess

from viewer_driver import BACKGROUND, WIDTH

LINE_HEIGHT = 15    # one line of a static text
ASCENT = 11         # its baseline below the top of the line
PANEL_MARGINS = 8   # the panel's column is this much narrower than the panel


def is_black(p):
    return p == (0, 0, 0)


class Ink:
    """The black pixels of one text: rows of '#' and '.', placed at (dx, dy) from its pen position."""

    def __init__(self, dx, dy, rows):
        self.dx, self.dy, self.rows = dx, dy, rows

    def pixels(self, pen_x, baseline):
        return {(pen_x + self.dx + x, baseline + self.dy + y)
                for y, row in enumerate(self.rows) for x, c in enumerate(row) if c == '#'}

    def first(self):
        """The first ink pixel, row by row, relative to the pen position."""
        for y, row in enumerate(self.rows):
            if '#' in row:
                return self.dx + row.index('#'), self.dy + y
        return None


class PanelFont:
    def __init__(self, x, probe):
        self.x, self.probe = x, probe
        self.inks = {}
        self.widths = self._ask([])

    def _ask(self, texts):
        out = subprocess.run([self.probe] + texts, env=self.x.env, stdout=subprocess.PIPE, text=True,
                             check=True).stdout.split('\n')
        widths = [int(w) for w in out[0].split()[1:]]
        i = 1
        for text in texts:
            dx, dy, w, h = (int(v) for v in out[i].split()[1:])
            self.inks[text] = Ink(dx, dy, out[i + 1:i + 1 + h])
            i += 1 + h
        return widths

    def learn(self, texts):
        """Asks the probe at once how the texts not yet known are drawn."""
        missing = [text for text in texts if text not in self.inks]
        if missing:
            self._ask(missing)

    def width(self, text):
        return sum(self.widths[ord(c) - 32] for c in text)

    def wrap(self, text, column):
        """The lines of a static text `column` pixels wide: each as many words as fit."""
        lines = []
        for word in text.split(' '):
            if lines and self.width(lines[-1] + ' ' + word) <= column:
                lines[-1] += ' ' + word
            else:
                lines.append(word)
        return lines

    def static_text_shows(self, image, text, top, bottom, right=WIDTH):
        """True when a text of the panel (a static text, or a line of the ring list), its top line
        between rows top and bottom, shows exactly `text` wrapped in the panel's column, and nothing
        else is black in its lines left of column `right`."""
        left = panel_left(image)
        lines = self.wrap(text, column(image))
        self.learn(lines)
        inks = [self.inks[line] for line in lines]
        fx, fy = inks[0].first()
        for y in range(top, bottom):
            for x in range(left, WIDTH):
                if is_black(image.pixel(x, y)) and self._lines_at(image, inks, x - fx, y - fy, left, right):
                    return True
        return False

    @staticmethod
    def _lines_at(image, inks, pen_x, baseline, left, right):
        expected = set()
        for k, ink in enumerate(inks):
            expected |= ink.pixels(pen_x, baseline + k * LINE_HEIGHT)
        if not all(0 <= x < WIDTH and 0 <= y < image.height and is_black(image.pixel(x, y)) for x, y in expected):
            return False
        top = baseline - ASCENT
        shown = {(x, y) for y in range(top, top + LINE_HEIGHT * len(inks)) for x in range(left, right)
                 if is_black(image.pixel(x, y))}
        return shown == expected


def panel_left(image):
    """The first column of the panel along its top row."""
    x = WIDTH - 1
    while image.pixel(x, 2) != BACKGROUND:
        x -= 1
    return x + 1


def column(image):
    """The width of the panel's column, which wraps its static texts."""
    return WIDTH - panel_left(image) - PANEL_MARGINS
