#!/usr/bin/env python3
"""Runs cyclor on generated societies and prints a table of wall time and peak memory.

Usage: bench_cyclor.py CYCLOR SIZE...
"""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SEED = 1


def ring_count(path):
    with open(path) as f:
        return sum(1 for _ in f) - 1


def measure(cyclor, size, folder):
    subprocess.run([sys.executable, os.path.join(HERE, 'generate_society.py'), str(size), str(SEED), folder],
                   check=True)
    society, marriages = 'society-%d.txt' % size, 'marriages-%d.txt' % size
    with open(os.path.join(folder, marriages)) as f:
        weddings = int(f.readline())
    # GNU time reports the peak of cyclor alone; a child forked from this interpreter would
    # start with the interpreter's own resident memory as its peak.
    report = os.path.join(folder, 'time-report')
    run = subprocess.run(['/usr/bin/time', '-f', '%e %M', '-o', report, cyclor, society, marriages], cwd=folder,
                         stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL)
    if run.returncode != 0:
        sys.exit('cyclor failed on %d individuals' % size)
    with open(report) as f:
        wall, peak_kib = f.read().split()
    rings = [ring_count(os.path.join(folder, '%s-rel-%s' % (kind, society))) for kind in ('a1c1', 'a2c2', 'a3c3')]
    return weddings, rings, float(wall), int(peak_kib) / 1024.0


def main():
    cyclor = os.path.abspath(sys.argv[1])
    sizes = [int(s) for arg in sys.argv[2:] for s in arg.split()]
    print('| individuals | marriages | A1C1 rings | A2C2 rings | A3C3 rings | wall time (s) | peak memory (MiB) |')
    print('|---:|---:|---:|---:|---:|---:|---:|')
    for size in sizes:
        with tempfile.TemporaryDirectory() as folder:
            weddings, rings, wall, peak = measure(cyclor, size, folder)
        print('| %d | %d | %d | %d | %d | %.2f | %.1f |' % (size, weddings, *rings, wall, peak), flush=True)


if __name__ == '__main__':
    main()
