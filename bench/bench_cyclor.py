#!/usr/bin/env python3
"""Runs cyclor on generated societies and prints a table: wall time, peak memory, how the run
ended, the rings of each kind, the bytes of the ring files, and the time that cat takes to write
the same bytes into one new file in the same folder right after the run.

Usage: bench_cyclor.py [--timeout S] [--memory GIB] [--list] CYCLOR [CASE...]
"""
import os
import subprocess
import time

import measure


CASES = {
    # name: (arguments of generate_society.py, what it shows)
    'ring-heavy-500': (['500'], 'four generations of endogamous villages'),
    'ring-heavy-2000': (['2000'], 'the same, more rings'),
    'ring-heavy-5000': (['5000'], 'the same, more rings'),
    'deep-5000': (['--mode', 'deep', '5000'], '180 generations with pedigree collapse; path limit in A1C1'),
    'deep-20000': (['--mode', 'deep', '20000'], 'the same, wider'),
    'deep-open-5000': (measure.deep_open(40, 5000), '40 generations, most spouses from outside; below the path limit'),
    'deep-open-20000': (measure.deep_open(40, 20000), 'the same, wider'),
    'deep-open-80000-g20': (measure.deep_open(20, 80000),
                            'the same in 20 generations, 80,000 individuals; 221 MB of rings'),
    'deep-5000x50': (['--mode', 'deep', '--copies', '50', '5000'],
                     '50 renumbered copies of deep-5000 side by side; path limit in A1C1'),
    'wide-200000': (['--mode', 'wide', '200000'], 'five generations, no marriages'),
    'wide-wed-200000': (['--mode', 'wide', '--marriages', '1000', '200000'], 'the same, 1,000 couples listed'),
    'line-200000': (['--mode', 'line', '200000'], 'one line of descent; its ends married'),
    'repeated-200': (['--mode', 'repeated', '200'], 'one cousin marriage listed 200 times'),
    'repeated-400': (['--mode', 'repeated', '400'], 'the same, 400 times'),
}
DEFAULT = ['ring-heavy-500', 'ring-heavy-2000', 'deep-5000', 'deep-20000', 'deep-open-5000', 'deep-open-20000',
           'wide-200000', 'line-200000', 'repeated-200']
KINDS = ('a1c1', 'a2c2', 'a3c3')
KNOWN_MESSAGES = [('Aumente a constante', 'path limit'), ('not enough memory', 'out of memory'),
                  ('memory obtained', 'out of memory')]


def ring_files(folder, society):
    """The ring files the run wrote, in the order cyclor writes them."""
    names = ['%s-%s-%s' % (kind, part, society) for kind in KINDS for part in ('vis', 'rel', 'per')]
    return [os.path.join(folder, name) for name in names if os.path.exists(os.path.join(folder, name))]


def ring_count(folder, kind, society):
    """Complete lines of the rel file after its header, or '-' when the kind was not reached."""
    path = os.path.join(folder, '%s-rel-%s' % (kind, society))
    if not os.path.exists(path):
        return '-'
    lines = 0
    with open(path, 'rb') as f:
        for block in iter(lambda: f.read(1 << 20), b''):
            lines += block.count(b'\n')
    return max(0, lines - 1)


def cat_seconds(files, folder):
    if not files:
        return None
    with open(os.path.join(folder, 'all-rings'), 'wb') as out:
        start = time.perf_counter()
        subprocess.run(['cat', *files], stdout=out, check=True)
        return time.perf_counter() - start


def count_records(path):
    with open(path) as f:
        return int(f.readline())


def measure_case(programs, name, limits, folder):
    (cyclor,) = programs
    society, marriages = measure.generate(CASES[name][0], folder, name)
    load = os.getloadavg()[0]
    run = measure.Run([cyclor, society, marriages], folder, limits)
    files = ring_files(folder, society)
    cat = cat_seconds(files, folder)
    ratio = '-' if not cat else '%.1f' % (run.wall / cat)
    return [name, count_records(os.path.join(folder, society)), count_records(os.path.join(folder, marriages)),
            run.outcome(KNOWN_MESSAGES), measure.seconds(run.wall), '%.1f' % run.peak_mib,
            *(ring_count(folder, kind, society) for kind in KINDS), sum(os.path.getsize(f) for f in files),
            measure.seconds(cat), ratio, '%.2f' % load]


def main():
    columns = ['case', 'individuals', 'marriages', 'status', 'wall (s)', 'peak (MiB)', 'A1C1', 'A2C2', 'A3C3',
               'ring bytes', 'cat (s)', 'cyclor/cat', 'load']
    measure.run_benchmark('Benchmark of cyclor on generated societies.', ['cyclor'], CASES, DEFAULT, columns,
                          measure_case)


if __name__ == '__main__':
    main()
