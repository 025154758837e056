#!/usr/bin/env python3
"""Times the file part of the viewer's Load without a window: the drawing GML file and one ring
vis file read through the viewer's own functions (load_files), then the ring list filled. Prints
a table: the rings, the size of the vis file, the seconds of both steps and of the whole Load, and
the peak memory of the process.

The files of a case (society, drawing, ring files) are made once by generate_society.py and the
real stratoplot and cyclor, or written directly by crafted_files.py, and kept in
build-bench/viewer-cases/ for later runs.

Usage: bench_viewer.py [--timeout S] [--memory GIB] [--list] LOAD_BENCH STRATOPLOT CYCLOR [CASE...]
"""
import os
import subprocess

import crafted_files
import measure

CASES_DIR = os.path.join(os.path.dirname(measure.HERE), 'build-bench', 'viewer-cases')
KINDS = {'1-ring': 'a1c1', '2-ring': 'a2c2', '3-ring': 'a3c3'}


SOCIETIES = {
    # name: (arguments of generate_society.py, what it shows)
    'deep-open-5000': (measure.deep_open(40, 5000), 'deep genealogy, numbers below 10,000'),
    'deep-open-20000': (measure.deep_open(40, 20000), 'deep genealogy, numbers up to 20,000'),
    'ring-heavy-9999': (['9999'], 'village of 1.44 million A3C3 rings, numbers below 10,000'),
    'ring-heavy-11000': (['11000'], 'village of 1.43 million A3C3 rings, numbers up to 11,000'),
}
CASES = {'%s/%s' % (society, kind): ((society, kind), what)
         for society, (_, what) in SOCIETIES.items() for kind in KINDS
         if not society.startswith('ring-heavy') or kind == '3-ring'}


def numbers_case(numbers):
    def write(folder):
        chosen = numbers(200000)
        crafted_files.write_drawing(os.path.join(folder, 'qxv-gml-crafted'), chosen)
        crafted_files.write_a2c2_rings(os.path.join(folder, 'a2c2-vis-crafted'), chosen, 16)
    return write


def walk_case(folder):
    crafted_files.write_drawing(os.path.join(folder, 'qxv-gml-crafted'), range(1, 7))
    crafted_files.write_walk_without_stop(os.path.join(folder, 'a1c1-vis-crafted'), 150)


# Files written directly, not by stratoplot and cyclor: name, (writer, kind), what it shows.
CRAFTED = {
    'numbers-spread-200000': ((numbers_case(crafted_files.spread_numbers), '2-ring'),
                              '200,000 numbers 1000 apart, 16 MB of A2C2 rings over them'),
    'numbers-one-chain-200000': ((numbers_case(crafted_files.one_chain_numbers), '2-ring'),
                                 '200,000 numbers chosen for one run of a Fibonacci hash\'s slots, 16 MB of rings'),
    'walk-without-stop': ((walk_case, '1-ring'), 'a walk line without its stop value before 150 MB of numbers'),
}
CASES.update(CRAFTED)
DEFAULT = list(CASES)


def crafted_folder(name):
    """The folder of a crafted case, its files written when missing."""
    folder = os.path.join(CASES_DIR, name)
    done = os.path.join(folder, 'made')
    if not os.path.exists(done):
        os.makedirs(folder, exist_ok=True)
        CRAFTED[name][0][0](folder)
        open(done, 'w').close()
    return folder, 'crafted'


def society_files(stratoplot, cyclor, society):
    """The folder of a society with its drawing and its ring vis files, made when missing."""
    folder = os.path.join(CASES_DIR, society)
    society_file = 'society-%s.txt' % society
    done = os.path.join(folder, 'made')
    if not os.path.exists(done):
        os.makedirs(folder, exist_ok=True)
        measure.generate(SOCIETIES[society][0], folder, society)
        for command in ([stratoplot, society_file], [cyclor, society_file, 'marriages-%s.txt' % society]):
            subprocess.run(command, cwd=folder, check=True, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL)
        for kind in KINDS.values():  # only the vis files are loaded
            for part in ('rel', 'per'):
                path = os.path.join(folder, '%s-%s-%s' % (kind, part, society_file))
                if os.path.exists(path):
                    os.remove(path)
        open(done, 'w').close()
    return folder, society_file


def load_case(programs, name, limits, folder):
    load_bench, stratoplot, cyclor = programs
    (society, kind), _ = CASES[name]
    if name in CRAFTED:
        files, society_file = crafted_folder(name)
    else:
        files, society_file = society_files(stratoplot, cyclor, society)
    drawing = os.path.join(files, 'qxv-gml-' + society_file)
    rings = os.path.join(files, '%s-vis-%s' % (KINDS[kind], society_file))
    run = measure.Run([load_bench, drawing, rings], folder, limits)
    count, files_s, list_s, total = '-', '-', '-', '-'
    if run.status == 0:  # the program's last line: rings, seconds of load_files, seconds of the list
        with open(run.stdout_path) as f:
            count, files_s, list_s = f.read().split('\n')[-2].split()
        total = '%.2f' % (float(files_s) + float(list_s))
    return [name, run.outcome([]), count, '%.1f' % (os.path.getsize(rings) / 1e6), files_s, list_s, total,
            '%.1f' % run.peak_mib]


def main():
    columns = ['case', 'status', 'rings', 'vis MB', 'files (s)', 'list (s)', 'Load (s)', 'peak (MiB)']
    measure.run_benchmark('Benchmark of the viewer\'s Load.', ['load_bench', 'stratoplot', 'cyclor'], CASES,
                          DEFAULT, columns, load_case)


if __name__ == '__main__':
    main()
