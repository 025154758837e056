"""A private X server (Xvfb) for window tests, with xdotool and screenshots."""
import os
import random
import subprocess
import time

import xwd_image

DEADLINE = 60  # seconds to wait for a window or a process; generous for a loaded machine


class XSession:
    def __init__(self, width=1280, height=800):
        # Another X server may hold the display (servers started with -displayfd write no lock
        # file; a second one on the same display then fails to listen and ends): try others.
        for attempt in range(10):
            number = random.randrange(100, 1000)
            if os.path.exists('/tmp/.X%d-lock' % number):
                continue
            if self._start_server(number, width, height):
                return
        raise RuntimeError('no X server could be started')

    def _start_server(self, number, width, height):
        read_end, write_end = os.pipe()
        # -noreset: without it the server resets when its last client leaves (the readiness check
        # below), and a client that connects during the reset cannot open the display.
        self.server = subprocess.Popen(
            ['Xvfb', ':%d' % number, '-displayfd', str(write_end), '-screen', '0', '%dx%dx24' % (width, height),
             '-nolisten', 'tcp', '-noreset'],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as f:
            ready = f.readline().strip()  # written once the server accepts clients
        self.env = dict(os.environ, DISPLAY=':%d' % number)
        if ready and self.server.poll() is None and self.xdotool('getdisplaygeometry').returncode == 0:
            return True
        self.close()
        return False

    def close(self):
        if self.server.poll() is None:
            self.server.terminate()
        self.server.wait()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def start(self, argv, cwd, stdout):
        return subprocess.Popen(argv, cwd=cwd, env=self.env, stdin=subprocess.DEVNULL, stdout=stdout,
                                stderr=subprocess.STDOUT)

    def xdotool(self, *args):
        return subprocess.run(['xdotool'] + [str(a) for a in args], env=self.env, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, text=True)

    def wait_for_window(self, name, process):
        end = time.monotonic() + DEADLINE
        while time.monotonic() < end:
            found = self.xdotool('search', '--name', '^%s$' % name)
            if found.returncode == 0 and found.stdout.strip():
                return found.stdout.split()[0]
            if process.poll() is not None:
                raise RuntimeError('the program ended with status %d before its window opened' % process.returncode)
            time.sleep(0.1)
        raise RuntimeError('no window named %s' % name)

    def screenshot(self, path):
        subprocess.run(['xwd', '-root', '-silent', '-out', path], env=self.env, check=True)
        return xwd_image.read_xwd(path)

    def wait_for_screen(self, path, ready):
        """Takes screenshots until ready(image) holds; returns the last one."""
        end = time.monotonic() + DEADLINE
        while True:
            image = self.screenshot(path)
            if ready(image) or time.monotonic() > end:
                return image
            time.sleep(0.2)


def wait_for_exit(process):
    try:
        return process.wait(timeout=DEADLINE)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        return None
