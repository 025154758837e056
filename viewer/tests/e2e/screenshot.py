"""Saves a PNG of vistaloom with a society loaded ("2-ring"), the third ring selected, panned and zoomed.
Usage: screenshot.py VISTALOOM STRATOPLOT CYCLOR SOCIETY MARRIAGES OUT.png"""
import os
import shutil
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from viewer_driver import (CREATE_RINGS, HEIGHT, LOAD, MARRIAGES_BOX, PROGRAMS, SOCIETY_BOX, WIDTH,  # noqa: E402
                           Viewer, network_shown)
from xsession import XSession  # noqa: E402
import xwd_image  # noqa: E402


def main():
    for name in ('vistaloom', 'stratoplot', 'cyclor'):
        PROGRAMS[name] = os.path.abspath(sys.argv.pop(1))
    society, marriages, out = sys.argv[1:4]
    work = tempfile.mkdtemp(prefix='vistaloom-shot-')
    try:
        shutil.copy(society, os.path.join(work, 'society.txt'))
        shutil.copy(marriages, os.path.join(work, 'marriages.txt'))
        with XSession(WIDTH, HEIGHT) as x:
            v = Viewer(x, work)
            try:
                v.type_into(SOCIETY_BOX, 'society.txt')
                v.type_into(MARRIAGES_BOX, 'marriages.txt')
                v.click(CREATE_RINGS)
                v.choose_ring_kind(1)
                v.click(LOAD)
                loaded = v.screen(network_shown)
                v.select_line(loaded, 2)
                selected = v.screen(lambda im: im.rows != loaded.rows)
                # Move the drawing clear of the ring texts (five pixels per pixel dragged) and zoom to 2.
                dragged = v.drag((500, 500), (520, 520), lambda im: im.rows != selected.rows)
                v.key('--repeat', 50, 'M')
                image = v.screen(lambda im: im.rows != dragged.rows)
                xwd_image.write_png(image, out)
            finally:
                v.close()
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    main()
