"""vistaloom under a private X server: the window opens with its panel along the right edge,
shows the help line, and q in the drawing ends it with status 0."""
import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import XSession, wait_for_exit  # noqa: E402

VISTALOOM = None
BACKGROUND = (245, 245, 245)  # 0.9602941 grey
WIDTH, HEIGHT = 1280, 800


def panel_left_edge(image, y):
    """First column, from the right, after which every pixel of row y is off the background."""
    x = image.width - 1
    while x >= 0 and image.pixel(x, y) != BACKGROUND:
        x -= 1
    return x + 1


class WindowSmokeTest(unittest.TestCase):
    def test_window_opens_with_panel_and_q_quits(self):
        with tempfile.TemporaryDirectory() as work, XSession(WIDTH, HEIGHT) as x:
            with open(os.path.join(work, 'out.txt'), 'w') as out:
                viewer = x.start([VISTALOOM, 'ignored', 'arguments'], work, out)
                try:
                    try:
                        x.wait_for_window('Genvora', viewer)
                    except RuntimeError:
                        with open(os.path.join(work, 'out.txt')) as printed:
                            sys.stderr.write(printed.read())
                        raise
                    shot = os.path.join(work, 'shot.xwd')
                    image = x.wait_for_screen(shot, lambda im: im.pixel(10, 10) == BACKGROUND and
                                             im.pixel(WIDTH - 2, HEIGHT // 2) != BACKGROUND)

                    self.assertEqual((image.width, image.height), (WIDTH, HEIGHT))
                    self.assertEqual(image.pixel(10, 10), BACKGROUND)
                    # The panel runs the full height along the right edge, at least as wide as its edit boxes.
                    for y in (2, HEIGHT // 2, HEIGHT - 2):
                        left = panel_left_edge(image, y)
                        self.assertGreaterEqual(WIDTH - left, int(0.1579 * WIDTH), 'row %d' % y)
                        self.assertLess(WIDTH - left, WIDTH // 3, 'row %d' % y)
                    # The help line: dark glyphs in the bottom left corner, nothing above it.
                    help_row = [image.pixel(px, py) for py in range(HEIGHT - 25, HEIGHT - 2) for px in range(20, 600)]
                    self.assertTrue(any(sum(p) < 200 for p in help_row))
                    body = [image.pixel(px, py) for py in range(0, HEIGHT - 40, 7) for px in range(0, 1000, 7)]
                    self.assertTrue(all(p == BACKGROUND for p in body))

                    x.xdotool('mousemove', 300, 300)
                    x.xdotool('key', 'q')
                    self.assertEqual(wait_for_exit(viewer), 0)
                finally:
                    if viewer.poll() is None:
                        viewer.kill()
                        viewer.wait()
            with open(os.path.join(work, 'out.txt')) as out:
                self.assertEqual(out.read(), '')


if __name__ == '__main__':
    VISTALOOM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
